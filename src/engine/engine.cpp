#include "engine/engine.h"

#include "engine/anim/animation_system.h"
#include "engine/application.h"
#include "engine/async/pool.h"
#include "engine/async/scheduler.h"
#include "engine/base/app_static.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input_feed.h"
#include "engine/io/file_queue.h"
#include "engine/io/preferences.h"
#include "engine/io/save_set.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/physics_system.h"
#include "engine/render/graphics.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/world.h"
#include "engine/tween/playable.h"
#include "engine/ui/ui.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Tillory {

namespace {
constexpr int kMostPhysicsStepsAFrame = 5;
constexpr int kLeastMappedBytes = 256 * 1024;

struct RunState {
  int worldLoads = 0;
  int targetFrameRate = 60;
  int renderFrameInterval = 1;
  bool reloadWanted = false;
  bool quitWanted = false;
  bool paused = false;
};

AppStatic<RunState> run;
}  // namespace

namespace Application {

void ReloadWorld() { run->reloadWanted = true; }
int WorldLoadCount() { return run->worldLoads; }
bool IsPaused() { return run->paused; }
void Quit() { run->quitWanted = true; }
int TargetFrameRate() { return run->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { run->targetFrameRate = std::max(framesPerSecond, 1); }
int RenderFrameInterval() { return run->renderFrameInterval; }
void SetRenderFrameInterval(int frames) { run->renderFrameInterval = std::max(frames, 1); }

}  // namespace Application

Engine::Engine(EngineOptions options) {
#ifdef __GLIBC__
  // Blocks this large are mapped apart and given back whole when freed. Left to itself, glibc raises that bar to the
  // largest block freed so far, so that once one large picture or buffer has gone, the next ones come from the heap,
  // whose freed pages stay with the game.
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
#endif
  Log::Reset();
  Clock::Get().wallClock = std::move(options.wallClock);
  Random::Generator() = Rng(options.seed);
  Pool::Get().lockstep = options.lockstepPool;
  InputFeed::ScreenSize(options.screenSize);
  InputFeed::Scheme(options.scheme);
}

Engine::~Engine() {
  World::Get().DestroyAll(true);
  SaveSet::Take();
  FileQueue::Drain();
  Scheduler::Get().Clear();
  TweenSystem::Get().Clear();
  Detail::ResetAppStatics();
}

void Engine::LoadWorld(std::function<void()> build) {
  buildWorld = std::move(build);
  BuildWorld();
}

void Engine::BuildWorld() {
  World::Get().DestroyAll(false);
  ++run->worldLoads;
  Clock::Get().worldLoadedAt = Clock::Get().now;
  const BuildScope scope;
  if (buildWorld) buildWorld();
}

void Engine::Frame(float realSeconds) {
  World& world = World::Get();
  Clock::Get().Advance(realSeconds);
  NavWorld::Get().PrefetchAgents();
  InputFeed::BeginFrame();
  UI::RouteInput();

  // What rides on joints posed when needed, and was not drawn, is where its joints put it before physics steps.
  AnimationSystem::Get().Settle();
  RunPhysics();
  world.RunStarts();
  world.RunUpdates();
  NavWorld::Get().Tick();

  Scheduler::Get().Tick();
  TweenSystem::Get().Tick();
  AnimationSystem::Get().Tick();

  world.RunLateUpdates();
  CameraBrain::UpdateAll(Time::Delta());
  world.DestroyDoomed();
  // The next world reads what this one saved.
  if (std::exchange(run->reloadWanted, false)) {
    SaveSet::Take();
    FileQueue::Drain();
    BuildWorld();
  }
  Preferences::Update(realSeconds);
  SaveSet::EndOfFrame(realSeconds);
  // In lockstep a save is on the disk by the end of its frame, so that a run can be repeated exactly.
  if (Pool::Get().lockstep) {
    FileQueue::Drain();
  } else {
    FileQueue::ReportDone();
  }
}

void Engine::RunPhysics() {
  Clock& clock = Clock::Get();
  unsimulatedSeconds = std::min(unsimulatedSeconds + clock.delta, kMostPhysicsStepsAFrame * Time::kFixedStep);
  const float frameDelta = std::exchange(clock.delta, Time::kFixedStep);
  for (; unsimulatedSeconds >= Time::kFixedStep; unsimulatedSeconds -= Time::kFixedStep) {
    World::Get().RunFixedUpdates();
    PhysicsSystem::Step();
  }
  clock.delta = frameDelta;
  PhysicsSystem::Interpolate(unsimulatedSeconds / Time::kFixedStep);
}

void Engine::Draw() {
  AnimationSystem::Get().Settle();
  Graphics::DrawFrame();
}

void Engine::Pause() {
  if (std::exchange(run->paused, true)) return;
  InputFeed::ReleaseAll();
  World::Get().SendPause(true);
  Preferences::Flush();
}

void Engine::Resume(float secondsAway) {
  if (!std::exchange(run->paused, false)) return;
  Clock::Get().realNow += secondsAway;
  World::Get().SendPause(false);
}

void Engine::SetFocused(bool focused) {
  if (!focused) InputFeed::ReleaseAll();
  World::Get().SendFocus(focused);
  // A window in the background may be closed or killed without another frame.
  if (!focused) {
    SaveSet::Take();
    FileQueue::Drain();
  }
}

bool Engine::QuitRequested() const { return run->quitWanted; }

}  // namespace Tillory

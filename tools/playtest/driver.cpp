/*
 * Hosts the App in this process and drives it frame by frame, so game time passes only when a step
 * is taken. Input goes into the InputFeed and is followed by at least one frame in which the game
 * can react. A named tap narrows down to a pixel: find the object, scroll to it if needed, wait
 * until it is still, then press and lift. The wall clock adds time played to time away and runs on
 * from one App to the next.
 */
#include "playtest/driver.h"

#include <cstdlib>

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/input/input_feed.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "engine/window/window.h"
#include "playtest/targets.h"

namespace Tillory::Playtest {

namespace {
constexpr int kTapFrames = 3;
// As long as any panel takes to slide or fade in.
constexpr float kPatienceSeconds = 1.5f;
constexpr int kMostScrolls = 40;

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp writes the chosen name over the X's, so it needs a buffer that it may change.
  std::string pattern = std::filesystem::temp_directory_path() / "tillory-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("no temporary folder can be made at {}", pattern);
  return pattern;
}
}  // namespace

// `options` is declared before `ownsDataFolder`, so the folder is tested once the move has filled
// it and before a temporary one is put in.
Driver::Driver(AppOptions appOptions) : options(std::move(appOptions)), ownsDataFolder(options.dataFolder.empty()) {
  if (ownsDataFolder) options.dataFolder = MakeTemporaryFolder();
  // A clock from the caller is asked once, for the starting time, and then replaced. The new one
  // has to be in place before Start builds an App from the options.
  if (options.engine.wallClock) wallStart = options.engine.wallClock();
  options.engine.wallClock = [this] {
    const std::chrono::duration<double> passed(secondsPlayed + secondsAbsent);
    return WallTime{wallStart.utc + std::chrono::round<std::chrono::milliseconds>(passed), wallStart.localOffset};
  };
  Start();
}

Driver::~Driver() {
  // Leaving the app can still write saves, so the folder goes only afterwards.
  Close();
  std::error_code ignored;
  if (ownsDataFolder) std::filesystem::remove_all(options.dataFolder, ignored);
}

void Driver::Step(int frames) {
  if (!app || Application::IsPaused()) Fail("the game is {}", app ? "paused" : "closed");
  for (int i = 0; i < frames; ++i) {
    secondsPlayed += frameSeconds;
    app->Frame(frameSeconds);
    if (afterFrame) afterFrame();
  }
}

void Driver::Wait(float seconds) {
  if (app && Application::IsPaused()) {
    secondsAbsent += seconds;
  } else {
    // Rounded to whole frames: half a second at 60 frames a second is 30.
    Step(RoundToInt(seconds / frameSeconds));
  }
}

bool Driver::WaitFor(float timeout, const std::function<bool()>& condition) {
  // The condition comes before the clock, so a timeout of 0 asks once without a frame, and success
  // on the last frame counts.
  for (const double end = secondsPlayed + timeout; !condition(); Step()) {
    if (secondsPlayed >= end) return false;
  }
  return true;
}

void Driver::WaitUntil(std::string_view what, float timeout, const std::function<bool()>& condition) {
  if (!WaitFor(timeout, condition)) Fail("waited {} s in vain for {}", timeout, what);
}

void Driver::Pause() {
  app->Pause();
  if (afterLeaving) afterLeaving();
}

void Driver::Resume(float secondsAway) {
  secondsAbsent += secondsAway;
  // The wall clock may go back, but the engine is told of no less than 0 seconds.
  app->GetEngine().Resume(std::max(secondsAway, 0.0f));
  Step();
}

void Driver::Close(bool pause) {
  if (!app) return;
  if (pause) app->Pause();
  if (pause && afterLeaving) afterLeaving();
  if (window) Graphics::Release();
  app.reset();
  // Added after the app is gone, to take in errors logged on its way out. Errors leaves out the
  // live count once `app` is null, so a run is not counted twice.
  earlierErrors += Log::ErrorCount();
}

// The clock moves first, so the new App starts at the later time. A running app has to be closed
// before this, as Restart does, or its errors are not added up.
void Driver::Start(float secondsAway) {
  secondsAbsent += secondsAway;
  app = std::make_unique<App>(options);
}

void Driver::Restart(float secondsAway) {
  Close();
  Start(secondsAway);
}

int Driver::Errors() const { return earlierErrors + (app ? Log::ErrorCount() : 0); }

bool Driver::CanTap(std::string_view name) const { return std::ranges::any_of(FindAll(name), IsTouchable); }

void Driver::Hold(std::string_view name, float seconds) {
  const auto reachable = [&] {
    return CanTap(name) || std::ranges::any_of(FindAll(name), [&](Object* o) { return ScrollTo(o); });
  };
  if (!WaitFor(kPatienceSeconds, reachable)) {
    Fail("\"{}\" cannot be touched: {}", name, WhyNotTouchable(Find(name)));
  }
  const std::vector<Object*> matches = FindAll(name);
  Hold(*std::ranges::find_if(matches, IsTouchable), seconds);
}

// A control that is still sliding would have left the spot by the time the finger lifts.
void Driver::Hold(Object* target, float seconds) {
  const Ref<Object> held = target;
  std::optional<Vec2> point;
  const bool isControl = held->Get<RectTransform>() != nullptr;
  // Each frame's point is compared with the last one's, so a control needs two sightings less than
  // 2 pixels apart, while an object without a RectTransform passes at the first. If time runs out
  // with a point in hand, the tap goes there all the same.
  const bool steady = WaitFor(kPatienceSeconds, [&] {
    if (!TapPoint(&*held)) ScrollTo(held);
    const std::optional<Vec2> before = std::exchange(point, TapPoint(&*held));
    return point && (!isControl || (before && glm::distance(*before, *point) < 2));
  });
  if (!steady && !point) Fail("\"{}\" cannot be touched: {}", held->name, WhyNotTouchable(held));
  if (IsWiredToNothing(&*held)) Fail("\"{}\" is wired to nothing", held->name);
  TapAt(*point, seconds);
}

bool Driver::ScrollTo(Object* control) {
  const Ref<RectTransform> row = control->Get<RectTransform>();
  const Ref<ScrollView> list = row && control->Parent() ? control->Parent()->GetInParent<ScrollView>() : nullptr;
  for (int i = 0; i < kMostScrolls && row && list && !TapPoint(control); ++i) {
    const Rect view = RectTransform::Of(list->Owner())->ScreenRect();
    const Object* const top = UI::TopAt(view.Center());
    const Vec2 axis = list->horizontal ? Vec2(1, 0) : Vec2(0, 1);
    const Vec2 reach = view.Size() * 0.4f;
    const Vec2 wanted = (view.Center() - row->ScreenRect().Center()) * axis;
    // A drag would land on whatever covers the list, and a row already near the middle gains
    // nothing from more scrolling.
    if (!top || !top->IsChildOf(list->Owner()) || glm::length(wanted) < glm::length(reach * axis)) break;
    // In a view 500 pixels high the reach is 200. A row 300 from the middle gives a pull of 150 to
    // either side, 300 in all; one 1000 away is cut to 200 either side, which keeps the finger
    // inside the view and leaves the rest to further rounds.
    const Vec2 pull = glm::clamp(wanted / 2.0f, -reach, reach);
    Drag(view.Center() - pull, view.Center() + pull, 0.2f);
  }
  return row && TapPoint(control);
}

void Driver::Touch(PointerPhase phase, int finger, Vec2 pixel) {
  InputFeed::Pointer({finger, phase, pixel});
  Step();
}

void Driver::TapAt(Vec2 pixel, float seconds) {
  Touch(PointerPhase::Down, kTapFinger, pixel);
  // The touch down has already taken a frame, hence the -1: a plain tap rests for 3 frames in all.
  Step(std::max(RoundToInt(seconds / frameSeconds), kTapFrames) - 1);
  Touch(PointerPhase::Up, kTapFinger, pixel);
}

// The finger rests before it lifts, so a list stays where it was put.
void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Touch(PointerPhase::Down, kTapFinger, from);
  // At least one move is made, and the last lands on `to`.
  const int frames = std::max(RoundToInt(seconds / frameSeconds), 1);
  for (int i = 1; i <= frames; ++i) {
    Touch(PointerPhase::Move, kTapFinger, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Wait(0.25f);
  Touch(PointerPhase::Up, kTapFinger, to);
}

void Driver::Type(std::string_view text) {
  if (!Input::TextEntry()) Fail("no text field is waiting for text");
  InputFeed::Text(text);
  Step();
}

void Driver::PressKey(Key key) {
  InputFeed::KeyDown(key);
  Step(kTapFrames);
  InputFeed::KeyUp(key);
  Step();
}

void Driver::Draw() {
  if (Application::WorldLoadCount() == 0) Step();
  // Made at the first drawing and then kept, so a run without pictures opens no window.
  if (!window) window = std::make_unique<Window>(WindowOptions{.size = options.engine.screenSize, .offscreen = true});
  app->GetEngine().Draw();
  Graphics::Finish();
}

void Driver::Shot(const std::filesystem::path& file) {
  Draw();
  if (!Graphics::ReadScreen().SavePng(file)) Fail("{} cannot be written", file.string());
}

}  // namespace Tillory::Playtest

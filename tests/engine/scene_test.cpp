/*
 * Drives scene objects frame by frame and checks what their components hear and where they end up:
 * hooks, moves, routines, events, tweens, animators and reloads. Recorders write into one shared
 * list of lines, which a test takes and compares, so order across objects counts as much as
 * content. MoveCounters count the moves told to them, which depends on whether a pose was read
 * since the last one. Where work may be put off, a twin that does it every frame serves as the
 * measure.
 */
#include "engine/anim/animator.h"
#include "engine/application.h"
#include "engine/async/wait.h"
#include "engine/base/app_static.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace Tillory {
namespace {

using Lines = std::vector<std::string>;

// Writes down every hook that it hears.
class Recorder : public Component {
 public:
  explicit Recorder(Lines* sharedLines) : lines(sharedLines) {}
  using Component::Listen;

  Task<int> SlowAnswer() {
    co_await Seconds(1);
    Note("answers");
    co_return 42;
  }
  // The answer is computed by a task of the other recorder, so this routine hangs on two owners:
  // its own and the one asked.
  Routine Ask(Ref<Recorder> other) { Note(std::to_string(co_await other->SlowAnswer())); }
  Routine Count() {
    while (true) {
      co_await Seconds(1);
      Note("tick");
    }
  }

 private:
  // The owner's name goes first, so that lines from several objects can share one list and still
  // be told apart.
  void Note(const std::string& what) { lines->push_back(Owner()->name + " " + what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Lines* lines;
};

class SceneTest : public EngineTest {
 protected:
  // The engine goes first, while `lines` still exists: recorders that are alive at the end write
  // their last hooks through a pointer to it, and the base class would destroy the engine only
  // after this class's members.
  ~SceneTest() override { engine.reset(); }
  Recorder* Make(const char* name, Object* parent = nullptr) {
    return Object::Create(name, parent)->Add<Recorder>(&lines);
  }
  // Leaves the list empty, so the next comparison sees only what was written since.
  Lines Take() { return std::exchange(lines, {}); }

  Lines lines;
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  Ref<Recorder> a;
  {
    // While the scope is open no hook runs, so children and settings can be put in place first.
    // That is why "hidden", switched off inside it, is never heard at all.
    const BuildScope scope;
    a = Make("a");
    Make("b", a->Owner());
    Make("hidden")->Owner()->SetActive(false);
    EXPECT_TRUE(lines.empty());
  }
  Step();
  // The hooks go in rounds over both objects, parent first: each awake, then each enable, then
  // each start.
  EXPECT_EQ(Take(), (Lines{"a awake", "b awake", "a enable", "b enable", "a start", "b start"}));

  a->Owner()->Destroy();
  // Destroy only marks the object; the reference stays good until the frame has ended, and after
  // that using it throws.
  EXPECT_TRUE(a);
  Step();
  EXPECT_EQ(Take(), (Lines{"a disable", "b disable", "a destroy", "b destroy"}));
  EXPECT_THROW(a->Owner(), EmptyRef);
}

// Hears of moves, beside components that do not.
class MoveCounter : public Component {
 public:
  int heard = 0;

 private:
  void OnTransformChanged() override { ++heard; }
};

TEST_F(SceneTest, MovesReachEveryListenerHoweverComponentsComeAndGo) {
  Object* const root = Object::Create("root");
  Object* const joint = root->AddChild("joint");
  Recorder* const deaf = joint->Add<Recorder>(&lines);
  auto* const first = joint->Add<MoveCounter>();
  joint->Add<Recorder>(&lines);
  joint->WorldMatrix();
  root->SetLocalPosition({1, 0, 0});
  joint->SetLocalPosition({0, 1, 0});
  // One for the parent's move, made after the joint's pose had been read, and one for the joint's
  // own.
  EXPECT_EQ(first->heard, 2);

  // Neither the removal of one that no longer listens nor that of a listener may silence a newcomer.
  deaf->Remove();
  first->Remove();
  Step();
  auto* const second = joint->Add<MoveCounter>();
  joint->WorldMatrix();
  root->SetLocalPosition({2, 0, 0});
  joint->WorldMatrix();
  joint->SetLocalScale(2);
  EXPECT_EQ(second->heard, 2);
}

// A move looks below only where a pose has been read since the last one; what was read must follow all the same.
TEST_F(SceneTest, AMoveReachesEveryPoseReadBelowItHoweverDeep) {
  Object* const root = Object::Create("root");
  Object* const arm = root->AddChild("arm", {1, 0, 0});
  Object* const hand = arm->AddChild("hand", {1, 0, 0});
  const auto* const heard = hand->Add<MoveCounter>();
  EXPECT_EQ(hand->Position(), Vec3(2, 0, 0));
  root->SetLocalPosition({0, 1, 0});
  EXPECT_EQ(hand->Position(), Vec3(2, 1, 0));
  root->SetLocalPosition({0, 2, 0});
  EXPECT_EQ(heard->heard, 2);

  // The arm alone is read: the hand, stale and told already, is not told again, and follows when read.
  EXPECT_EQ(arm->Position(), Vec3(1, 2, 0));
  root->SetLocalPosition({0, 3, 0});
  arm->SetLocalPosition({2, 0, 0});
  EXPECT_EQ(heard->heard, 2);
  // Only now does the hand catch up with both moves: 3 up from the root, 2 across from the arm and
  // 1 of its own.
  EXPECT_EQ(hand->Position(), Vec3(3, 3, 0));
  root->SetLocalPosition({0, 4, 0});
  // The read just above made the hand fresh again, so this move is told: 2 becomes 3.
  EXPECT_EQ(heard->heard, 3);
  EXPECT_EQ(hand->Position(), Vec3(3, 4, 0));
}

// Taken into a hand that has been read and owes a pose: the pose given on the way in moves the hand, and what is
// being taken, still holding its pose from where it was, hears of that move as a child of the hand.
TEST_F(SceneTest, SomethingTakenIntoAHandThatOwesAPoseHearsTheHandMove) {
  Object* const person = Object::Create("person");
  Object* const hand = person->AddChild("hand", {0, 1, 0});
  Animator* const animator = person->Add<Animator>();
  animator->poseWhenNeeded = true;
  // The place in this list is the index into the pose that a clip fills in: the hand is pose[0].
  animator->SetJoints({hand});
  const auto swing = [](const Animator&, float phase, std::span<JointPose> pose) {
    pose[0].rotation = Euler(40 * phase, 0, 0);
  };
  animator->SetController(
      std::make_shared<AnimatorController>(AnimatorController{{{.name = "Swing", .seconds = 10, .clip = swing}}}));
  Object* const item = Object::Create("item", nullptr);
  item->SetLocalPosition({2, 0, 0});
  const auto* const heard = item->Add<MoveCounter>();
  Step();
  hand->Position();  // Given the pose owed, and read: fresh, with nothing read below it.
  Step();            // Owes the next.
  item->SetParent(hand);
  EXPECT_EQ(heard->heard, 3);
  // A new parent changes the local pose, not the place in the world, so the item is still at (2,
  // 0, 0).
  EXPECT_LT(glm::distance(item->Position(), Vec3(2, 0, 0)), 1e-5f);
}

TEST_F(SceneTest, EulerAnglesFollowTheSavedFilesConvention) {
  // A positive first angle tips the view down, and the next line shows that a positive second one
  // turns forward towards +x.
  EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
  EXPECT_NEAR((Euler(0, 90, 0) * kForward).x, 1, 1e-5);
  // Angles come back between 0 and 360: 340 stays 340 and does not turn into -20.
  EXPECT_LT(glm::distance(ToEuler(Euler(20, 250, 340)), Vec3(20, 250, 340)), 1e-2);

  Object* const parent = Object::Create("parent");
  parent->SetPose({1, 2, 3}, Euler(0, 90, 0));
  parent->SetLocalScale(2);
  Object* const child = Object::Create("child");
  child->SetPosition({5, 2, 3});
  child->SetParent(parent);
  // The child is 4 along x from the parent, which is the parent's forward after its quarter turn;
  // halved by the scale of 2, that is (0, 0, 2).
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-4);
  EXPECT_LT(glm::distance(child->WorldScale(), Vec3(1)), 1e-4);
}

TEST_F(SceneTest, RoutinesWaitInGameTimeAndEndWithTheirOwnerOrWhatTheyAwait) {
  Recorder* const counter = Make("counter");
  Recorder* const asker = Make("asker");
  Recorder* const asked = Make("asked");
  counter->StartRoutine(counter->Count());
  const RoutineHandle question = asker->StartAsync(asker->Ask(asked));
  Time::SetScale(0);
  Play(2);
  // Drops whatever was written while time stood still. Had the waits run on in those two seconds,
  // the answer would be lost here and missing from the lines below.
  Take();
  Time::SetScale(1);
  Play(1);
  EXPECT_EQ(Take(), (Lines{"counter tick", "asked answers", "asker 42"}));
  EXPECT_FALSE(question.Running());

  asker->StartAsync(asker->Ask(asked));
  // The asker itself lives on, but what it awaits belongs to the destroyed object, so its routine
  // ends too. The counter's ends because its object is switched off.
  asked->Owner()->Destroy();
  counter->Owner()->SetActive(false);
  Step();
  // Drops the disable and destroy lines, so that anything found later can come only from a routine
  // that went on.
  Take();
  Play(2);
  EXPECT_TRUE(lines.empty());
}

TEST_F(SceneTest, AFaultIsLoggedAndTheFrameGoesOn) {
  Recorder* const a = Make("a");
  bool later = false;
  a->StartRoutine(a->Ask(nullptr));
  a->Invoke(0, [] { throw std::runtime_error("oops"); });
  a->Invoke("Cancelled", 0, [] { ADD_FAILURE(); });
  a->Invoke(0, [&] { later = true; });
  // Even a delay of 0 waits for the step, so there is still time to cancel by name; the unnamed
  // calls are untouched.
  a->CancelInvoke("Cancelled");
  Step();
  EXPECT_TRUE(later);
  // One from the routine that asked nobody, one from the call that threw. Neither kept the last
  // call from running.
  EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(SceneTest, PoolWorkComesBackOnTheMainThreadAndOutlivesAStoppedRoutine) {
  // The target is a parameter because the coroutine keeps its own copy of those; a capture would
  // stay behind in the lambda object.
  const auto compute = [](int* out) -> Routine { *out = co_await OnPool([] { return 7; }); };
  int kept = 0;
  int dropped = 0;
  Make("a")->StartAsync(compute(&kept));
  // Stopped right after its start, when the work may already be with the pool: the result must not
  // be written through the pointer.
  Make("b")->StartAsync(compute(&dropped)).Stop();
  Step();
  EXPECT_EQ(kept, 7);
  EXPECT_EQ(dropped, 0);
}

TEST_F(SceneTest, ListenersMayChangeTheListOrDestroyTheEventDuringARaise) {
  auto event = std::make_unique<Event<int>>();
  Recorder* const a = Make("a");
  Recorder* const b = Make("b");
  Recorder* const c = Make("c");
  std::string heard;
  event->Add(a, [&](int) {
    heard += "a";
    event->Remove(b);
    event->Add(a, [&](int) { heard += "new"; });
    c->SetEnabled(false);
  });
  event->Add(b, [&](int) { heard += "b"; });
  c->Listen(*event, [&](int) { heard += "c"; });
  // The event is gone from here on, yet the listener after this one is still called, so a raise
  // must not depend on the event staying alive.
  event->Add(a, [&](int) { event.reset(); });
  event->Add(a, [&](int) { heard += "z"; });
  event->Raise(1);
  // The first listener removed b, switched c off and added "new", which has to wait for another
  // raise; "z" was there from the start and is heard.
  EXPECT_EQ(heard, "az");
}

TEST_F(SceneTest, SequencesChainGroupCycleAndDieWithTheirTarget) {
  Object* const object = Object::Create("object");
  int calls = 0;
  // A cycle lasts 2 s: x goes from 0 to 1 while the scale grows beside it, the callback runs, then
  // x goes on to 3. At 1.5 s x is 2; at 2.5 s the second cycle is half a second in, so x has
  // started over and is 0.5.
  Sequence(object)
      .Chain(Tween::LocalPositionX(object, 1, 1).WithEase(Ease::Linear))
      .Group(Tween::Scale(object, 2.0f, 0.5f))
      .ChainCallback([&] { ++calls; })
      .Chain(Tween::LocalPositionX(object, 3, 1).WithEase(Ease::Linear))
      .WithCycles(2);
  Play(1.5f);
  EXPECT_NEAR(object->LocalPosition().x, 2, 1e-3);
  EXPECT_EQ(object->LocalScale().x, 2);
  Play(1);
  EXPECT_NEAR(object->LocalPosition().x, 0.5, 1e-3);
  Play(2);
  EXPECT_EQ(object->LocalPosition().x, 3);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(Tween::IsTweening(object));

  // Each punch starts while the one before is still running, so it must not take the punched scale
  // for the resting one, or the size would drift away from 2.
  for (int i = 0; i < 3; ++i, Step(4)) Tween::PunchScale(object, Vec3(0.1f), 0.3f);
  Play(1);
  EXPECT_FLOAT_EQ(object->LocalScale().x, 2);

  Tween::Delay(object, 0.1f).OnComplete(object, [&] { object->Destroy(); });
  // Its target is destroyed after 0.1 s, long before the full second is up, so it has to end
  // without calling its completion.
  const Tween orphan = Tween::Position(object, {}, 1).OnComplete(object, [] { ADD_FAILURE(); });
  Play(2);
  EXPECT_FALSE(orphan.Alive());
}

// A repeating tween on a hidden object is not shown each frame, yet whoever looks finds what they would have found.
TEST_F(SceneTest, ATweenOnAHiddenObjectIsWhereItWouldBeWhenItShowsOrStops) {
  struct Pair {
    Object* hidden;
    Object* seen;
  };
  const auto make = [](const char* name) {
    Pair pair{Object::Create(name), Object::Create(name)};
    for (Object* object : {pair.hidden, pair.seen}) {
      Object* const ring = object->AddChild("Ring");
      // There and back takes 0.8 s. Hidden at 0.3 s, the ring stays three quarters of the way up,
      // while at 0.85 s its twin is 0.05 s into growing again.
      Tween::Scale(ring, 1.5f, 0.4f).WithEase(Ease::InOutSine).WithCycles(Tween::kForever, CycleMode::Yoyo);
    }
    return pair;
  };
  const auto ring = [](Object* object) { return object->Child(0); };
  const auto same = [&](const Pair& pair) {
    EXPECT_EQ(ring(pair.hidden)->LocalScale(), ring(pair.seen)->LocalScale());
  };
  const Pair shown = make("shown");
  const Pair stopped = make("stopped");
  const Pair joined = make("joined");
  Play(0.3f);
  for (const Pair& pair : {shown, stopped, joined}) pair.hidden->SetActive(false);
  Play(0.55f);
  EXPECT_NE(ring(shown.hidden)->LocalScale(), ring(shown.seen)->LocalScale());

  shown.hidden->SetActive(true);
  // Compared with no frame in between: showing the object must itself bring the ring up to date.
  same(shown);
  for (Object* object : {stopped.hidden, stopped.seen}) Tween::StopAll(ring(object));
  // A second tween on the same ring, one that does not repeat. It lasts 1 s, so it is still at
  // work at the next two comparisons, the first of them with the object still hidden.
  for (Object* object : {joined.hidden, joined.seen}) Tween::ScaleY(ring(object), 3, 1);
  Play(0.45f);
  for (const Pair& pair : {shown, stopped, joined}) same(pair);
  joined.hidden->SetActive(true);
  Play(0.2f);
  same(joined);
}

TEST_F(SceneTest, AnimatorTakesTriggersFiresEventsOnceAndReturns) {
  // Adds to the pose it is handed, which must therefore start from rest each frame; otherwise the
  // height would pile up instead of matching the phase.
  const auto lift = [](const Animator&, float phase, std::span<JointPose> pose) { pose[0].position.y += phase; };
  Object* const object = Object::Create("object");
  Animator* const animator = object->Add<Animator>();
  animator->SetJoints({object});
  animator->SetController(std::make_shared<AnimatorController>(AnimatorController{
      {{.name = "Idle"}, {.name = "Reach", .loop = false, .clip = lift, .events = {{0.5f, "Grab"}, {1, "Done"}}}},
      {{.to = "Reach", .trigger = "Go"}, {.from = "Reach", .to = "Idle", .atClipEnd = true}}}));
  animator->onClipEvent.Add(object, [&](const std::string& name, int) { lines.push_back(name); });

  animator->SetTrigger("Go");
  Play(0.75f);
  EXPECT_NEAR(object->LocalPosition().y, 0.75, 1e-3);
  Play(2);
  EXPECT_EQ(Take(), (Lines{"Grab", "Done"}));
  EXPECT_EQ(animator->StateName(), "Idle");
  EXPECT_EQ(object->LocalPosition().y, 0);
}

// A swinging arm with something in its hand, posed each frame or only when needed.
struct Arm {
  // Only shoulder and elbow are joints. The held object just hangs below them, so it shows whether
  // a pose reaches children the animator does not know.
  explicit Arm(bool whenNeeded) {
    Object* const root = Object::Create("person");
    Object* const shoulder = root->AddChild("shoulder", {0, 1.5f, 0});
    Object* const elbow = shoulder->AddChild("elbow", {0, -0.3f, 0});
    held = elbow->AddChild("held", {0, -0.3f, 0});
    heard = held->Add<MoveCounter>();
    animator = root->Add<Animator>();
    animator->poseWhenNeeded = whenNeeded;
    animator->SetJoints({shoulder, elbow});
    // Reads the parameter at the moment it runs, so a pose given late comes out right only if the
    // value of its own frame was kept.
    const auto swing = [](const Animator& animator, float phase, std::span<JointPose> pose) {
      pose[0].rotation = Euler(animator.Float("Reach") * 40 * std::sin(phase * 2 * kPi), 0, 0);
      pose[1].rotation = Euler(-30 * phase, 0, 0);
    };
    animator->SetController(std::make_shared<AnimatorController>(
        AnimatorController{{{.name = "Swing", .seconds = 0.8f, .clip = swing}, {.name = "Wave", .clip = swing}}}));
  }
  Object* held;
  MoveCounter* heard;
  Animator* animator;
};

TEST_F(SceneTest, JointsPosedWhenNeededAreWhereTheyWouldBeWheneverTheyAreRead) {
  Arm eager(false);
  Arm late(true);
  const auto same = [&](const char* when) {
    SCOPED_TRACE(when);
    // Compared exactly, with no tolerance: a late pose has to come from the same numbers as the
    // eager one.
    EXPECT_EQ(late.held->Position(), eager.held->Position());
    EXPECT_EQ(late.held->Parent()->LocalRotation(), eager.held->Parent()->LocalRotation());
  };
  for (Arm* arm : {&eager, &late}) arm->animator->SetFloat("Reach", 1);
  Step(7);
  same("read after frames that nobody drew");

  // Parameters set after a frame do not reach the pose that the frame owes; a fade starts from the pose it owes.
  Step();
  for (Arm* arm : {&eager, &late}) arm->animator->SetFloat("Reach", 0.5f);
  same("a parameter set after the frame");
  Step();
  for (Arm* arm : {&eager, &late}) arm->animator->Play("Wave", 0.3f);
  Step(3);
  same("in a fade");

  // Nothing reads the hand after this, yet what it holds hears of the move by the next frame, before physics steps.
  late.held->WorldMatrix();
  const int heardBefore = late.heard->heard;
  Step(2);
  EXPECT_GT(late.heard->heard, heardBefore);

  Step();
  // A pose is owed from the step before; switching off must not lose it.
  for (Arm* arm : {&eager, &late}) arm->animator->SetEnabled(false);
  same("after the animator is switched off");

  // Something taken into the hand while a pose is owed follows the hand.
  for (Arm* arm : {&eager, &late}) arm->animator->SetEnabled(true);
  Step();
  Object* const item = Object::Create("item");
  item->SetParent(late.held);
  item->SetLocalPosition({});
  Step(2);
  EXPECT_EQ(item->Position(), late.held->Position());
  same("switched on again");
}

TEST_F(SceneTest, AReloadKeepsOnlyWhatAsksAndAFreshEngineKeepsNothing) {
  static AppStatic<int> counter{0};
  engine->LoadWorld([] { counter = counter + 1; });
  const Ref<Object> plain = Object::Create("plain");
  // A child of an object that does not ask to be kept, so it has to outlive its own parent.
  const Ref<Object> kept = Object::Create("kept", plain);
  kept->KeepAcrossReloads();
  Application::ReloadWorld();
  Step();
  EXPECT_FALSE(plain);
  EXPECT_TRUE(kept);
  // Once for the first load and once for the reload, which runs the same builder again.
  EXPECT_EQ(*counter, 2);

  // Replaces the engine in place: even the kept object goes, and the static is back at its first
  // value, 0.
  engine.emplace();
  EXPECT_FALSE(kept);
  EXPECT_EQ(*counter, 0);
}

}  // namespace
}  // namespace Tillory

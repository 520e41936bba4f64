/*
 * Plays at random and checks now and then that the game can still be played. The monkey draws one
 * whim after another by weight, and a whim that fails is simply dropped. Between stretches of
 * this, RegainControl presses buttons that lead out, or serves a waiting customer, until the
 * player can walk, look and interact again. Only that last part turns a stuck game into a failure.
 */
#include "playtest/monkey.h"

#include <fmt/ranges.h>

#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input_feed.h"
#include "engine/ui/ui.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "playtest/driver.h"
#include "playtest/serving.h"
#include "playtest/state.h"
#include "playtest/targets.h"
#include "playtest/walking.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr float kSecondsBetweenChecks = 60;
constexpr float kSecondsToRegainControl = 120;
constexpr int kFingers = 3;
// Parts of the names of the buttons that lead back to the shop floor, the surest first.
constexpr std::string_view kWaysOut[] = {"Close", "GotIt", "Confirm", "NewDay",       "BasicReward", "Quit",
                                         "Leave", "Back",  "Cancel",  "TutorialNext", "ArcadePause"};

// A random player often asks for what cannot be done just now.
void Attempt(const std::function<void()>& action) {
  // Only these two kinds of exception are swallowed; any other ends the run. Fingers and keys are
  // let go, since the action may have stopped halfway through a press.
  try {
    action();
  } catch (const Failure&) {
    InputFeed::ReleaseAll();
  } catch (const EmptyRef&) {  // What it was after has gone.
    InputFeed::ReleaseAll();
  }
}

// All of this must hold at once: the game is ready, time runs at its normal pace, the player may
// move and interact, and a look zone can be touched.
bool HasControl() {
  const Brackwen::FirstPersonController& player = *Player()->Get<Brackwen::FirstPersonController>();
  return IsReady() && Time::Scale() == 1 && player.IsControlsActive() && player.canMove &&
         InteractionSystem::Instance()->canInteract && std::ranges::any_of(FindAll("LookZone"), IsTouchable);
}

Object* WayOut() {
  const std::vector<Object*> controls = UI::Touchable();
  // The outer loop runs over the names, so the surest way out wins over the order of the controls.
  // With "Back" and "Close" both on screen, "Close" is pressed.
  for (const std::string_view part : kWaysOut) {
    for (Object* control : controls) {
      if (control->name.find(part) != std::string::npos) return control;
    }
  }
  return nullptr;
}

void RegainControl(Driver& driver) {
  InputFeed::ReleaseAll();
  driver.TapAt({1, 1});
  // With control already there, the loop does not run at all. Otherwise it looks twice a second or
  // slower, and one started at 500 s gives up after 620 s.
  for (const double end = driver.Seconds() + kSecondsToRegainControl; !HasControl(); driver.Wait(0.5f)) {
    if (driver.Seconds() > end) {
      std::vector<std::string> names;
      for (const Object* control : UI::Touchable()) names.push_back(control->name);
      const Brackwen::FirstPersonController& player = *Player()->Get<Brackwen::FirstPersonController>();
      Fail(
          "the controls did not come back by {:.0f} s (ready {}, time scale {}, controls {}, moving {}, interacting "
          "{}); there is only [{}] to touch",
          driver.Seconds(), IsReady(), Time::Scale(), player.IsControlsActive(), player.canMove,
          InteractionSystem::Instance()->canInteract, fmt::join(names, ", "));
    }
    if (Object* button = WayOut()) {
      Attempt([&] { driver.Tap(button); });
    } else if (CashCounterManager::Instance()->AnyCounterActivatedByUser() && HasCustomerAtOwnCounter()) {
      // Only a sale under way holds the player; with nobody to serve, the way out is about to show.
      Attempt([&] { ServeCustomer(driver); });
    }
  }
}

class Monkey {
 public:
  // Takes one number from the shared generator as a seed and then draws from its own, so that the
  // number of whims does not shift the shared one.
  explicit Monkey(Driver& gameDriver) : driver(gameDriver), rng(Random::Range(0, INT32_MAX)) {}

  void DoSomething() {
    struct Whim {
      int weight;
      void (Monkey::*act)();
    };
    static constexpr Whim kWhims[] = {{30, &Monkey::TapControl}, {12, &Monkey::TapAnywhere},  {20, &Monkey::MoveFinger},
                                      {14, &Monkey::HitKey},     {10, &Monkey::UseSomething}, {8, &Monkey::Idle},
                                      {3, &Monkey::Type},        {2, &Monkey::LeaveAndReturn}};
    int total = 0;
    for (const Whim& whim : kWhims) total += whim.weight;
    int draw = rng.Range(0, total);
    // Takes the weights off the draw until it falls below zero. The weights add up to 99; a draw
    // of 35 loses 30, then 12, and lands on TapAnywhere. The draw must stay below the total, or
    // nothing would be found.
    const Whim& whim = *std::ranges::find_if(kWhims, [&](const Whim& each) { return (draw -= each.weight) < 0; });
    Attempt([&] { (this->*whim.act)(); });
    // Some whims take no time, for instance one that fails at once. This frame moves the clock on,
    // without which PlayMonkey's loop might not end.
    driver.Step();
  }

 private:
  template <class List>
  auto Any(const List& list) {
    // Within a whim, this failure is caught by Attempt, and the whim is given up.
    if (std::empty(list)) Fail("there is nothing to choose from");
    return list[rng.Range(0, static_cast<int>(std::size(list)))];
  }
  bool OneIn(int odds) { return rng.Range(0, odds) == 0; }
  Vec2 AnyPixel() { return Vec2{rng.Value(), rng.Value()} * Input::ScreenSize(); }
  float AnyPress() { return OneIn(5) ? rng.Range(0.3f, 2.0f) : 0; }

  void TapControl() {
    const Vec2 pixel = *TapPoint(Any(UI::Touchable()));
    driver.TapAt(pixel, AnyPress());
    // Taps the same pixel again, whatever lies there after the first tap.
    if (OneIn(4)) driver.TapAt(pixel);
  }
  void TapAnywhere() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the same seed should give the same play.
    const Vec2 pixel = AnyPixel();
    driver.TapAt(pixel, AnyPress());
  }
  void MoveFinger() {
    const int finger = rng.Range(0, kFingers);
    PointerPhase phase = PointerPhase::Down;
    // A finger already on the screen moves or lifts with even odds; one that is not there can only
    // come down.
    if (std::ranges::count(Input::Touches(), finger, &Touch::id) > 0)
      phase = OneIn(2) ? PointerPhase::Up : PointerPhase::Move;
    driver.Touch(phase, finger, AnyPixel());
  }
  void HitKey() {
    const Key key = Any(EnumEntries<Key>()).value;
    InputFeed::MouseMoved(AnyPixel(), Vec2(rng.Range(-200.0f, 200.0f), 0));
    InputFeed::KeyDown(key);
    driver.Step(rng.Range(1, 30));
    InputFeed::KeyUp(key);
  }
  // Blind touches alone would hardly ever get hold of anything.
  void UseSomething() {
    if (!HasControl()) return;
    // MoveFinger may have left fingers on the screen, and they should not meddle with the walk.
    InputFeed::ReleaseAll();
    GoTo(driver, Find(Any(ListTargets())));
    driver.Hold("ActionButton", AnyPress());
  }
  void Idle() { driver.Wait(rng.Range(0.1f, 2.0f)); }
  void Type() { driver.Type(Any(std::array{"Shop", "<color=", "{VALUE}", "متجر", "\xff\xfe", "店", " "})); }
  void LeaveAndReturn() {
    // Pause and return belong to one whim, so that no other whim falls between them.
    driver.Pause();
    driver.Resume(Any(std::array{0.0f, 5.0f, 45.0f, 90'000.0f, -3'600.0f}));
  }

  Driver& driver;
  Rng rng;
};
}  // namespace

void PlayMonkey(Driver& driver, float seconds) {
  Monkey monkey(driver);
  for (const double end = driver.Seconds() + seconds; driver.Seconds() < end;) {
    // The last stretch is cut short at the end: 150 s asked for gives checks after about 60, 120
    // and 150 s. Time spent regaining control counts towards the total.
    const double nextCheck = std::min(driver.Seconds() + kSecondsBetweenChecks, end);
    while (driver.Seconds() < nextCheck) monkey.DoSomething();
    RegainControl(driver);
  }
}

}  // namespace Tillory::Playtest

// The stick's placer and the action button, each on a bare engine.
#include "engine/input/input_feed.h"
#include "player/ui_virtual_action_button.h"
#include "player/ui_virtual_touch_zone_jy_stick_placer.h"
#include "support/engine_test.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

using TouchControlsTest = EngineTest;

// Counts the presses that reach it.
class TapCounter : public Component, public PointerHandler {
 public:
  int* taps = nullptr;
  void OnPointerDown(const PointerData& /*pointer*/) override { ++*taps; }
};

TEST_F(TouchControlsTest, ThePlacerHandsOverOnlyTheFirstTouchAndThenLetsTouchesThrough) {
  const auto screen = Kit::Screen("Screen", 0);
  int reachedBehind = 0;
  const auto behind = Kit::Group(screen, "Behind").Fill();
  behind.Owner()->Add<TapCounter>()->taps = &reachedBehind;
  const auto zone = Kit::Group(screen, "Placer").Fill();
  auto* placer = zone.Owner()->Add<UIVirtualTouchZoneJyStickPlacer>();
  placer->containerRect = zone;
  placer->containerImage = zone.Owner()->Add<Image>();
  placer->containerImage->Transform()->SetBlocksPointer(true);
  placer->handleRect = Kit::Group(zone);
  int handedOver = 0;
  placer->joystickDownOutputEvent.Add(placer, [&](const PointerData&) { ++handedOver; });
  const auto feed = [&](int finger, PointerPhase phase) {
    Step();
    InputFeed::Pointer({finger, phase, {100, 100}});
    Step();
  };

  feed(0, PointerPhase::Down);
  EXPECT_TRUE(placer->handleRect->Owner()->ActiveSelf());
  EXPECT_NE(placer->pointerDownPosition, Vec2());
  // A second finger while the first is still down no longer lands on the placer.
  feed(1, PointerPhase::Down);
  feed(1, PointerPhase::Up);
  feed(0, PointerPhase::Up);
  EXPECT_FALSE(placer->handleRect->Owner()->ActiveSelf());
  EXPECT_EQ(placer->pointerDownPosition, Vec2());
  feed(0, PointerPhase::Down);
  feed(0, PointerPhase::Up);
  EXPECT_EQ(handedOver, 1);
  EXPECT_EQ(reachedBehind, 2);
}

// Each repeat waits its full interval from the frame of the one before: at 60 frames a second an interval of 0.11 s
// gives one every seventh frame, with no catching up.
TEST_F(TouchControlsTest, AHeldButtonRepeatsOnceTheIntervalHasPassedSinceTheLastRepeat) {
  auto* button = Object::Create("Button")->Add<UIVirtualActionButton>();
  button->isContinualAction = true;
  button->delayBetweenActions = 0.11f;
  int presses = 0;
  button->buttonStateOutputEvent.Add(button, [&] { ++presses; });
  Step();
  button->Press();
  Step(6);
  EXPECT_EQ(presses, 1);
  Step();
  EXPECT_EQ(presses, 2);
  Step(53);
  EXPECT_EQ(presses, 9);
}

}  // namespace

}  // namespace Tillory::Quornfield

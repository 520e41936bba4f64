// Components that the shipped world has no use for, each on a bare engine.
#include "engine/input/input_feed.h"
#include "engine/physics/rigid_body.h"
#include "player/arcade_car_with_character_controller.h"
#include "player/trolley_wall_detector.h"
#include "player/trolley_wheel_movement.h"
#include "player/ui_virtual_touch_zone_jy_stick_placer.h"
#include "support/engine_test.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

using SparePartsTest = EngineTest;

// Counts the presses that reach it.
class TapCounter : public Component, public PointerHandler {
 public:
  int* taps = nullptr;
  void OnPointerDown(const PointerData& /*pointer*/) override { ++*taps; }
};

TEST_F(SparePartsTest, TheCarReachesTopSpeedInTwoSecondsAndCoastsToRestInTwo) {
  Object* car = Object::Create("Car");
  car->Add<CharacterController>(0.5f, 2.0f);
  const CartDrive& drive = car->Add<ArcadeCarWithCharacterController>()->drive;
  InputFeed::KeyDown(Key::W);
  Play(2.05f);
  EXPECT_FLOAT_EQ(drive.currentSpeed, 10);
  InputFeed::KeyUp(Key::W);
  Play(2.05f);
  EXPECT_EQ(drive.currentSpeed, 0);
  EXPECT_NEAR(car->Position().z, 20.5f, 0.3f);
}

TEST_F(SparePartsTest, AWallDetectorFlagsItsOwnSideWhileItTouches) {
  Object* wall = Object::Create("Wall");
  wall->SetLayer(Layers::kWall);
  wall->Add<BoxCollider>();
  Object* probe = Object::Create("Probe");
  probe->Add<BoxCollider>()->SetTrigger(true);
  probe->Add<RigidBody>()->SetKinematic(true);
  probe->Add<TrolleyWallDetector>()->direction = TrolleyWallDetector::Direction::Left;
  Step(5);
  EXPECT_TRUE(*TrolleyWallDetector::isLeft);
  EXPECT_FALSE(*TrolleyWallDetector::isFront);
  probe->SetPosition(kUp * 5.0f);
  Step(5);
  EXPECT_FALSE(*TrolleyWallDetector::isLeft);
}

TEST_F(SparePartsTest, AWheelKeepsItsRollWhenItIsSteered) {
  Object* trolley = Object::Create("Trolley");
  trolley->SetLocalEuler({0, 30, 0});
  auto* wheel = trolley->AddChild("Wheel")->Add<TrolleyWheelMovement>();
  Step();
  wheel->RollWheel();
  wheel->RotateWheelOnTurn(trolley);
  EXPECT_NEAR(wheel->Owner()->LocalEuler().x, 100 * kFrame, 0.01f);
  EXPECT_NEAR(wheel->Owner()->LocalEuler().y, 30, 0.01f);
}

TEST_F(SparePartsTest, ThePlacerHandsOverOnlyTheFirstTouchAndThenLetsTouchesThrough) {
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

}  // namespace

}  // namespace Tillory::Quornfield

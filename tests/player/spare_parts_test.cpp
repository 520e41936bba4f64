// Components that the shipped world has no use for, each on a bare engine.
#include "engine/input/input_feed.h"
#include "engine/physics/rigid_body.h"
#include "player/arcade_car_with_character_controller.h"
#include "player/trolley_wall_detector.h"
#include "player/trolley_wheel_movement.h"
#include "support/engine_test.h"

namespace Tillory::Quornfield {
namespace {

using SparePartsTest = EngineTest;

// Speeding up evenly to 10 over 2 seconds covers 10 units, and slowing down again covers another
// 10. The spare 0.05 seconds at top speed add 0.5, which makes the 20.5 expected; in the second
// run the spare time is spent at rest.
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
  // The flags are static and so shared by all detectors; the direction decides which one a touch
  // sets.
  EXPECT_TRUE(*TrolleyWallDetector::isLeft);
  EXPECT_FALSE(*TrolleyWallDetector::isFront);
  // Moving the probe off the wall must clear the flag again.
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
  // One frame of rolling at 100 degrees a second. Steering copies the trolley's 30 degrees into y
  // and must leave this x angle alone.
  EXPECT_NEAR(wheel->Owner()->LocalEuler().x, 100 * kFrame, 0.01f);
  EXPECT_NEAR(wheel->Owner()->LocalEuler().y, 30, 0.01f);
}

}  // namespace

}  // namespace Tillory::Quornfield

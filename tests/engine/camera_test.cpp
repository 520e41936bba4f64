/*
 * Checks that the camera's conversions between screen and world undo each other, and that
 * CameraBrain picks and blends between virtual cameras by priority. The brain acts as frames pass,
 * so each change of priority is followed by a step before the result is read.
 */
#include "engine/render/camera.h"

#include "engine/render/virtual_camera.h"
#include "support/engine_test.h"

namespace Tillory {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
  auto* camera = Object::Create("Camera")->Add<Camera>();
  camera->Owner()->SetPose({1, 2, 3}, Euler(20, 70, 0));
  // The pixel lies to the right of the centre and below it, which means that screen y grows
  // upwards. A point behind the camera gets a negative depth.
  const Vec2 pixel{1000, 150};
  const Ray ray = camera->ScreenPointToRay(pixel);
  EXPECT_GT(glm::dot(ray.direction, camera->Owner()->Right()), 0);
  EXPECT_LT(glm::dot(ray.direction, camera->Owner()->Up()), 0);
  EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen(ray.At(7))), pixel), 0.01f);
  EXPECT_LT(camera->WorldToScreen(ray.At(-7)).z, 0);
}

TEST_F(CameraTest, TheBrainBlendsToTheLeaderAndNeverJumps) {
  Object* eye = Object::Create("Camera");
  auto* brain = eye->Add<CameraBrain>();
  brain->defaultBlendTime = 1;
  Object::Create("Player")->Add<VirtualCamera>()->priority = 10;
  auto* till = Object::Create("Till")->Add<VirtualCamera>();
  till->Owner()->SetPosition({8, 0, 0});
  Step();
  EXPECT_FALSE(brain->IsBlending()) << "the first camera is cut to";
  int finished = 0;
  brain->onBlendFinished.Add(brain, [&](VirtualCamera*) { ++finished; });

  till->priority = 11;
  Play(0.5f);
  EXPECT_TRUE(brain->IsBlending());
  // Half of a one-second blend from x = 0 to x = 8 gives 4.
  EXPECT_NEAR(eye->Position().x, 4, 0.01f);

  till->Owner()->Destroy();
  Step(2);
  EXPECT_NEAR(eye->Position().x, 4, 0.3f) << "an interrupted blend starts from where the view is";
  Play(1.1f);
  EXPECT_EQ(eye->Position(), Vec3());
  // The blend to the till was cut short and does not report; the one back to the player does.
  EXPECT_EQ(finished, 1);
}

TEST_F(CameraTest, AmongEqualsTheOneRaisedLastLeads) {
  auto* brain = Object::Create("Camera")->Add<CameraBrain>();
  auto* tour = Object::Create("Tour")->Add<VirtualCamera>();
  auto* player = Object::Create("Player")->Add<VirtualCamera>();
  player->priority = 1;
  Step();
  EXPECT_EQ(brain->LiveCamera(), player);
  // The tour now ties with the player and takes over, having been raised last.
  tour->priority = 1;
  Step();
  EXPECT_EQ(brain->LiveCamera(), tour);
  tour->priority = 0;
  Step();
  EXPECT_EQ(brain->LiveCamera(), player);
}

}  // namespace
}  // namespace Tillory

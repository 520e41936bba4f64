// Carries the pushed trolley along with the player. It lags a little in a turn, and the wheels steer by that lag.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory::Brackwen {
class FirstPersonController;
}  // namespace Tillory::Brackwen

namespace Tillory::Quornfield {

class Trolley;

class TrolleyFollower : public Component {
 public:
  Ref<Brackwen::FirstPersonController> player;
  // Active only while there is a trolley.
  Ref<Object> trolleyInteractBack;
  Ref<Object> trolleyInteractFront;

  // A lag above the threshold, in degrees, closes at this rate; a smaller one at once.
  float resetRotSpeed = 0;
  float resetThreshold = 0;
  float tyreMaxAngle = 60;
  float wheelRotAngleDiffMul = 5;  // Degrees of steering for a degree of lag.
  float wheelRotSpeedMul = 10;
  // Degrees of roll in a sixtieth of a second, when turning on the spot and when pushed.
  float wheelTyreXCameraSpeed = 5;
  float wheelTyreXJoystickSpeed = 5;
  // Below all three the trolley stands still: the squared lag in degrees, metres in a sixtieth of a second, and
  // degrees of steering.
  float angleDifThreshold = 0.1f;
  float playerPosDifThreshold = 0.01f;
  float wheelRotationThreshold = 1;

  // Null when it is let go.
  void AssignTrolley(Trolley* pushed);

 private:
  void OnEnable() override;
  void TrolleyMovRot(float cameraLookX, float yInputValue);
  void TurnWheels(float lag, float moved, float throttle);

  Ref<Trolley> trolley;
  Quat prevRotation;  // The player's pose at the previous call.
  Vec3 prevPosition;
  float targetWheelRotation = 0;
  float xRotValue = 0;
};

}  // namespace Tillory::Quornfield

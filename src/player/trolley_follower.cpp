#include "player/trolley_follower.h"

#include "engine/scene/object.h"
#include "player/first_person_controller.h"
#include "player/per_frame.h"
#include "player/trolley.h"

namespace Tillory::Quornfield {

void TrolleyFollower::OnEnable() {
  Listen(player->trolleyMovement, &TrolleyFollower::TrolleyMovRot);
  prevRotation = player->Owner()->Rotation();
  prevPosition = player->Owner()->Position();
  AssignTrolley(nullptr);
}

void TrolleyFollower::AssignTrolley(Trolley* pushed) {
  trolley = pushed;
  if (pushed) Owner()->SetPose(player->Owner()->Position(), player->Owner()->Rotation());
  trolleyInteractBack->SetActive(pushed != nullptr);
  trolleyInteractFront->SetActive(pushed != nullptr);
}

void TrolleyFollower::TrolleyMovRot(float /*cameraLookX*/, float yInputValue) {
  const Object& leader = *player->Owner();
  const float lag = DeltaAngle(leader.EulerAngles().y, Owner()->EulerAngles().y);
  const float share = std::abs(lag) > resetThreshold ? Clamp01(resetRotSpeed * Time::Delta()) : 1;
  Owner()->SetPose(leader.Position(), Slerp(Owner()->Rotation(), leader.Rotation(), share));
  TurnWheels(lag, glm::distance(leader.Position(), prevPosition), yInputValue);
  prevRotation = leader.Rotation();
  prevPosition = leader.Position();
}

void TrolleyFollower::TurnWheels(float lag, float moved, float throttle) {
  const float steering = std::clamp(-lag * wheelRotAngleDiffMul, -tyreMaxAngle, tyreMaxAngle);
  targetWheelRotation = Lerp(targetWheelRotation, steering, Clamp01(Time::Delta() * wheelRotSpeedMul));

  // Stepped per sixtieth of a second, not per frame: a step per frame spun the wheels faster at a higher frame rate
  // and let a slow push at 144 frames a second fall under the stand-still threshold.
  if (lag * lag > angleDifThreshold || moved > playerPosDifThreshold * FramesElapsed() ||
      std::abs(targetWheelRotation) > wheelRotationThreshold) {
    const float roll = throttle == 0 ? wheelTyreXCameraSpeed : std::copysign(wheelTyreXJoystickSpeed, throttle);
    xRotValue = Repeat(xRotValue + roll * FramesElapsed(), 360);  // Wrapped: hours of pushing would eat its precision.
  }
  if (!trolley) return;
  for (const auto& wheel : trolley->frontWheel) wheel->SetLocalEuler({xRotValue, targetWheelRotation, 0});
  for (const auto& wheel : trolley->backWheel) wheel->SetLocalEuler({xRotValue, 0, 0});
}

}  // namespace Tillory::Quornfield

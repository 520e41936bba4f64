// Places for the camera to be, and the brain that moves the real camera to the most important of them.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {

struct CameraPose {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;
};

// The active one of the highest priority leads; among equals, the one enabled or given its priority last.
class VirtualCamera : public Component {
 public:
  int priority = 0;
  float fieldOfView = 60;
  // Optional: its object takes the pose of `follow`, and then turns to `lookAt`.
  Ref<Object> follow;
  Ref<Object> lookAt;

  // Does that following and turning now.
  CameraPose Aim();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraBrain;
  // As the brains last saw it.
  int seenPriority = 0;
};

// Sits on the object of a Camera, and moves it after every late update.
class CameraBrain : public Component {
 public:
  // Seconds of the blends that start from now on; 0 cuts.
  float defaultBlendTime = 0.75f;
  // Each carries the camera blended to. A cut raises both.
  Event<VirtualCamera*> onBlendStarted;
  Event<VirtualCamera*> onBlendFinished;

  bool IsBlending() const { return blendLeft > 0; }
  VirtualCamera* LiveCamera() const { return leader; }

  // The engine calls this once a frame.
  static void UpdateAll(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Advance(float seconds);
  void BlendTo(VirtualCamera* next);

  Ref<VirtualCamera> leader;
  CameraPose shown;
  CameraPose blendFrom;
  bool hasPose = false;
  float blendLeft = 0;
  float blendLength = 0;
};

}  // namespace Tillory

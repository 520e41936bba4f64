// A point of view, looking along its object's forward. Screen points are pixels from the bottom left.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace Tillory {

class Camera : public Component {
 public:
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.08f;
  float farPlane = 220;
  LayerMask cullingMask = LayerMask::All();
  // The active camera of the greatest depth is the one shown.
  int depth = 0;
  // Makes this an overlay: whenever that camera is shown, this one's layers are drawn on top, and only there.
  Ref<Camera> overlayOf;

  // Among the active cameras that are no overlay: the one of the least depth, and the one on the screen.
  static Camera* Main();
  static Camera* Shown();
  static const std::vector<Camera*>& Active();

  Ray ScreenPointToRay(Vec2 pixel) const;
  // The viewport runs 0..1 from the bottom left.
  Ray ViewportPointToRay(Vec2 point) const;
  // Z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 WorldToViewport(Vec3 world) const;
  Mat4 ViewProjection() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tillory

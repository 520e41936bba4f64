/*
 * Keeps a list of the enabled cameras, picks among them by depth, and converts between the screen
 * and the world. The pixel methods only scale by the screen size and leave the rest to the
 * viewport ones. Rays, points and the projection matrix share one field of view and aspect, so
 * they agree.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/app_static.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

AppStatic<std::vector<Camera*>> active;

float Aspect() { return Input::ScreenSize().x / Input::ScreenSize().y; }

// Half of what is seen one metre ahead.
Vec2 HalfView(float fieldOfView) { return Vec2(Aspect(), 1) * std::tan(Radians(fieldOfView) / 2); }

// A sign of -1 turns the search for the greatest depth into one for the least. On a tie the camera
// enabled last wins; without candidates the result is null.
Camera* Extreme(int sign) {
  Camera* best = nullptr;
  for (Camera* camera : *active) {
    if (!camera->overlayOf && (!best || camera->depth * sign >= best->depth * sign)) best = camera;
  }
  return best;
}

}  // namespace

Camera* Camera::Main() { return Extreme(-1); }
Camera* Camera::Shown() { return Extreme(1); }
const std::vector<Camera*>& Camera::Active() { return *active; }
void Camera::OnEnable() { active->push_back(this); }
void Camera::OnDisable() { std::erase(*active, this); }

Ray Camera::ScreenPointToRay(Vec2 pixel) const { return ViewportPointToRay(pixel / Input::ScreenSize()); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Vec3 local((point * 2.0f - 1.0f) * HalfView(fieldOfView), 1);
  return {Owner()->Position(), Owner()->Rotation() * Normalized(local)};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(Input::ScreenSize(), 1); }

Vec3 Camera::WorldToViewport(Vec3 world) const {
  constexpr float kLeastDistance = 1e-5f;
  const Vec3 local = glm::inverse(Owner()->Rotation()) * (world - Owner()->Position());
  // Avoids dividing by zero in the camera's own plane. Behind the camera the negative distance
  // mirrors the point, so callers must check z.
  const float distance = std::abs(local.z) < kLeastDistance ? kLeastDistance : local.z;
  return {Vec2(local) / (HalfView(fieldOfView) * distance) * 0.5f + 0.5f, local.z};
}

Mat4 Camera::ViewProjection() const {
  return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearPlane, farPlane) *
         glm::inverse(Compose(Owner()->Position(), Owner()->Rotation(), Vec3(1)));
}

}  // namespace Tillory

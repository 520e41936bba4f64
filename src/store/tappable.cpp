#include "store/tappable.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kLongestTapSeconds = 0.5f;

bool EndsOver(const PointerEvent& event, const Object& object) {
  if (event.phase != PointerPhase::Up) return false;
  const Camera& camera = *Camera::Shown();
  const auto hit =
      Physics::Raycast(camera.ScreenPointToRay(event.position), camera.farPlane, LayerMask::Of({object.Layer()}));
  return hit && hit->collider->Owner() == &object;
}

}  // namespace

void Tappable::OnWorldPress() { time = Time::Now(); }

void Tappable::OnWorldRelease() {
  if (Time::Now() - time >= kLongestTapSeconds) return;
  const auto endsHere = [this](const PointerEvent& event) { return EndsOver(event, *Owner()); };
  if (std::ranges::any_of(Input::PointerEvents(), endsHere)) OnTapped();
}

}  // namespace Tillory::Quornfield

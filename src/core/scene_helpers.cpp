/*
 * Small components that act on their own object from engine callbacks: one points a constraint at
 * the camera after a random wait, one lifts resting objects to a spawn point, one cancels
 * inherited turning, and one moves itself under a list's child when enabled.
 */
#include "core/scene_helpers.h"

#include "core/extensions.h"
#include "core/layers.h"
#include "engine/anim/look_at_constraint.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "store/box_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kMinAssignSeconds = 0.1f;
constexpr float kMaxAssignSeconds = 0.5f;
constexpr float kRespawnHeight = 10;
constexpr float kRespawnHeightPerPoint = 1.2f;

}  // namespace

void LookAtAssigner::Awake() {
  Invoke("Assign", Random::Range(kMinAssignSeconds, kMaxAssignSeconds), [this] { Assign(); });
}

void LookAtAssigner::Assign() {
  Object* camera = Object::FindByTag("MainCamera");
  if (auto* constraint = Owner()->Get<LookAtConstraint>(); constraint && camera) {
    constraint->source = camera;
    constraint->weight = 1;
    constraint->constraintActive = true;
  }
  Remove();
}

void RespawnItems::OnTriggerEnter(Collider* other) {
  const std::vector<Vec2>& points = BoxManager::Instance()->spawnPoints;
  const int index = Extensions::GetRandomIndex(points);
  // A negative index is turned away before it can reach points[index], and objects on other layers
  // are left alone.
  if (index < 0 || other->Owner()->Layer() != Layers::kResting) return;
  // Later points drop from higher up: index 0 gives 10, index 3 gives 13.6. The point's second
  // coordinate becomes the world's z.
  const float height = kRespawnHeight + kRespawnHeightPerPoint * static_cast<float>(index);
  other->Owner()->SetPosition({points[index].x, height, points[index].y});
}

void FixedWorldRotation::Start() { initialRotation = Owner()->Rotation(); }

// LateUpdate follows the frame's Update calls, so a turn the parent made there is overwritten.
void FixedWorldRotation::LateUpdate() { Owner()->SetRotation(initialRotation); }

void HandTurnsChild::OnEnable() {
  Owner()->SetParent(_Content->Child(index));
  RectTransform::Of(Owner())->SetAnchoredPosition(Vec2(_localPosition));
}

void TempClass::SendItem() { loc->SetTerm("a2"); }

}  // namespace Tillory::Quornfield

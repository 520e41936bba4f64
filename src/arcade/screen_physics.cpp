/*
 * Works out hit boxes relative to the playfield, moves a body up and down, and reports new
 * contacts. DetectContacts tests the owner's box against the other colliders under its parent and
 * remembers which ones touch, so a contact that lasts is reported once.
 */
#include "arcade/screen_physics.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace Tillory {

// Everything on a playfield is anchored to the middle of its parent.
Rect ScreenCollider::Box(const Object* playfield) const {
  Vec2 center;
  // The playfield has to be an ancestor of the owner, as the walk up the parents stops only there.
  for (Object* object = Owner(); object != playfield; object = object->Parent()) {
    center += RectTransform::Of(object)->AnchoredPosition() + Vec2(object->LocalPosition());
  }
  return {center - size / 2.0f, center + size / 2.0f};
}

float ScreenBody::Height() const { return RectTransform::Of(Owner())->AnchoredPosition().y; }

void ScreenBody::Place(Vec2 position) {
  RectTransform::Of(Owner())->SetAnchoredPosition(position);
  // Without this, the speed of an earlier fall would carry on from the new place.
  velocity = 0;
}

void ScreenBody::Step(float acceleration, float seconds) {
  if (isKinematic) return;
  RectTransform& rect = *RectTransform::Of(Owner());
  // Uses the velocity from before the step plus half the gain, so the step length does not matter:
  // from rest at -10, one step of 1 s and two of 0.5 s both end at -5.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, (velocity + acceleration * seconds / 2) * seconds));
  velocity += acceleration * seconds;
}

void ArcadeEvents::DetectContacts() {
  const Object* const playfield = Owner()->Parent();
  const ScreenCollider& own = *Owner()->Get<ScreenCollider>();
  // The list is kept once it has been filled, so a collider added to the playfield later is not in
  // it.
  if (others.empty()) {
    for (ScreenCollider* other : playfield->GetAllInChildren<ScreenCollider>()) {
      if (other != &own) others.emplace_back(other);
    }
  }

  // The list of contacts is built afresh on each call, so a box that parts and meets again is
  // reported again.
  const std::vector<Ref<ScreenCollider>> before = std::exchange(touching, {});
  const Rect box = own.Box(playfield);
  for (ScreenCollider* other : others) {
    if (!own.Enabled() || !other->ActiveAndEnabled() || !box.Overlaps(other->Box(playfield))) continue;
    touching.emplace_back(other);
    if (std::ranges::find(before, other, &Ref<ScreenCollider>::Get) != before.end()) continue;
    (own.isTrigger || other->isTrigger ? onTriggerEnter : onCollisionColliderEnter).Raise(other);
  }
}

}  // namespace Tillory

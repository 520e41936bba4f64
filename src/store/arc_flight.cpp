/*
 * Flies an item to its slot over a set time, one step per frame, ending on the exact target. Time
 * and arc height are read from InteractionSystem once at the start, so a flight under way keeps
 * its values. StackedAt works out a slot's real height from the item's mesh.
 */
#include "store/arc_flight.h"

#include "core/extensions.h"
#include "core/sound_manager.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {

Vec3 StackedAt(Vec3 slot, const Object& item) {
  // With y = 2 and a mesh whose top is at 0.3, the result is y = 0.6.
  if (slot.y > 0) slot.y *= item.Get<MeshRenderer>()->GetMesh()->Extent().max.y;
  return slot;
}

Routine MoveObjectOnCurve(Ref<Object> item, Vec3 endPosition, Quat endRotation) {
  const float seconds = InteractionSystem::Instance()->PlaceItemSpeedTime;
  const float height = InteractionSystem::Instance()->tempHeight;
  const Object* destination = item->Parent();
  const Vec3 startPosition = item->LocalPosition();
  const Quat startRotation = item->LocalRotation();
  const Vec3 startScale = item->LocalScale();

  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    const float t = elapsed / seconds;
    item->SetLocalPose(Extensions::CalculateCurvedPosition(startPosition, endPosition, t, height),
                       Slerp(startRotation, endRotation, DescentOf(t)));
    item->SetLocalScale(Lerp(startScale, Vec3(1), t));
    co_await NextFrame();
    // The item may have gone or changed parents during the wait, so this must come before it is
    // touched again.
    if (!item || item->Parent() != destination) co_return;
  }
  // The loop ends before t reaches 1, so the exact pose is set here. A time of 0 skips the loop
  // and lands at once.
  item->SetLocalPose(endPosition, endRotation);
  item->SetLocalScale(1);
  SoundManager::Instance()->PlaySound(SoundType::ItemPlacement, hapticForce::Light);
}

}  // namespace Tillory::Quornfield

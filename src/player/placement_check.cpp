/*
 * Tests in each frame whether the carried piece may stand at its present place, and passes the
 * verdict on. A derived class supplies the rule for the position, the hands tell whether it lies
 * behind a wall, and the piece's box colliders are tested against the world. The result goes to
 * InteractionSystem, where it blocks the place button, and into the colour of the footprint.
 */
#include "player/placement_check.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"

namespace Tillory::Quornfield {
namespace {

using namespace Layers;
constexpr LayerMask kInTheWay =
    LayerMask::Of({kPlayer, kPeople, kResting, kFootprint, kObstacle, kWall, kFixture, kTrolley});

}  // namespace

void PlacementCheck::OnAttached() {
  Owner()->SetLayer(kFootprint);
  SetEnabled(false);
}

void PlacementCheck::SafeAreaImagesColor(Color color) {
  for (const auto& image : _safeAreaImages) image->SetColor(color);
}

void PlacementCheck::OnDisable() {
  isInPlacingMode = false;
  // The next carry thus starts out red until Update has judged the place.
  SafeAreaImagesColor(kBlocked);
}

void PlacementCheck::Update() {
  const auto* hands = Owner()->GetInParent<PlayerInteractionController>();
  if (!hands) return;
  const Vec3 position = Owner()->Position();
  const bool blocked = !IsAllowedAt(position) || hands->IsBehindWall(position) || Overlaps(hands->AssetBuildHolder);
  InteractionSystem::Instance()->isRackColliding = blocked;
  InteractionSystem::Instance()->OnRackCollision.Raise(blocked);
  SafeAreaImagesColor(blocked || !isInPlacingMode ? kBlocked : kFree);
}

bool PlacementCheck::Overlaps(const Object* holder) const {
  // At full size and on the floor, though a new piece is still growing or the player is jumping.
  const Vec3 foot = Flat(Owner()->Position()) + kUp * Owner()->LocalPosition().y;
  const Quat turn = Owner()->Rotation();
  for (const BoxCollider* claim : Owner()->GetAll<BoxCollider>()) {
    for (const Collider* other :
         Physics::OverlapBox(foot + turn * claim->Center(), claim->Size() / 2.0f, turn, kInTheWay)) {
      // Parts of the carried piece lie under the holder and must not block it.
      if (!other->Owner()->IsChildOf(holder)) return true;
    }
  }
  return false;
}

}  // namespace Tillory::Quornfield

/*
 * Ties a piece to the rooms its area names, and shows its footprint during building if the carried
 * piece's room is the one this piece stands in.
 */
#include "player/furniture_interact.h"

#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {

bool IsWithin(ShopInteractArea area, Vec3 position) {
  const InteractionSystem& system = *InteractionSystem::Instance();
  return (Includes(area, ShopInteractArea::Shop) && system.IsPointWithinShop(position)) ||
         (Includes(area, ShopInteractArea::Storage) && system.IsPointWithinStorage(position));
}

}  // namespace

bool FurnitureInteract::IsAllowedAt(Vec3 position) const { return IsWithin(shopInteractArea, position); }

void FurnitureInteract::OnFurnitureBuilding(ShopInteractArea area, bool buildingStatus) {
  if (!SafeArea) return;
  // An area other than exactly Shop or Storage skips the room test, as does isInPlacingMode.
  const bool oneRoom = area == ShopInteractArea::Shop || area == ShopInteractArea::Storage;
  SafeArea->SetActive(buildingStatus && (isInPlacingMode || !oneRoom || IsWithin(area, Owner()->Position())));
}

}  // namespace Tillory::Quornfield

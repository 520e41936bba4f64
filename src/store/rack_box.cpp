/*
 * Describes a crated rack by its type, variation and design, and creates that rack on unpacking.
 * SetBox stores the three values, and both Content and Unpack read them later. The name and icon
 * are therefore looked up in the catalogue when needed, not kept in the box.
 */
#include "store/rack_box.h"

#include "core/item_manager.h"
#include "hub/ui_manager.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/rack_storage.h"

namespace Tillory::Quornfield {

void RackBox::SetBox(const Furniture& furniture) {
  SetBox(furniture.variationType, furniture.rackType, furniture.designType);
}

void RackBox::SetBox(VariationType variationType, RackType type, DesignType design) {
  variation = variationType;
  rackType = type;
  designType = design;
  RackManager::Instance()->FetchAndUpdateRackPrefabs(type, variationType, design);
  // Raised last because Content() searches by the three fields set above.
  OnContentSet.Raise(Content().icon);
}

const Furniture& RackBox::Content() const {
  return ItemManager::Instance()->FindMeFurniture(rackType, variation, designType);
}

void RackBox::Interact(bool isRightInteraction) {
  Interactable::Interact(isRightInteraction);
  UIManager::Instance()->ShowItemInBoxText(Content().name, Content().icon);
}

Routine RackBox::Unpack() {
  RackManager& racks = *RackManager::Instance();
  // A storage rack is created without a design, so designType has no effect on it here.
  if (rackType == RackType::Storage) {
    HandOver(co_await racks.CreateRack(rackType, variation));
  } else {
    HandOver(co_await racks.CreateRack(rackType, variation, designType));
  }
}

}  // namespace Tillory::Quornfield

/*
 * Turns an opened crate into the stand of its equipment, and shows the equipment's name and icon
 * when the crate is interacted with. Everything goes by electronicEquipmentType, which SetBox must
 * set first: it picks the catalogue entry for the text and the stand that RackManager opens.
 */
#include "store/electronic_equipments_box.h"

#include "core/item_manager.h"
#include "hub/ui_manager.h"
#include "player/battery_consumer.h"
#include "player/battery_handler.h"
#include "player/furniture_interact.h"
#include "player/interaction_system.h"
#include "player/trolley.h"
#include "store/electronic_stand.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {

void FitFirstBattery(Trolley& trolley) {
  BatteryHandler* battery = trolley.GetBatteryHandler();
  if (!battery) return;
  battery->SetBatteryRefill(0);
  battery->StartBattery(false, true);
  trolley.batterySlot->AutoAddItem();
}

}  // namespace

void ElectronicEquipmentsBox::SetBox(const SpecialFurniture& specialFurniture) {
  SetBox(specialFurniture.electronicEquipmentType);
}

void ElectronicEquipmentsBox::BaseInteract(bool status) {
  // The second argument is true only while no trolley is held.
  BaseInteract(status, !InteractionSystem::Instance()->isTrolleyInHold);
}

void ElectronicEquipmentsBox::Interact(bool isRightInteraction) {
  Interactable::Interact(isRightInteraction);
  const SpecialFurniture& equipment = ItemManager::Instance()->FindeMeSpecialFurniture(electronicEquipmentType);
  UIManager::Instance()->ShowItemInBoxText(equipment.name, equipment.icon);
}

void ElectronicEquipmentsBox::OnBoxOpenClose() {
  ElectronicStand* stand = RackManager::Instance()->OpenSpecialFurniture(electronicEquipmentType);
  if (!stand) {
    // Without a stand there is nothing to pick up or announce, so null is passed on and no
    // callback is given.
    HandOver(nullptr);
    return;
  }
  stand->PickAsset();
  // Stands of other kinds give null here and get no battery.
  if (Trolley* own = TrolleyOf(stand)) FitFirstBattery(*own);
  HandOver(stand, [stand] {
    InteractionSystem::Instance()->OnFurnitureBoxOpen();
    InteractionSystem::Instance()->OnFurnitureBuildHandler.Raise(stand->interact->shopInteractArea, true);
  });
}

}  // namespace Tillory::Quornfield

/*
 * Keeps the batteries fitted to the trolley and hands a new one over to BatteryHandler. PlaceItem
 * starts the flight without recording the battery, AddItem records it, and AutoAddItem creates and
 * records one without flight or sound. Both ways end in Connect, which resets the charge to full.
 */
#include "player/battery_consumer.h"

#include "core/item_manager.h"
#include "core/layers.h"
#include "core/sound_manager.h"
#include "engine/scene/template.h"
#include "player/battery_handler.h"
#include "player/battery_ui_handler.h"
#include "player/trolley.h"
#include "store/arc_flight.h"

namespace Tillory::Quornfield {

PlacementResult BatteryConsumer::PlaceItem(Object* battery) {
  if (std::ssize(miscObject) >= Capacity()) return PlacementResult::NoSpaceAvailable;
  battery->SetParent(miscPlacementPoint[miscObject.size()]);
  StartRoutine(MoveObjectOnCurve(battery, {}, {}));
  return PlacementResult::Success;
}

void BatteryConsumer::AddItem(Object* battery) {
  SoundManager::Instance()->PlaySound(SoundType::BatteryInOut, hapticForce::Light);
  Connect(battery);
}

void BatteryConsumer::AutoAddItem() {
  // With no mount free, at() throws, so the slot must have room before this is called.
  Object* mount = miscPlacementPoint.at(miscObject.size());
  Object* battery = Instantiate(ItemManager::Instance()->GetBatteryData().Recipe(), mount);
  battery->SetLayerRecursively(mount->Layer());
  Connect(battery);
}

void BatteryConsumer::Connect(Object* battery) {
  miscObject.emplace_back(battery);
  trolley->ActivateHologramBattery(false);
  BatteryHandler& handler = *trolley->GetBatteryHandler();
  // The gauge is set before the refill, which paints it along with the trolley's own cells.
  handler._batteryUIHandler = battery->Get<BatteryUIHandler>();
  handler.SetBatteryRefill(0);
  handler._batteryUIHandler->uiMain->SetActive(trolley->onParkingStation || !handler.isConsuming);
}

Object* BatteryConsumer::RemoveItem(int number) {
  if (number < 0 || number >= std::ssize(miscObject)) return nullptr;
  Object* battery = miscObject[number];
  // Later batteries move down one place. The object itself stays alive and parented, for the
  // caller to deal with.
  miscObject.erase(miscObject.begin() + number);
  return battery;
}

void BatteryConsumer::ChangeLayer(int mask) {
  Owner()->SetLayer(mask == Layers::kHeld ? Layers::kHeld : Layers::kShelf);
}

}  // namespace Tillory::Quornfield

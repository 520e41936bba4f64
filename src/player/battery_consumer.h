// The trolley's battery slot.
#pragma once

#include <vector>

#include "player/interactable.h"
#include "store/placement_result.h"

namespace Tillory::Quornfield {

class Trolley;

class BatteryConsumer : public Interactable {
 public:
  Ref<Trolley> trolley;
  std::vector<Ref<Object>> miscPlacementPoint;

  int Capacity() const { return static_cast<int>(miscPlacementPoint.size()); }
  bool HasBattery() const { return !miscObject.empty(); }
  // Sends the battery flying to the next free mount. AddItem then makes it count.
  PlacementResult PlaceItem(Object* battery);
  void AddItem(Object* battery);
  // Fits a new battery out of nowhere, as the trolley comes with one.
  void AutoAddItem();
  // Null when there is none at that place.
  Object* RemoveItem(int number);
  void ChangeLayer(int mask);

 private:
  void Connect(Object* battery);

  std::vector<Ref<Object>> miscObject;
};

}  // namespace Tillory::Quornfield

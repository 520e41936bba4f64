// The trolley's charge, which drains only while it is pushed, and the cells that show it.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Tillory {
class Image;
}  // namespace Tillory

namespace Tillory::Quornfield {

class BatteryUIHandler;

class BatteryHandler : public Component {
 public:
  float batteryAvailableTimer = 0;  // The share used: 0 is full, 1 is empty.
  float batteryTotalTimer = 0;      // Seconds of pushing in a battery.
  bool isConsuming = false;

  // As many cells are lit as the index of the first threshold that the share used has reached.
  std::vector<float> eachCellDrainRange;
  std::vector<Color> unUsedCells;  // By the number of lit cells, less one.
  Color drainedCellColor;
  float colorSpeed = 0;  // Of the warning blink.
  Ref<Object> trolleyUI;
  std::vector<Ref<Image>> batteryCells;
  Ref<Object> batteryPoint;
  Ref<BatteryUIHandler> _batteryUIHandler;  // Of the battery in the slot.

  bool HasBatteryAvailableTimer() const { return batteryAvailableTimer < 1; }
  float GetAvailableTimer() const { return batteryAvailableTimer; }
  int AvailableCells() const;
  void SetBatteryRefill(float used);
  // Brings back a saved charge, with a battery in the slot unless it was spent.
  void RestoreCharge(float used);
  void StartBattery(bool status, bool onStandPlaced);
  // The battery in the slot pops out and falls away.
  void DetachBattery();

 private:
  void Update() override;
  void PaintCells(const std::vector<Ref<Image>>& cells) const;
  Routine Eject(Ref<Object> battery);
};

}  // namespace Tillory::Quornfield

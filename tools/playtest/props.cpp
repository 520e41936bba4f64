/*
 * Puts props into the running game through its own objects instead of by touch, and gives dropped
 * boxes time to land before the script goes on.
 */
#include "playtest/props.h"

#include "core/item_type.h"
#include "player/battery_handler.h"
#include "playtest/driver.h"
#include "playtest/targets.h"
#include "store/box_manager.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr int kNoOrder = -1;
constexpr float kFallSeconds = 4;
}  // namespace

void StageDelivery(Driver& driver, std::string_view contents, int count) {
  // "Battery" has a box call of its own; other names must parse as an ItemType, or the call fails
  // before it waits.
  if (contents == "Battery") {
    BoxManager::Instance()->CreateMiscellaneousBoxWithItem(count, kNoOrder);
  } else if (const auto product = ParseEnum<ItemType>(contents)) {
    BoxManager::Instance()->CreateBoxWithItem(*product, count, kNoOrder);
  } else {
    Fail("there is no product \"{}\"", contents);
  }
  driver.Wait(kFallSeconds);
}

void StageCrate(Driver& driver, int furnitureIndex) {
  BoxManager::Instance()->CreateBoxWithFurniture(furnitureIndex, 1, kNoOrder);
  driver.Wait(kFallSeconds);
}

// The refill is given as the complement, so a share of 0.25 is passed as 0.75.
void StageCharge(float share) { Find("Trolley")->Get<BatteryHandler>()->SetBatteryRefill(1 - share); }

}  // namespace Tillory::Playtest

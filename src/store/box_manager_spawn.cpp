// BoxManager: deliveries, and boxes made on the spot.
#include <typeinfo>

#include "core/item_manager.h"
#include "engine/base/log.h"
#include "player/battery_box.h"
#include "player/trolley_battery_tutorial.h"
#include "store/box_manager.h"
#include "store/cash_counter_box.h"
#include "store/electronic_equipments_box.h"
#include "store/order_system.h"
#include "store/product_box.h"
#include "store/rack.h"
#include "store/rack_box.h"

namespace Tillory::Quornfield {
namespace {

// A box drops from this height, and each further one of the same delivery starts kDropSpacing
// higher.
constexpr float kDropHeight = 10;
constexpr float kDropSpacing = 1.2f;
constexpr float kPackingLift = 2;
constexpr int kBulkBoxes = 100;
constexpr int kBulkProducts = 34;

// A template of another class than the one asked for stays as it came.
template <class T, class Fill>
void ConfigureIfExactly(Box& box, Fill& fill) {
  // typeid compares the exact class, so a box of a class derived from T is left alone as well; the
  // dynamic_cast in Make would accept it.
  if (typeid(box) == typeid(T)) fill(static_cast<T&>(box));
}

}  // namespace

// Makes one box and fills it before the caller sees it. The result is null when no box came or
// when the box is not a T, and then `fill` has not run. Placing and registering are left to the
// caller, as Pack does.
template <class T, class Fill>
Task<T*> BoxManager::Make(Kind kind, Fill fill) {
  auto* box = dynamic_cast<T*>(co_await MakeBox(kind));
  if (box) fill(*box);
  co_return box;
}

// Delivers `count` boxes one after another for queue entry `x`. `fill` is taken by value, so it
// lives in the coroutine's frame and is still there when a box comes after a wait.
template <class T, class Fill>
Routine BoxManager::Deliver(Kind kind, int count, int x, Fill fill) {
  // Choosing a point among none would divide by zero.
  if (spawnPoints.empty()) {
    Log::Error("There is no delivery point.");
    co_return;
  }
  // Each delivery takes the next point and wraps round: with three points, index 2 is followed by
  // (2 + 1) % 3 = 0.
  pointindex = (pointindex + 1) % static_cast<int>(spawnPoints.size());
  WeHaveChanged();
  // Saves wait until the boxes and the queue agree on what arrived.
  ++deliveriesUnderWay;
  // Lowers the count on every way out of the coroutine. As a local it goes after the call to the
  // queue below, so the count falls only once the queue has heard the outcome.
  const struct Arrived {
    Ref<BoxManager> owner;
    ~Arrived() {
      if (owner) --owner->deliveriesUnderWay;
    }
  } arrived{this};

  for (int i = 0; i < count; ++i) {
    Box* box = co_await MakeBox(kind);
    // With a count of 5 and a failure at i = 2, two boxes are already out and 5 - 2 = 3 are
    // reported.
    if (!box) {
      // Else the boxes made stayed and the whole line came again after a restart: the entry now owes only the rest.
      OrderSystem::Instance()->BoxesNotMade(x, count - i);
      co_return;
    }
    // The point named now: a delivery that waited for its box follows a later one to that one's point.
    const Vec2 point = spawnPoints[pointindex];
    // The point's y is the world's z. The boxes start one above the other, at 10, 11.2, 12.4 and
    // so on.
    box->Owner()->SetPosition({point.x, kDropHeight + kDropSpacing * static_cast<float>(i), point.y});
    ConfigureIfExactly<T>(*box, fill);
    // Set before the box is registered, so that a registered box already carries its queue entry.
    box->PrefSavingIndex = x;
    AddProductionBox(box);
  }
  // Reached only when no box failed. A count of 0 comes straight here.
  OrderSystem::Instance()->BoxIsAvailable(x);
}

// Makes a filled crate, sets it kPackingLift above `position` and registers it. When Make gives
// null, nothing is placed or registered.
template <class T, class Fill>
Task<T*> BoxManager::Pack(Kind kind, Vec3 position, Vec3 euler, Fill fill) {
  T* crate = co_await Make<T>(kind, fill);
  if (!crate) co_return nullptr;
  crate->Owner()->SetPose(position + kUp * kPackingLift, Euler(euler));
  AddProductionBox(crate);
  co_return crate;
}

// Here `counts` is the number of boxes, not of products in a box: SetBox gets the type alone.
void BoxManager::CreateBoxWithItem(ItemType type, int counts, int x) {
  StartAsync(Deliver<ProductBox>(Kind::Of(type), counts, x, [type](ProductBox& box) { box.SetBox(type); }));
}

void BoxManager::CreateBoxWithFurniture(int index, int quantity, int x) {
  const Furniture& furniture = ItemManager::Instance()->FindMeFurniture(index);
  // The lambda holds a copy of the record, so nothing hangs on the catalogue's reference while the
  // boxes are awaited.
  StartAsync(Deliver<RackBox>(Kind::Of(FurnitureType::Rack), quantity, x,
                              [furniture](RackBox& crate) { crate.SetBox(furniture); }));
}

void BoxManager::CreateBoxWithSpecialFurniture(int index, int quantity, int x) {
  const auto type = static_cast<ElectronicEquipmentType>(index);
  StartAsync(Deliver<ElectronicEquipmentsBox>(Kind::Of(type), quantity, x, [type](ElectronicEquipmentsBox& crate) {
    crate.SetBox(ItemManager::Instance()->FindeMeSpecialFurniture(type));
  }));
}

void BoxManager::CreateBoxWithCashCounter(CashCounterType cashCounterType, int quantity, int x) {
  StartAsync(Deliver<CashCounterBox>(Kind::Of(FurnitureType::CashCounter), quantity, x,
                                     [cashCounterType](CashCounterBox& crate) { crate.SetBox(cashCounterType); }));
}

void BoxManager::CreateMiscellaneousBoxWithItem(int counts, int x) {
  StartAsync(Deliver<BatteryBox>({OrderType::Battery}, counts, x, [](BatteryBox& box) {
    box.SetBox();
    // Deliver places the box before it fills it, so the hint gets the delivery point.
    TrolleyBatteryTutorial::Instance()->ShowPickHint(box.Owner(), Flat(box.Owner()->Position()));
  }));
}

// Registers the box but neither places it nor ties it to a queue entry. A box of another class
// than ProductBox is registered and returned unfilled, where Make would give null.
Task<Box*> BoxManager::CreateBoxWithItem(ItemType type, int /*index*/) {
  Box* box = co_await MakeBox(Kind::Of(type));
  if (!box) co_return nullptr;
  auto fill = [type](ProductBox& made) { made.SetBox(type); };
  ConfigureIfExactly<ProductBox>(*box, fill);
  AddProductionBox(box);
  co_return box;
}

Task<ProductBox*> BoxManager::CreateImmediateBox(ItemType type, int counts, bool isOpen) {
  // Captured by value, because the box may come after this function has returned. Here `counts`
  // goes into the one box.
  return Make<ProductBox>(Kind::Of(type), [=](ProductBox& box) { box.SetBox(type, counts, isOpen); });
}

Task<BatteryBox*> BoxManager::CreateImmediateBox(int counts, bool isOpen) {
  return Make<BatteryBox>({OrderType::Battery}, [=](BatteryBox& box) { box.SetBox(counts, isOpen); });
}

// Reads what it needs from the rack before the first wait, so the crate does not depend on the
// rack still being there later.
Task<RackBox*> BoxManager::PackRack(const Rack& rack, VariationType variation, Vec3 position, Vec3 euler) {
  return Pack<RackBox>(Kind::Of(FurnitureType::Rack), position, euler,
                       [variation, type = rack.rackType, design = rack.design](RackBox& crate) {
                         crate.SetBox(variation, type, design);
                       });
}

Task<RackBox*> BoxManager::CreateAndReturnImmediateBox(Rack* rack, Vec3 startRackPos, Vec3 startRackRot) {
  return PackRack(*rack, rack->variationType, startRackPos, startRackRot);
}

Task<ElectronicEquipmentsBox*> BoxManager::CreateAndReturnImmediateBox(ElectronicEquipmentType type, Vec3 startRackPos,
                                                                       Vec3 startRackRot) {
  return Pack<ElectronicEquipmentsBox>(Kind::Of(type), startRackPos, startRackRot,
                                       [type](ElectronicEquipmentsBox& crate) { crate.SetBox(type); });
}

Task<CashCounterBox*> BoxManager::CreateAndReturnImmediateBox(CashCounterType type, Vec3 startRackPos,
                                                              Vec3 startRackRot) {
  return Pack<CashCounterBox>(Kind::Of(FurnitureType::CashCounter), startRackPos, startRackRot,
                              [type](CashCounterBox& crate) { crate.SetBox(type); });
}

void BoxManager::CreateImmediateBox(Rack* rack, Vec3 startRackPos, Vec3 startRackRot) {
  // A storage rack is packed as Single whatever its own variation; other racks keep theirs.
  const VariationType variation = rack->rackType == RackType::Storage ? VariationType::Single : rack->variationType;
  StartAsync(Discard(PackRack(*rack, variation, startRackPos, startRackRot)));
}

void BoxManager::CreateImmediateBox(CashCounterType type, Vec3 startRackPos, Vec3 startRackRot) {
  StartAsync(Discard(CreateAndReturnImmediateBox(type, startRackPos, startRackRot)));
}

void BoxManager::BulkBoxes() { StartAsync(MakeBulkBoxes()); }

Routine BoxManager::MakeBulkBoxes() {
  // Runs through types 1 to 34 and starts over: i = 33 gives 34, i = 34 gives 1 again. Each box is
  // awaited before the next is asked for.
  for (int i = 0; i < kBulkBoxes; ++i) co_await CreateBoxWithItem(static_cast<ItemType>(i % kBulkProducts + 1), i);
}

}  // namespace Tillory::Quornfield

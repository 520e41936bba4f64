/*
 * Builds a furnished shop by calling the game's managers directly instead of playing up to it.
 * StageFullStore runs the whole path: StageBigShop sets the level, buys the rooms and places the
 * racks of kRows, and then prices, goods, loose boxes and a crowd follow. Stocking walks the
 * allRacks list that StageRack extends, so racks have to be registered before StageStock or
 * FillStorage runs. StageRack, StageBox and StageStock use manager singletons without waiting for
 * them, so a caller that uses them alone must start the game first.
 */
#include "playtest/staging_store.h"

#include <map>

#include "core/item_manager.h"
#include "customers/ai_manager.h"
#include "customers/customer_manager.h"
#include "playtest/driver.h"
#include "playtest/starting.h"
#include "playtest/targets.h"
#include "playtest/walking.h"
#include "store/box_manager.h"
#include "store/gate.h"
#include "store/product_box.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/rack_storage.h"
#include "store/shelf_product.h"
#include "store/shelf_storage.h"
#include "store/shop_manager.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {

using enum RackType;
using enum VariationType;
using enum DesignType;

constexpr int kLevel = 50;
constexpr int kBoxes = 100;
constexpr int kPeople = 20;
constexpr float kWallsSinkSeconds = 4.2f;
constexpr float kCrowdSeconds = 20;
constexpr Vec3 kViewPoint{1.7f, 0, 7.7f};
constexpr Vec2 kViewAngles{-42, 6};

// A line of equal racks: rack i stands at first + i * step, and a count of 1 leaves step unused.
struct Row {
  RackType type;
  VariationType variation;
  DesignType design;
  Vec3 first;
  float yaw;
  int count = 1;
  Vec3 step{};
};

// The first entry puts four fridges at x = -13.6, -12.04, -10.48 and -8.92, all at z = 24.6. The
// counts add up to 40 pieces, and a composite piece registers more than one rack.
constexpr Row kRows[] = {
    {Fridge, Single, Default, {-13.6f, 0, 24.6f}, 0, 4, {1.56f, 0, 0}},
    {Fridge, DisplaySingle, Default, {-6.4f, 0, 24.6f}, 0, 4, {1.56f, 0, 0}},
    {Fridge, Double, Default, {1.6f, 0, 24.6f}, 0},
    {DryRack, Single, Wood, {-15.5f, 0, 10}, 270, 4, {0, 0, 1.54f}},
    {DryRack, Single, Steel, {-15.5f, 0, 17.5f}, 270, 4, {0, 0, 1.54f}},
    {DryRack, Double, Default, {-11.5f, 0, 21.3f}, 0, 3, {1.54f, 0, 0}},
    {DryRack, Round, Wood, {-3.5f, 0, 21}, 0},
    {Freezer, Single, Default, {-11.5f, 0, 17.8f}, 0, 2, {2.3f, 0, 0}},
    {Freezer, Double, Steel, {-4.6f, 0, 17.4f}, 0},
    {Deli, Single, Default, {3.5f, 0, 20.6f}, 90, 2, {0, 0, 1.56f}},
    {Deli, Single, Default, {-11.9f, 0, 14.6f}, 0, 3, {1.56f, 0, 0}},
    {VegetableRack, Round, Wood, {-11, 0, 11.2f}, 0},
    {VegetableRack, Double, Plastic, {-6.6f, 0, 11.2f}, 0},
    {VegetableRack, Single, Default, {-13.6f, 0, 7.6f}, 180, 6, {1.52f, 0, 0}},
    {VegetableRack, Single, Plastic, {0.8f, 0, 14.5f}, 0},
    {Storage, Single, Default, {6.5f, 0, 24.6f}, 0, 2, {1.9f, 0, 0}},
};

// Writes through a pointer into the caller's frame, so it must finish or be stopped before that
// frame is gone.
template <class T>
Routine Keep(Task<T*> task, T** result) {
  *result = co_await task;
}

// Templates are in memory, so making something from one never has to wait.
template <class T>
T* AtOnce(Task<T*> task) {
  T* result = nullptr;
  // The task has to complete within StartAsync. Stop ends a routine that is still waiting, so it
  // cannot write to the local result later, and the null left behind is reported below.
  RackManager::Instance()->StartAsync(Keep(std::move(task), &result)).Stop();
  if (!result) Fail("it could not be made");
  return result;
}

void BuyEveryRoom(Driver& driver) {
  ItemManager& items = *ItemManager::Instance();
  for (int i = 0; i < std::ssize(items.shop->shop.expansions); ++i) items.PurchaseExpension(i);
  for (int i = 0; i < std::ssize(items.shop->shop.storage); ++i) items.PurchaseStorageExpension(i);
  for (int i = 0; i < std::ssize(items.shop->shop.cashCounter); ++i) items.PurchaseCashCounterUpgrade(i);
  ShopManager::Instance()->ExpandShop();
  ShopManager::Instance()->ExpandStorageRoom();
  ShopManager::Instance()->UpdateCashCounter();
  // The purchases are applied by now, but the walls take this long to sink, and racks are placed
  // next.
  driver.Wait(kWallsSinkSeconds);
}

// Most wait in the yard; a few stand where they are being unpacked.
void ScatterBoxes() {
  constexpr int kIndoors = 10, kAcross = 10;
  for (int i = 0; i < kBoxes; ++i) {
    // Indoors there are three to a row: box 4 has column 1 and row 1, so it stands at x = -6.6, z
    // = 14.1. The yard has ten to a row and uses the same i, so box 10 opens row 1 at z = 9.1 and
    // row 0 stays empty.
    const Vec3 indoors{-7.2f + 0.6f * (i % 3), 0.15f, 13.6f + 0.5f * (i / 3)};
    const Vec3 yard{7.5f + 0.62f * (i % kAcross), 0.15f, 8.5f + 0.6f * (i / kAcross)};
    // Cycles through the item types but skips the value 0: with 5 enumerators, i = 0 to 4 gives 1,
    // 2, 3, 4, 1.
    StageBox(static_cast<ItemType>(i % (EnumCount<ItemType>() - 1) + 1), i < kIndoors ? indoors : yard);
  }
}

void FillStorage() {
  constexpr int kBoxesToAShelf = 3;
  int turn = 0;
  for (const auto& rack : RackManager::Instance()->allRacks) {
    for (ShelfStorage* shelf : rack->Owner()->GetAllInChildren<ShelfStorage>()) {
      // Each storage shelf takes the next product of the catalogue. The turn does not wrap, so
      // there must be at least as many products as storage shelves.
      const Item& item = ProductCatalogue().items.at(turn++);
      shelf->StartAsync(shelf->SetData(item.itemType, std::vector<int>(kBoxesToAShelf, item.unitCount)));
    }
  }
}

void GatherCrowd(Driver& driver) {
  CustomerManager& customers = *CustomerManager::Instance();
  // Asks for a customer only while the shop is short of kPeople, and tells whether the crowd is
  // complete.
  const auto topUp = [&customers] {
    if (std::ssize(customers.ActiveCustomers()) < kPeople) customers.SpawnIfNeeded();
    return std::ssize(customers.ActiveCustomers()) >= kPeople;
  };
  ShopManager::Instance()->shopGate->ShopOpenClose(true, true);
  // Runs its full 40 steps of half a second even when the crowd is complete early, which gives
  // people time to spread out. Only a crowd that is still short then gets up to 20 seconds more.
  for (float waited = 0; waited < kCrowdSeconds; waited += 0.5f) {
    topUp();
    driver.Wait(0.5f);
  }
  driver.WaitUntil("a crowd", kCrowdSeconds, topUp);
}

void PriceEverything() {
  ItemManager& catalogue = *ItemManager::Instance();
  for (const Item& item : catalogue.product->items) catalogue.ChangeItemPrice(item.itemType, item.marketPrice);
}
}  // namespace

Rack* StageRack(RackType type, VariationType variation, DesignType design, Vec3 position, float yaw) {
  RackManager& racks = *RackManager::Instance();
  // Storage racks are made without a design. The cast gives both arms of the conditional the type
  // Rack*.
  Rack* rack = type == Storage ? static_cast<Rack*>(AtOnce(racks.CreateRack(type, variation)))
                               : AtOnce(racks.CreateRack(type, variation, design));
  rack->mainTransform->SetPose(position, Euler(0, yaw, 0));
  // A composite rack has several Rack components under one transform. Each is registered by
  // itself, because stocking and counting go by allRacks.
  for (Rack* side : rack->mainTransform->GetAllInChildren<Rack>()) racks.allRacks.emplace_back(side);
  return rack;
}

ProductBox* StageBox(ItemType type, Vec3 position) {
  Box* box = AtOnce(BoxManager::Instance()->CreateBoxWithItem(type, 0));
  box->Owner()->SetPosition(position);
  return dynamic_cast<ProductBox*>(box);
}

void StageStock() {
  std::map<RackType, std::vector<const Item*>> ranges;
  for (const Item& item : ProductCatalogue().items) ranges[item.rackType].push_back(&item);
  for (const auto& rack : RackManager::Instance()->allRacks) {
    const auto* sales = rack.As<RackProduction>();
    if (!sales) continue;
    // A reference, so the rotation carries on from one rack to the next of the same type. The
    // lookup throws when the catalogue has no product for a rack type.
    std::vector<const Item*>& range = ranges.at(sales->rackType);
    for (const auto& shelf : sales->shelves) {
      if (!shelf->HaveItems()) shelf->SetData(range.front()->unitCount, range.front()->itemType);
      // Turns even when the shelf was already full. With products A, B, C and a filled second
      // shelf, the first gets A and the third gets C.
      std::ranges::rotate(range, range.begin() + 1);
    }
  }
}

void StageBigShop(Driver& driver) {
  StageLevel(driver, kLevel);
  BuyEveryRoom(driver);
  for (const Row& row : kRows) {
    for (int i = 0; i < row.count; ++i) {
      StageRack(row.type, row.variation, row.design, row.first + row.step * static_cast<float>(i), row.yaw);
    }
  }
  // Comes after the last rack is placed, so that the scan takes in all of them.
  AI_Manager::Instance()->ScanPath();
}

void StageFullStore(Driver& driver) {
  StageBigShop(driver);
  Player()->SetPosition(kViewPoint);
  FaceDirection(driver, kViewAngles.x, kViewAngles.y);
  PriceEverything();
  StageStock();
  FillStorage();
  ScatterBoxes();
  GatherCrowd(driver);
}

}  // namespace Tillory::Playtest

/*
 * Takes a customer round the racks, from deciding how many units to buy to heading for the cash
 * counter or out. MoveToNextRack picks a target, ExploreCurrentRack reserves units there,
 * PickCurrentRackItem moves them shelf by shelf into purchasedItems, and FinishRack goes on or
 * checks out. The `shopping` state carries the tour between these steps. ExploreCurrentRack counts
 * the customer onto the rack and FinishRack counts it off, so each successful exploration has to
 * end there.
 */
#include "customers/customer.h"

#include <algorithm>
#include <set>

#include "core/extensions.h"
#include "core/item_manager.h"
#include "customers/cash_counter_manager.h"
#include "customers/customer_manager.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {
constexpr int kTutorialUnits = 4;
constexpr int kLastStoreRound = 2;
// How far from its stand point, or a stand point from the walk graph, still counts as being there.
constexpr float kStandReach = 1;

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int KindsOnSale(const std::vector<Ref<RackProduction>>& racks) {
  std::set<ItemType> kinds;
  for (const RackProduction* rack : racks) {
    if (!rack) continue;
    for (const ShelfProduct* shelf : rack->shelves) {
      if (shelf->HaveItems()) kinds.insert(shelf->itemType);
    }
  }
  return static_cast<int>(kinds.size());
}

// Asks at most once for each standing point. When none tried lies near the walk graph it hands
// back one more, unchecked, so that the walk still has a target.
Object* WalkableStandPoint(RackProduction* rack) {
  for (int tried = 0; tried < rack->StandingPointsCount(); ++tried) {
    Object* point = rack->GetStandPoint();
    if (Nav::NearestPoint(point->Position(), kStandReach)) return point;
  }
  return rack->GetStandPoint();
}

// The display test comes first, so it also wins over a freezer. With five pick types, Level3
// blends at 2 / 4 = 0.5 and Freezer at 4 / 4 = 1; on other racks shelf 1 gives 1 / 4 = 0.25, and
// an index past 4 stays at 1.
float PickBlend(const Rack* rack, int shelfIndex) {
  if (rack->variationType == VariationType::DisplaySingle || rack->variationType == VariationType::DisplayDouble) {
    return BlendValue(ShelfPickType::Level3);
  }
  if (rack->rackType == RackType::Freezer) return BlendValue(ShelfPickType::Freezer);
  return BlendValue(shelfIndex, EnumCount<ShelfPickType>());
}
}  // namespace

void Customer::InitiatePurchasingDecision() {
  Extensions::Shuffle(shopping._availableRacks);
  // Counts kinds, not units: three kinds on sale and a limit of 10 give min(3 + 1, 10) = 4.
  const int most =
      std::min(KindsOnSale(shopping._availableRacks) + 1, CashCounterManager::Instance()->MaxItemsPurchasingLimit());
  shopping._itemCountToBuy =
      CustomerManager::Instance()->PickConstantItemCount ? kTutorialUnits : Random::Range(1, most + 1);
}

// Reserved units count like picked ones, so the total stays the same while PickCurrentRackItem
// moves them from one list to the other.
bool Customer::ItemsCompleted() const {
  return std::ssize(purchasedItems) + std::ssize(shopping._currentRackExploredItems) >= shopping._itemCountToBuy;
}

std::vector<PurchasedItem> Customer::UnitsTaken() const {
  std::vector<PurchasedItem> units = purchasedItems;
  // Reserved units have already left their shelf, so they belong to the customer even before the
  // hand reaches them.
  for (const ExploredRackItem& unit : shopping._currentRackExploredItems) {
    units.push_back({unit.itemType, unit.price, unit.itemTrans});
  }
  return units;
}

// False when the last round is over.
bool Customer::BeginNextRoundIfDue() {
  if (shopping._visitedRacks < std::ssize(shopping._availableRacks)) return true;
  if (shopping._storeRound >= kLastStoreRound) return false;
  // A new round walks the same list from the front. Kinds already in _itemTypesPurchased stay
  // barred, so it can only add other kinds.
  ++shopping._storeRound;
  shopping._visitedRacks = 0;
  return true;
}

void Customer::MoveToNextRack() {
  // Mends a crash: a customer let in at once hears no rack deletions, so its list can keep a sold rack.
  std::erase_if(shopping._availableRacks, [](const auto& rack) { return !rack; });
  if (shopping._availableRacks.empty()) return CheckOut();
  if (!shopping._isInShop) return;
  if (!BeginNextRoundIfDue()) return CheckOut();

  SetCanMove(true);
  SwitchToAnimation(CustomerAnimationType::Walk);
  currentState = CustomerState::GoingToVisitRack;
  // The index is in range: the list isn't empty here, and BeginNextRoundIfDue leaves _visitedRacks
  // below its size.
  shopping._currentRack = shopping._availableRacks[shopping._visitedRacks++];
  SetCurrentDestinationTarget(WalkableStandPoint(shopping._currentRack));
}

void Customer::ExploreCurrentRack() {
  RackProduction* rack = shopping._currentRack;
  // The rack may have been sold, emptied or picked up during the walk. Leaving here must come
  // before the count goes up, since this way out skips the decrement in FinishRack.
  if (!rack || !rack->HasItems() || rack->isInPlacingMode || CurrentDistFromDestination() > kStandReach) {
    return MoveToNextRack();
  }
  ++rack->customersOnRack;
  // A copy, so that the shuffle leaves the rack's own shelf order alone.
  auto shelves = rack->shelves;
  for (ShelfProduct* shelf : Extensions::Shuffle(shelves)) {
    // Each kind is taken from one shelf only: if two shelves hold the same kind, the second is
    // passed over.
    if (!shelf->HaveItems() || Contains(shopping._itemTypesPurchased, shelf->itemType)) continue;
    ReserveFrom(shelf);
    if (ItemsCompleted()) break;
  }
  Extensions::Shuffle(shopping._currentRackExploredItems);
  PickCurrentRackItem();
}

// The units leave the shelf's count at once, so that nobody else takes them.
void Customer::ReserveFrom(ShelfProduct* shelf) {
  const CustomerManager* manager = CustomerManager::Instance();
  const ItemType kind = shelf->itemType;
  shopping._itemTypesPurchased.push_back(kind);
  // At least one unit is wanted, even if the drawn set size is 0.
  const int wanted = manager->PickConstantItemCount
                         ? kTutorialUnits
                         : std::max(1, Extensions::GetRandomElement(manager->sameItemSetsWithProb));
  const float price = ItemManager::Instance()->FindMeItemSalePrice(kind);
  // Checked again after each unit. With 3 to buy, 1 already held and 4 wanted here, it stops after
  // 2.
  for (int taken = 0; taken < wanted && shelf->HaveItems() && !ItemsCompleted(); ++taken) {
    shopping._currentRackExploredItems.push_back({shelf->GetIndex(), shelf->GetItem(), price, kind});
  }
}

// One reach takes all that is reserved on one shelf.
void Customer::PickCurrentRackItem() {
  shopping._pickingAnItem = true;
  auto& reserved = shopping._currentRackExploredItems;
  // Reached when the last shelf is done, and also when nothing on the rack was worth reserving.
  if (reserved.empty()) return FinishRack();

  // Copied, because the erase below shifts the elements while it still compares against this
  // index.
  const int shelfIndex = reserved.front().shelfIndex;
  for (const ExploredRackItem& unit : reserved) {
    if (unit.shelfIndex != shelfIndex) continue;
    shopping._currentPickingItems.push_back(unit.itemTrans);
    purchasedItems.push_back({unit.itemType, unit.price, unit.itemTrans});
  }
  std::erase_if(reserved, [&](const ExploredRackItem& unit) { return unit.shelfIndex == shelfIndex; });

  SwitchToAnimation(CustomerAnimationType::Idle);
  _animator->SetFloat("PickType", PickBlend(shopping._currentRack, shelfIndex));
  SwitchToAnimation(CustomerAnimationType::Pick);
}

void Customer::FinishRack() {
  --shopping._currentRack->customersOnRack;
  // Counts the rack whether or not anything was taken. With a maximum of 3, the call that brings
  // the count to 3 ends the tour.
  const bool mayGoOn = ++shopping._idleExploredRacks < CustomerManager::Instance()->maxIdleExploringRacks;
  if (mayGoOn && !ItemsCompleted()) return MoveToNextRack();
  CheckOut();
}

void Customer::CheckOut() {
  // With nothing in hand there is nothing to pay for, so the queue is skipped.
  if (purchasedItems.empty()) return LeaveTheShop();
  currentState = CustomerState::GoingToCashCounter;
  TakeNextDecision();
}

void Customer::OnRackDeleted() {
  // Mends a customer on its way out being sent back to the racks, outside the shop's list of those inside.
  if (currentState == CustomerState::LeavingShop || currentState == CustomerState::GoingToEndingPoint) return;
  shopping._availableRacks = RackManager::Instance()->availableRacks;
  // Mends a customer walking off mid-pick from a rack it emptied, which left that rack locked against lifting.
  if (currentState == CustomerState::VisitingRack) return;
  // Only a customer whose own rack is missing from the new list changes course.
  if (!Contains(shopping._availableRacks, shopping._currentRack.Get())) MoveToNextRack();
}

}  // namespace Tillory::Quornfield

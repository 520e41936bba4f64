/*
 * Keeps its own books beside the game's and compares the two. The constructor records the opening
 * state, and `Watch` then has to run each frame, because deliveries, departures and changes of day
 * are noticed by comparison with the call before. `ExpectBooksBalance` sets the totals gathered
 * that way against the goods in the shop and the player's cash.
 */
#include "customers/auditor.h"

#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/prefs.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "playtest/stocking.h"
#include "store/box_manager.h"
#include "store/product_box.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kLongestStandstill = 20;
constexpr float kBodyCore = 0.08f;

// In these states a customer may wait for as long as it takes; in others, standing still too long
// is a failure.
bool MayStand(CustomerState state) {
  using enum CustomerState;
  return state == GoingToQueuePoint || state == BeingProcessed;
}

bool IsInsideSomething(Vec3 feet) {
  using namespace Layers;
  // The small sphere sits 0.4 above the feet, clear of the ground, so brushing against a shelf is
  // no failure. Boxes don't count.
  const auto solids = Physics::OverlapSphere(
      feet + kUp * 0.4f, kBodyCore, LayerMask::Of({kDefault, kResting, kObstacle, kWall, kFixture}), Triggers::Ignore);
  return std::ranges::any_of(solids, [](const Collider* solid) { return !solid->Owner()->GetInParent<Box>(); });
}

std::vector<ProductBox*> LooseBoxes() {
  std::vector<ProductBox*> boxes;
  for (const auto& box : BoxManager::Instance()->boxesWeHave) {
    if (auto* goods = box.As<ProductBox>()) boxes.push_back(goods);
  }
  return boxes;
}

// Income first, spending second.
glm::dvec2 DayFigures() {
  return {Prefs::InDayCustomerIncome(), Prefs::ProductPurchased() + Prefs::NonProductPurchased()};
}
}  // namespace

int UnitsInShop() {
  size_t units = 0;
  for (const ShelfProduct* shelf : Playtest::SalesShelves()) units += shelf->ItemCount();
  for (const ProductBox* box : LooseBoxes()) units += box->ItemsCount();
  for (const Customer* customer : CustomerManager::Instance()->CustomersInShop())
    units += customer->UnitsTaken().size();
  return static_cast<int>(units);
}

Auditor::Auditor()
    : unitsReceived(UnitsInShop()), openingCash(Prefs::UserCash()), day(Prefs::DayCount()), closedDays(-DayFigures()) {
  // The goods in these boxes are already part of `unitsReceived`.
  for (ProductBox* box : LooseBoxes()) boxesSeen.emplace_back(box);
  NoteLedger();
}

void Auditor::Watch() {
  NoteDeliveries();
  for (const Customer* customer : CustomerManager::Instance()->ActiveCustomers()) NoteCustomer(*customer);
  NoteLedger();
}

void Auditor::NoteDeliveries() {
  for (ProductBox* box : LooseBoxes()) {
    if (std::ranges::count(boxesSeen, box, &Ref<ProductBox>::Get) > 0) continue;
    boxesSeen.emplace_back(box);
    unitsReceived += box->ItemsCount();
  }
}

void Auditor::NoteCustomer(const Customer& customer) {
  const Sighting now{customer.currentState, customer.Owner()->Position(), Time::Now()};
  // At first sight `last` equals `now`, so none of the checks below applies.
  Sighting& last = sightings.try_emplace(&customer, now).first->second;
  const auto describe = [&] {
    return fmt::format("{} at ({:.2f}, {:.2f})", EnumName(now.state), now.place.x, now.place.z);
  };
  if (now.state == CustomerState::LeavingShop && last.state != now.state) {
    // Needs the previous state, so it comes before `last` is overwritten below. Leaving from any
    // state but `BeingProcessed` means the goods were not paid for.
    const bool paid = last.state == CustomerState::BeingProcessed;
    customersServed += paid ? 1 : 0;
    (paid ? unitsSold : unitsCarriedOff) += static_cast<int>(customer.purchasedItems.size());
    for (const PurchasedItem& unit : customer.purchasedItems) takings += paid ? unit.price : 0;
  }
  // Distance is measured from the stored place, so slow creeping counts as movement once it adds
  // up to 0.2.
  if (now.state != last.state || glm::distance(now.place, last.place) > 0.2f) {
    last = now;
    EXPECT_FALSE(IsInsideSomething(now.place)) << "walks through furniture: " << describe();
  } else if (!MayStand(now.state) && now.since - last.since > kLongestStandstill) {
    // Starts the clock again, so a stuck customer is reported once in 20 seconds and not in each
    // frame.
    last = now;
    ADD_FAILURE() << "is stuck: " << describe();
  }
}

void Auditor::NoteLedger() {
  // When the day changes, `today` still holds the figures of the frame before, the last ones seen
  // of the old day.
  if (std::exchange(day, Prefs::DayCount()) != Prefs::DayCount()) closedDays += today;
  today = DayFigures();
}

void Auditor::ExpectBooksBalance() const {
  EXPECT_EQ(unitsReceived, UnitsInShop() + unitsSold + unitsCarriedOff);
  const glm::dvec2 total = closedDays + today;
  EXPECT_NEAR(total[0], takings, 0.005);
  EXPECT_NEAR(Prefs::UserCash() - openingCash, total[0] - total[1] + otherIncome, 0.005);
}

}  // namespace Tillory::Quornfield

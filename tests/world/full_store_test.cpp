// The busiest shop the game can hold, as the full-store benchmark draws it: what it holds, and its draw calls.
#include <gmock/gmock.h>

#include <set>

#include "core/catalogue.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "engine/nav/nav_agent.h"
#include "playtest/measure.h"
#include "playtest/staging_store.h"
#include "playtest/stock.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/shelf_product.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

// The limit is inclusive: 150 draw calls pass and 151 fail.
constexpr int kMostDrawCalls = 150;

using FullStoreTest = GameTest;

TEST_F(FullStoreTest, EveryKindOnTheShelvesABoxesAndACrowdInAFewDrawCalls) {
  Playtest::StageFullStore(driver);

  // A set counts a product once however many shelves hold it, so its size can be compared with the
  // catalogue's.
  std::set<ItemType> kinds;
  for (const RackProduction* rack : RackManager::Instance()->GetNonEmptyRacks()) {
    for (const auto& shelf : rack->shelves) {
      if (shelf->HaveItems()) kinds.insert(shelf->itemType);
    }
  }
  EXPECT_GE(Playtest::CountShelfItems(), 3000);
  EXPECT_EQ(kinds.size(), ProductCatalogue().items.size());
  EXPECT_GE(Playtest::LooseBoxes().size(), 100u);

  // Counts the active customers moving faster than 0.1 at the moment of the call. One without a
  // NavAgent counts as standing still.
  const auto walking = [] {
    return std::ranges::count_if(CustomerManager::Instance()->ActiveCustomers(), [](const auto& customer) {
      const auto* legs = customer->Owner()->template Get<NavAgent>();
      return legs && glm::length(legs->Velocity()) > 0.1f;
    });
  };
  EXPECT_GE(walking(), 20);

  // The checks above give this figure its meaning, since a half-empty shop could keep within the
  // limit and prove nothing.
  EXPECT_LE(Playtest::Measure(driver, 10).drawCalls, kMostDrawCalls);
}

}  // namespace
}  // namespace Tillory::Quornfield

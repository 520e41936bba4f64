/*
 * Checks what a premium price costs in energy, first as plain arithmetic and then through the
 * panel, where the price is set with buttons or slider and paid for on confirming.
 */
#include "core/item_manager.h"
#include "engine/ui/slider.h"
#include "hub/hub_test.h"

namespace Tillory::Quornfield {
namespace {

TEST(PremiumPrice, CostsTheRiseInTierWithTheMarkUpInSinglePrecision) {
  struct Case {
    float price, saved, market;
    int energy;
  };
  // A higher saved price is credited: 12.6 on a market price of 10 costs 6, but 4 once 12, worth
  // 2, is saved. 11 on 10 costs 1 while 2.2 on 2, also ten percent up, costs 2, as the float
  // nearest 2.2 lies just above it.
  for (const Case& each :
       {Case{10, 0, 10, 0}, Case{10.01f, 0, 10, 1}, Case{11, 0, 10, 1}, Case{12, 0, 10, 2}, Case{12.5f, 0, 10, 4},
        Case{12.6f, 0, 10, 6}, Case{12.6f, 12, 10, 4}, Case{11, 13, 10, 0}, Case{2.2f, 0, 2, 2}, Case{2.4f, 0, 2, 4}}) {
    EXPECT_EQ(UIManager::CalculateEnegy(each.price, each.saved, each.market), each.energy) << each.price;
  }
  // 0.125 is exact in binary, a true tie between 0.12 and 0.13, and it must go down.
  EXPECT_FLOAT_EQ(UIManager::getRoundTo2Decimal(0.125f), 0.12f);
}

class PricePanel : public HubTest {
 protected:
  void Open() {
    Hub().ShowPriceChangePanel(ItemType::Apple);
    driver.Wait(0.5f);
  }
  static const Item& Apple() { return ItemManager::Instance()->FindMeItem(ItemType::Apple); }
};

TEST_F(PricePanel, ATapTakesAWholeStepAndAHoldStopsAtTheTop) {
  Play("stage level 1");
  Open();
  Play("text-fits\ntap PricePlus\ntap PricePlus\ntap PriceMinus\ntap PriceConfirm\nwait 0.5");
  EXPECT_NEAR(Apple().salePrice, Apple().unitPrice + 0.11f, 0.001);
  EXPECT_EQ(sent->count("transactionSink"), 0);

  Open();
  Play("remember energy\nhold PricePlus 6\ntap PriceConfirm\nexpect energy == $energy-6");
  EXPECT_NEAR(Apple().salePrice, Apple().marketPrice * 1.3f, 0.006);
  EXPECT_THAT(Sent("transactionSink", "itemName"), testing::ElementsAre("Apple_PremiumPrice"));
}

TEST_F(PricePanel, APremiumThatCannotBePaidChangesNothing) {
  Play("stage level 1");
  // One less than the 6 that the top of the slider costs.
  Prefs::SetUserEnergy(5);
  Open();
  Hub().price.slider->SetValue(Hub().price.slider->MaxValue());
  Play(
      "tap PriceConfirm\nsees Not enough energy\nexpect energy == 5\nbot clear-ads\ntap PricePanelClose\ntouchable "
      "ActionButton");
  EXPECT_EQ(Apple().salePrice, 0);
}

}  // namespace
}  // namespace Tillory::Quornfield

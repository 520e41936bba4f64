/*
 * Plays through the shop screen by script: filling the cart, buying licences, expansions and
 * services, and being refused. Open stages a level and a page, and the cases then read the cart,
 * the stored totals, the navigation or the layout. The last ones look at where things lie on the
 * screen.
 */
#include <gmock/gmock.h>

#include "core/catalogue.h"
#include "core/prefs.h"
#include "engine/input/input_feed.h"
#include "engine/nav/nav.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hub/hud_panel_manager.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ab_test_data.h"
#include "player/interaction_system.h"
#include "store/cart_system.h"
#include "support/game_test.h"
#include "world/floor_plan.h"

namespace Tillory::Quornfield {
namespace {

class ShopPanelTest : public GameTest {
 protected:
  void Open(int level, std::string_view page) {
    Play(fmt::format("stage level {}\ntap ShopButton\ntap {}Button", level, page));
  }
  static std::vector<int> CartQuantities() {
    std::vector<int> quantities;
    for (const OrderItem& line : CartSystem::Instance()->OrdersInCart()) quantities.push_back(line.quantity);
    return quantities;
  }
};

TEST_F(ShopPanelTest, CartLinesMergeUpToTenAndKeepTheirViews) {
  Open(1, "Goods");
  // Six taps take the row from 1 to 7, so adding it twice asks for 14 and the line stops at ten.
  for (int i = 0; i < 6; ++i) driver.Tap("AppleRow/Plus");
  Play("tap AppleRow/AddToCart\ntap AppleRow/AddToCart\ntap OrangeRow/AddToCart");
  Play("tap FurnitureTab\ntap Furniture1Row/AddToCart\ntap CartLine#1/Plus");
  EXPECT_THAT(CartQuantities(), testing::ElementsAre(10, 1, 1));
  // Minus takes the orange line from 1 to nothing and it goes, so the same CartLine#2 is then the
  // furniture, which Plus raises to 2.
  Play("tap CartLine#2/Minus\ntap CartLine#2/Plus");
  EXPECT_THAT(CartQuantities(), testing::ElementsAre(10, 2));

  Play("tap CartBuy");
  // Ten of the line, with twelve units in each.
  EXPECT_FLOAT_EQ(Prefs::ProductPurchased(), 10 * 12 * ProductCatalogue().items[0].unitPrice);
  EXPECT_FLOAT_EQ(Prefs::NonProductPurchased(), 2 * ShopCatalogue().shop.furnitures[1].unitPrice);
  EXPECT_THAT(CartQuantities(), testing::IsEmpty());
}

TEST_F(ShopPanelTest, NoFurnitureFilterShowsWhatNeedsAService) {
  const auto shown = [] {
    return std::ranges::count_if(CartSystem::Instance()->shopFurnitureContainer,
                                 [](const ShopItem& row) { return row.root->ActiveSelf(); });
  };
  Open(6, "Goods");
  // The count before a service is bought, with the rows that need one hidden; FilterAll must
  // return to it, not to the whole catalogue.
  const auto plain = shown();
  Play("tap FurnitureTab\ntap Filter\nwait 0.3\ntap FilterDryRack\nwait 0.3");
  EXPECT_EQ(shown(), 2);
  Play("tap Filter\nwait 0.3\ntap FilterAll");
  EXPECT_EQ(shown(), plain);
  Play("tap ServicesButton\ntap StorageService/Buy\ntap RackVariationService/Buy");
  EXPECT_EQ(shown(), std::ssize(ShopCatalogue().shop.furnitures));
}

TEST_F(ShopPanelTest, ARefusalChargesNothing) {
  Open(7, "Growth");
  ABTestData::SetValue(ABTestType::OutOfResourcePanel, 0);
  // Expansion2 is tried while Expansion1 is still unbought, which brings the text on the next
  // line.
  Play("remember cash\ntap License1/Buy\ntap License7/Buy\ntap ExpansionTab\ntap Expansion2/Buy\nexpect cash == $cash");
  Play("sees Buy the one before first");

  Prefs::SetUserCash(5);
  Prefs::SetUserEnergy(5);
  Play("tap Expansion1/Buy\nwait 0.5\nsees enough cash\ntap GoodsButton\ntap AppleRow/AddToCart\ntap CartBuy");
  Play("tap ServicesButton\ntap StorageService/Buy\ntap OrderBattery\nwait 0.5\nsees enough energy");
  Play(
      "untouchable DiscardBoxes\nsees Expand your shop first\nexpect cash == 5\nexpect energy == 5\nexpect orders == "
      "0");
  EXPECT_THAT(CartQuantities(), testing::ElementsAre(1));
}

TEST_F(ShopPanelTest, CustomersCanReachASectionHoweverLateTheScreenCloses) {
  const Vec3 section = FloorPlan::kShopExpansions[0].Center(0);
  // A path to a place that cannot be reached still ends somewhere, so what counts is whether its
  // last point lies within 1 of the section.
  const auto reachable = [&] {
    return glm::distance(Nav::FindPath(FloorPlan::kInsideDoorPoint, section).back(), section) < 1;
  };
  Open(1, "Growth");
  // Even after a wait of 10 the way stays shut while the screen is open; closing it is what opens
  // the section.
  Play("tap ExpansionTab\ntap Expansion1/Buy\nwait 10");
  EXPECT_FALSE(reachable());
  Play("tap StoreClose\nwait 5");
  EXPECT_TRUE(reachable());
}

TEST_F(ShopPanelTest, ServicesAreExplainedOneAtATimeOnceTheScreenCloses) {
  Open(8, "Services");
  Play("tap TrolleyService/Buy\ntap StorageService/Buy\nuntouchable GotIt\ntap StoreClose");
  // Storage is explained first though the trolley was bought first, so the order is not that of
  // buying.
  Play("tap ExplainStorage/GotIt\ntap ExplainTrolley/GotIt\nuntouchable GotIt");
  // The bought storage service still opens its tab after a restart, while the counter's service
  // was not bought.
  Play(
      "restart\nbot start\ntap ShopButton\ntap GrowthButton\ntouchable StorageExpansionTab\nuntouchable "
      "CounterUpgradeTab");
}

TEST_F(ShopPanelTest, MoreOffersUndoAForcedOpeningOfThePricePanel) {
  Play("stage level 1");
  InteractionSystem::Instance()->isForceOpen = true;
  UIManager::Instance()->ShowPriceChangePanel(ItemType::Apple);
  ShopPanelManager::Instance()->ShowMoreOffer(0.6f);
  Play("touchable FreeCash 1");
  EXPECT_FALSE(InteractionSystem::Instance()->isForceOpen);
}

TEST_F(ShopPanelTest, EveryPageFitsAtEverySize) {
  Open(30, "Growth");
  // These purchases make the later tabs reachable. In the list below a tab needs the page whose
  // button is named before it.
  Play("tap ExpansionTab\ntap Expansion1/Buy\ntap ServicesButton");
  Play("tap StorageService/Buy\ntap CashCounterService/Buy\ntap CustomizationService/Buy");
  for (const Vec2& size : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)}) {
    InputFeed::ScreenSize(size);
    for (const char* button : {"GoodsButton", "ProductsTab", "AppleRow/AddToCart", "FurnitureTab", "GrowthButton",
                               "LicenseTab", "ExpansionTab", "StorageExpansionTab", "CounterUpgradeTab",
                               "ServicesButton", "CustomizeButton", "OffersButton"}) {
      Play(fmt::format("tap {}\ntext-fits", button));
    }
  }
}

TEST_F(ShopPanelTest, TheLicenceHandMovesOntoTheSecondLicencesButtonWheneverShown) {
  Open(1, "Growth");
  ShopPanelManager& store = *ShopPanelManager::Instance();
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
    InputFeed::ScreenSize(size);
    // Switched off and on so that it is shown anew and placed for the new screen size.
    store.SecondLicenseTutorialHand->SetActive(false);
    store.SecondLicenseTutorialHand->SetActive(true);
    driver.Step();
    const Rect button = RectTransform::Of(store.licenseData.at(1).buttonImage->Owner())->ScreenRect();
    const Vec2 hand = RectTransform::Of(store.SecondLicenseTutorialHand)->ScreenRect().Center();
    // On a button 100 by 50 with its min at the origin this is the point (86, 7).
    const Vec2 corner = button.min + Vec2(0.86f, 0.14f) * (button.max - button.min);
    EXPECT_LT(glm::distance(hand, corner), 8) << size.x << " (a fingertip off the corner)";
  }
}

TEST_F(ShopPanelTest, VurirsBubbleInTheHeaderEndsBeforeTheWallet) {
  Open(10, "Goods");
  driver.Wait(1);
  const Rect bubble = RectTransform::Of(Playtest::Find("VurirBubble"))->ScreenRect();
  Object* wallet = HUDPanelManager::Instance()->cashCountText->Owner()->Parent()->Parent();
  // Keeps an empty, collapsed bubble from passing the check of its right edge.
  EXPECT_GT(bubble.Size().x, 300);
  EXPECT_LT(bubble.max.x, RectTransform::Of(wallet)->ScreenRect().min.x);
}

}  // namespace
}  // namespace Tillory::Quornfield

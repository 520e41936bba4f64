/*
 * Plays through the customization page and checks what is shown, saved and charged. The chosen
 * look is one preference text of six numbers, read at the start and written by a purchase, while a
 * preview changes the shop without touching that text. Scripts press the buttons, and the tests
 * then compare the logo, the money and the stored text.
 */
#include <gmock/gmock.h>

#include "core/item_manager.h"
#include "core/prefs.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "monetization/ab_test_data.h"
#include "store/customization_management.h"
#include "store/shop_customization.h"
#include "store/shop_customization_so.h"
#include "support/game_test.h"
#include "world/street/premises.h"

namespace Tillory::Quornfield {
namespace {

class CustomizationTest : public GameTest {
 protected:
  // The page opens from a button of the shop, after the customization service has been bought.
  void OpenPage() {
    Play("stage level 4\ntap ShopButton\ntap ServicesButton\ntap CustomizationService/Buy\ntap CustomizeButton");
  }
  static bool ShowsLogo(int index) {
    return ThePremises().customization->_logoImg->GetSprite() == RecordOf(CustomizationKind::Logo, index).icon;
  }
};

TEST_F(CustomizationTest, ABadSavedLookFallsBackFieldByField) {
  // Stored before the start, since the look is read then. The blanks round 2 are ignored; x is no
  // number, 99 and -1 are out of range and the sixth field is absent, so these four become 0.
  // Likewise 1x gives 0, not 1.
  Preferences::SetString("CUSTOMIZE_SELECT", " 2 ,x,99,-1,3");
  Play("bot start");
  EXPECT_TRUE(ShowsLogo(2));
  EXPECT_EQ(FormatSelection(ParseSelection(" 2 ,1x,99,-1,3")), "2, 0, 0, 0, 3, 0");
}

TEST_F(CustomizationTest, APreviewIsUndoneAndAPurchaseIsChargedOnceInWholeDollars) {
  OpenPage();
  Play("tap Logo1/Buy\nwait 1.5");
  EXPECT_TRUE(ShowsLogo(1));
  Play("tap PreviewClose\nwait 1");
  EXPECT_TRUE(ShowsLogo(0));
  EXPECT_FALSE(Preferences::HasKey("CUSTOMIZE_SELECT"));

  // At a cost of 60.5 the charge is 60: 200 - 60 = 140.
  ItemManager::Instance()->customize->logos[1].cost = 60.5f;
  Prefs::SetUserCash(200);
  Play("tap Logo1/Buy\nwait 1.5\ntap PreviewBuy");
  // Buys a second time, as a double tap would; the cash must stay at 140.
  CustomizationManagement::Instance()->PurchaseUI();
  EXPECT_EQ(Prefs::UserCash(), 140);
  EXPECT_EQ(Preferences::GetString("CUSTOMIZE_SELECT"), "1, 0, 0, 0, 0, 0");
  Play("restart\nbot start");
  EXPECT_TRUE(ShowsLogo(1));
}

TEST_F(CustomizationTest, WithoutTheMoneyNothingIsPreviewedOrCharged) {
  OpenPage();
  ABTestData::SetValue(ABTestType::OutOfResourcePanel, 0);
  Prefs::SetUserCash(5);
  Prefs::SetUserEnergy(5);
  Play("tap Logo1/Buy\nwait 1.5\nsees enough cash\nuntouchable PreviewClose");
  Play("tap Logo3/Buy\nwait 1.5\nsees enough energy\nuntouchable PreviewClose");

  Prefs::SetUserCash(100);
  Play("tap Logo1/Buy\nwait 1.5");
  // The money goes after the preview has opened, so the purchase itself has to check again. It
  // refuses, and the preview stays up.
  Prefs::SetUserCash(5);
  Play("tap PreviewBuy\nwait 1\ntouchable PreviewBuy\nexpect cash == 5\nexpect energy == 5");
  EXPECT_TRUE(ShowsLogo(1));
  EXPECT_FALSE(RecordOf(CustomizationKind::Logo, 1).purchased);
  EXPECT_FALSE(Preferences::HasKey("CUSTOMIZE_SELECT"));
}

TEST_F(CustomizationTest, RenamesAreFreeAtFirstAndThenCostOnceForEachOpening) {
  const auto rename = [this](const std::string& name, int energy) {
    Play(fmt::format("remember energy\ntap ShopNameField\ntype {}\ntap SaveName\nexpect energy == $energy-{}", name,
                     energy));
  };
  OpenPage();
  rename("1", 0);
  rename("2", 0);
  Play("tap StoreClose\ntap GotIt\ntap ShopButton\ntap CustomizeButton");
  rename("3", 20);
  // The 20 paid for "3" covers further renames until the page is closed. "FOUR" differs from the
  // stored name by case alone and leaves it as it was.
  rename("four", 0);
  rename("FOUR", 0);
  EXPECT_EQ(Preferences::GetString("SHOP_NAME"), "four");
}

}  // namespace
}  // namespace Tillory::Quornfield

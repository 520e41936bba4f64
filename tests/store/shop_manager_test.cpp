/*
 * Checks what the shop charges, expands and opens, and what of it outlasts a restart. Some steps
 * call the managers directly and others play script lines, so a test that restarts must fetch its
 * objects again.
 */
#include "store/shop_manager.h"

#include "core/item_manager.h"
#include "core/prefs.h"
#include "hub/ui_manager.h"
#include "store/gate.h"
#include "store/store_test.h"

namespace Tillory::Quornfield {
namespace {

using ShopManagerTest = StoreTest;

TEST_F(ShopManagerTest, AShortageIsShownAndNothingIsDeducted) {
  ShopManager& shop = *ShopManager::Instance();
  Prefs::SetUserCash(12.5f);
  Prefs::SetUserEnergy(9);
  EXPECT_TRUE(shop.HasEnoughCash(12.5f));
  // Passes with 9 energy, so the fraction of 9.9 does not count.
  EXPECT_TRUE(shop.HasEnoughDynamicCurrency(9.9f, PurchaseType::Energy));
  EXPECT_FALSE(shop.HasEnoughDynamicCurrency(0, PurchaseType::Vip));
  // The unsupported currency logs one error, which must be taken here or it would fail the test at
  // its end.
  EXPECT_EQ(log.TakeErrors().size(), 1);
  EXPECT_TRUE(Playtest::FindAll("OutOfCash").empty());

  EXPECT_FALSE(shop.HasEnoughDynamicCurrency(12.51f, PurchaseType::Cash));
  EXPECT_FALSE(Playtest::FindAll("OutOfCash").empty());
  EXPECT_FALSE(shop.HasEnoughEnergy(10));
  EXPECT_EQ(Prefs::UserCash(), 12.5f);
  EXPECT_EQ(Prefs::UserEnergy(), 9);
}

TEST_F(ShopManagerTest, BoughtWallsSinkAndAreGoneAfterARestart) {
  // Looks the wall up on each call, since the restart replaces the objects.
  const auto wall = [](int block) { return ShopManager::Instance()->ShopExpensionBlocks[block].walls.front(); };
  ItemManager::Instance()->PurchaseExpension(0);
  ShopManager::Instance()->ExpandShop();
  driver.Wait(1);
  EXPECT_TRUE(wall(0)->ActiveSelf());
  // After one second the wall is below the floor but still active; it is switched off only later.
  EXPECT_LT(wall(0)->Position().y, 0);
  driver.Wait(3.1f);
  EXPECT_FALSE(wall(0)->ActiveSelf());

  Play("restart\n bot start");
  EXPECT_FALSE(wall(0)->ActiveSelf());
  EXPECT_TRUE(wall(1)->ActiveSelf());
  EXPECT_TRUE(ShopManager::Instance()->StorageRoomLockedContent.front()->ActiveSelf());
}

TEST_F(ShopManagerTest, TheDoorStartsTheDayAndStaysShutOnceItHasEnded) {
  // Holding the door is not enough to open it; the tap below is.
  Play("goto ShopDoor\n hold ShopDoor 0.7");
  EXPECT_FALSE(ShopManager::Instance()->isOpened);
  Play("tap ShopDoor\n wait 2\n restart\n bot start");
  EXPECT_TRUE(ShopManager::Instance()->isOpened);
  Play("remember minutesLeft\n wait 2\n expect minutesLeft < $minutesLeft");

  UIManager::Instance()->_remainingDayTime = 1;
  driver.Wait(2);
  EXPECT_FALSE(ShopManager::Instance()->isOpened);
  ShopManager::Instance()->shopGate->ShopOpenCloseClicked();
  EXPECT_FALSE(ShopManager::Instance()->isOpened);
  EXPECT_FALSE(Prefs::ShopIsOpened());
}

}  // namespace
}  // namespace Tillory::Quornfield

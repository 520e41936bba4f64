/*
 * Tests the checkout from the first scanned item to the booked payment, at the counter and on the
 * payment panel. `TakePaymentBy` brings a test to the point where the customer pays: it takes the
 * counter, stages the way of paying and lets the bot scan the goods. From there the tests press
 * keys and count change themselves, then compare the cash and the number of customers served.
 */
#include "customers/ai_manager.h"
#include "customers/checkout_panel.h"
#include "customers/intractable_checkout_item.h"
#include "customers/shop_test.h"
#include "engine/ui/image.h"
#include "playtest/walking.h"

namespace Tillory::Quornfield {
namespace {

using namespace Playtest;

class Checkout : public ShopTest {
 protected:
  // Every basket holds four units.
  void SetUp() override {
    OpenShop();
    Customers().PickConstantItemCount = true;
  }

  static CheckoutPanel& Panel() { return *CheckoutPanel::Instance(); }

  void TakePaymentBy(const std::string& way) {
    TakeCounter(driver, Counter().Owner());
    Play("stage payment " + way + "\nbot scan\nbot take-payment");
  }
};

TEST_F(Checkout, AnItemIsScannedOnceAndTheWayOutOpensWhenTheViewArrives) {
  const Customer* customer = AwaitCustomer(CustomerState::BeingProcessed);
  Counter().Activate();
  IntractableCheckoutItem* item = Counter().Items().front();
  Counter().ScanItem(item, true);
  // Scanning the same item again must add nothing: the total stays at the price of one.
  Counter().ScanItem(item, true);
  EXPECT_FLOAT_EQ(Counter().TotalBillAmount(), customer->purchasedItems.front().price);
  Counter().LeaveCounter();
  EXPECT_TRUE(Counter().IsActivated()) << "the view is still on its way";
  driver.Wait(1.5f);
  // The same call that was ignored while the view was moving works once it has arrived.
  Counter().LeaveCounter();
  EXPECT_FALSE(Counter().IsActivated());
}

TEST_F(Checkout, OnADesktopThePointerIsFreeToClickTheGoods) {
  AwaitCustomer(CustomerState::BeingProcessed);
  TakeCounter(driver, Counter().Owner());
  // A key press switches the controls to keyboard and mouse, which the rest of the test depends
  // on.
  driver.PressKey(Key::Shift);
  driver.Step(2);
  ASSERT_EQ(Input::Scheme(), ControlScheme::KeyboardMouse);
  EXPECT_FALSE(Input::PointerLocked());
  const Vec2 pixel = TapPoint(Counter().firstItem()).value();
  // Down and up on the same pixel make a click.
  driver.Touch(PointerPhase::Down, kMousePointer, pixel);
  driver.Touch(PointerPhase::Up, kMousePointer, pixel);
  // One of the basket's four units has been scanned.
  EXPECT_EQ(Counter().Items().size(), 3u);
}

TEST_F(Checkout, GoodsOnAnotherCounterCannotBeScanned) {
  CashCounter& other = AddCounter();
  AI_Manager::Instance()->ScanPath();
  TakeCounter(driver, Counter().Owner());
  Await("goods on the other counter", [&] { return other.hasItems(); });
  driver.Wait(1);
  EXPECT_FALSE(other.Items().front()->IsActive());
  // Tries the item through its own counter, where the player does not stand, and then through the
  // player's counter, to which it does not belong.
  other.ScanItem(other.Items().front(), true);
  Counter().ScanItem(other.Items().front(), true);
  EXPECT_EQ(other.TotalBillAmount() + Counter().TotalBillAmount(), 0);
}

TEST_F(Checkout, ASecondEnterNeitherTipsNorBooksAgain) {
  TakePaymentBy("exact-cash");
  // The customer pays the exact sum, so the 1 handed out as change is the player's loss.
  const float expected = Prefs::UserCash() + Counter().TotalBillAmount() - 1;
  CountOutChange(driver, 1);
  Panel().CashPanelTapped(CurrencyPanelButtonType::Enter);
  // Comes before time can pass, while the first `Enter` is still being dealt with; a second
  // booking would show in both figures below.
  Panel().CashPanelTapped(CurrencyPanelButtonType::Enter);
  driver.Wait(6);
  EXPECT_FLOAT_EQ(Prefs::UserCash(), expected);
  EXPECT_EQ(Prefs::CustomerProcessed(), 1);
}

TEST_F(Checkout, TheKeypadEditsANumber) {
  TakePaymentBy("card");
  // In "12.5<<3" the two strokes take away the 5 and the point, so the 3 lands behind "12" and
  // gives "123". Leading zeros, a second point and a third decimal are ignored, and deleting stops
  // at "0".
  const std::pair<std::string, std::string> cases[] = {{"00", "0"},         {".", "0."},  {"07..5", "7.5"},
                                                       {"1.234", "1.23"},   {"7<<", "0"}, {"12.5<<3", "123"},
                                                       {"12345", "1234.00"}};
  for (const auto& [keys, display] : cases) {
    // The display carries over from one case to the next unless cleared.
    Panel().PosKeyPressed(PosKeyType::Clear);
    for (const char key : keys) {
      const PosKeyType symbol = key == '.' ? PosKeyType::Point : PosKeyType::BackSpace;
      // Relies on the digit keys having the values 0 to 9 in the enum. What is neither a digit nor
      // a point, here '<', deletes.
      Panel().PosKeyPressed(std::isdigit(key) ? static_cast<PosKeyType>(key - '0') : symbol);
    }
    EXPECT_EQ(Panel().POSDisplayString(), display) << keys;
  }
  // Only the keys whose faces do not name them carry the key's name for a keyboard.
  for (const auto& [key, capped] : {std::pair{"PosNum1", false}, {"PosClear", true}, {"PosEnter", true}}) {
    EXPECT_EQ(Find(key)->FindChild("KeyCap") != nullptr, capped) << key;
  }
}

TEST_F(Checkout, TheGuideLeadsAHesitantPlayerThroughBothWaysOfPaying) {
  for (const char* way : {"card", "cash"}) {
    const int served = Prefs::CustomerProcessed();
    TakePaymentBy(way);
    EXPECT_TRUE(FindAll("Guide").empty());
    driver.Wait(Panel().waitToShowGuide);
    // The guide sits on the key to press, so its parent is tapped, and it is looked up anew
    // because it moves on. The limit of 20 taps ends a guide that leads nowhere, and the count
    // below then fails.
    for (int tap = 0; tap < 20 && Panel().IsActive(); ++tap) driver.Tap(Find("Guide")->Parent());
    driver.Wait(2);
    EXPECT_EQ(Prefs::CustomerProcessed(), served + 1) << way;
    // Frees the player to take the counter again in the next round.
    LeaveCounter(driver);
  }
}

}  // namespace

}  // namespace Tillory::Quornfield

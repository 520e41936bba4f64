#include "playtest/newcomer.h"

#include "core/item_manager.h"
#include "core/prefs.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "playtest/buying.h"
#include "playtest/driver.h"
#include "playtest/pop_ups.h"
#include "playtest/serving.h"
#include "playtest/shopkeeper.h"
#include "playtest/starting.h"
#include "playtest/stocking.h"
#include "playtest/targets.h"
#include "playtest/walking.h"
#include "store/box_manager.h"
#include "store/cart_system.h"
#include "store/price_tag.h"
#include "store/product_box.h"
#include "store/rack_manager.h"
#include "store/shelf_product.h"
#include "store/shop_manager.h"
#include "world/hub/pointing_hand.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
using enum AlertName;

constexpr double kLongestTutorialSeconds = 30 * 60;
// Long enough for a step to come up and for the camera to turn.
constexpr float kReadingSeconds = 3;
constexpr float kIdleSeconds = 0.5f;
constexpr float kMarkerReach = 1.5f;
// What the bot keeps back for goods when it buys something larger.
constexpr float kCashForGoods = 15;

AlertSystem& Tutorial() { return *AlertSystem::Instance(); }
Interactable* Held() { return InteractionSystem::Instance()->InteractionPicked; }

// The thing of that kind under the step's arrow.
Object* Marked(InteractionType kind) {
  const auto& markers = Tutorial().ShopAlerts.at(Tutorial().alertIndex).worldRefrences;
  if (markers.empty() || !markers.back()->ActiveInHierarchy()) Fail("no arrow shows the way");
  Object* nearest = nullptr;
  float least = kMarkerReach;
  for (const Object* root : World::Get().Roots()) {
    for (const Interactable* thing : root->GetAllInChildren<Interactable>()) {
      if (thing->interactionType != kind || !thing->ActiveAndEnabled()) continue;
      const float distance = glm::distance(Middle(thing->Owner()), markers.front()->Position());
      if (distance >= least) continue;
      least = distance;
      nearest = thing->Owner();
    }
  }
  if (!nearest) Fail("the arrow points at nothing of use");
  return nearest;
}

void UseMarked(Driver& driver, InteractionType kind) {
  const int step = Tutorial().alertIndex;
  GoTo(driver, Marked(kind));
  // A finger that turns the view may have done it already.
  if (Tutorial().alertIndex == step) driver.Tap("ActionButton");
  driver.Wait(kIdleSeconds);
}

// False when no hand points at anything that can be touched.
bool FollowHand(Driver& driver) {
  for (const Object* hand : FindAll(kPointingHandName)) {
    if (!IsTouchable(hand->Parent())) continue;
    driver.Tap(hand->Parent());
    driver.Wait(kIdleSeconds);
    return true;
  }
  return false;
}

void LookAbout(Driver& driver) {
  const Vec2 start = Input::ScreenSize() * Vec2(0.7f, 0.5f);
  driver.Drag(start, start + Vec2(Input::ScreenSize().x / 20, 0), 1.2f);
}

// One move in getting the goods from a box onto a shelf, and the box into the bin.
void Unpack(Driver& driver) {
  const auto& boxes = BoxManager::Instance()->boxesWeHave;
  if (const auto* box = dynamic_cast<ProductBox*>(Held())) {
    if (!box->ItemsAvailable()) return BinBox(driver);
    StockShelf(driver, ShelfFor(box->type)->Owner());
  } else if (boxes.empty()) {
    driver.Wait(kIdleSeconds);
  } else {
    PickUpBox(driver, boxes.front()->Owner());
  }
}

void BinEmptyBox(Driver& driver) {
  if (Held()) return UseMarked(driver, InteractionType::TrashBin);
  Unpack(driver);
}

void SetPrice(Driver& driver) {
  if (IsPricePanelOpen()) return SetMarketPrice(driver);
  // The goods may have been taken off their shelf again.
  if (Held() || RackManager::Instance()->availableRacks.empty()) return Unpack(driver);
  for (const ShelfProduct* shelf : SalesShelves()) {
    if (shelf->HaveItems()) return OpenPricePanel(driver, shelf->priceTag->Owner());
  }
}

void MindTheTill(Driver& driver) {
  if (!IsAtCounter()) return TakeCounter(driver, Find("CashCounter"));
  if (HasCustomerAtOwnCounter()) return ServeCustomer(driver);
  driver.Wait(kIdleSeconds);
}

void GoToLaptop(Driver& driver) {
  // The step comes up only when the shelves are empty.
  if (!RackManager::Instance()->availableRacks.empty() || IsInMidSale()) return MindTheTill(driver);
  if (HasCustomerAtOwnCounter()) return ServeCustomer(driver);
  driver.Wait(kReadingSeconds);
  if (IsAtCounter()) return LeaveCounter(driver);
  UseMarked(driver, InteractionType::Store);
}

void OrderFirstBox(Driver& driver) {
  if (!IsStoreOpen()) return OpenLaptop(driver);
  // A restart takes the hands away, and the cart with them.
  if (!FollowHand(driver)) OrderGoods(driver, {ItemType::Apple});
}

void AwaitDelivery(Driver& driver) {
  if (IsStoreOpen()) return CloseStore(driver);
  driver.Wait(kIdleSeconds);
}

// Keeps shop until the price is saved up, and then follows the hands for as far as they lead.
void SaveUpFor(Driver& driver, float price, const std::function<void()>& buy) {
  if (Prefs::UserCash() < price + kCashForGoods || Held() || IsInMidSale() || IsPricePanelOpen()) {
    return TendShop(driver, Spending::SavingUp);
  }
  if (IsAtCounter()) LeaveCounter(driver);
  if (FollowHand(driver)) return;
  if (!IsStoreOpen()) return driver.Tap("ShopButton");
  buy();
  CloseStore(driver);
}

void Grow(Driver& driver, AlertName step) {
  const ItemManager& catalogue = *ItemManager::Instance();
  if (step == NewLicencePurchase) {
    SaveUpFor(driver, catalogue.FindMeLicense(1).price, [&] { BuyGrowth(driver, "License", 1); });
  } else if (step == NewFurniturePurchase) {
    SaveUpFor(driver, catalogue.FindMeFurniturePrice(0), [&] { OrderFurniture(driver, 0); });
  } else {
    SaveUpFor(driver, catalogue.FindMeExpension(0).price, [&] { BuyGrowth(driver, "Expansion", 0); });
  }
}

void DoAsTold(Driver& driver, AlertName step) {
  switch (step) {
    case Welcome3:
    case Instruction:
      return driver.Tap("TutorialNext");
    case LookAround:
      return LookAbout(driver);
    case MoveAround:
      return PushStick(driver, {0, 0.4f}, 1.1f);
    case BoxPick:
      return UseMarked(driver, InteractionType::Box);
    case ProductPlace:
      return Unpack(driver);
    case DumpEmptyBox:
      return BinEmptyBox(driver);
    case PriceAdjust:
    case SliderPriceChange:
      return SetPrice(driver);
    case StoreOpen:
      return UseMarked(driver, InteractionType::ShopGate);
    case StartCheckOut:
      return UseMarked(driver, InteractionType::CashCounter);
    case Complete2Checkouts:
      return MindTheTill(driver);
    case LaptopInteractToOpenShop:
      return GoToLaptop(driver);
    case AddProductToCart:
    case BuyProduct:
      return OrderFirstBox(driver);
    case DeliveryWaiting:
      return AwaitDelivery(driver);
    case PickUpDelivery:
    case Complete5Checkouts:
      return TendShop(driver, Spending::SavingUp);
    default:
      return Grow(driver, step);
  }
}

void MakeMove(Driver& driver) {
  driver.Step();
  ClearPopUps(driver);
  driver.WaitUntil("the camera's turn to end", kReadingSeconds, [] { return !Tutorial().IsTurning(); });
  if (Tutorial().IsFinished()) return;
  // The day has ended or the door is shut: that is a shopkeeper's business.
  if (Tutorial().UrgentAlertHasTrrigered) return TendShop(driver, Spending::SavingUp);
  DoAsTold(driver, Tutorial().activeAlert);
}
}  // namespace

void PlayTutorial(Driver& driver, int steps) {
  const double deadline = driver.Seconds() + kLongestTutorialSeconds;
  StartGame(driver);
  for (int stepRead = -1; Tutorial().alertIndex < steps && !Tutorial().IsFinished();) {
    const std::string_view step = EnumName(Tutorial().activeAlert);
    if (driver.Seconds() > deadline) Fail("the tutorial is still at {} after half an hour", step);
    if (std::exchange(stepRead, Tutorial().alertIndex) != Tutorial().alertIndex) {
      driver.Wait(kReadingSeconds);
      continue;
    }
    try {
      MakeMove(driver);
    } catch (const Failure& failure) {
      // A pop-up or a camera turn that came in the middle of a move is to blame; the next round takes it up again.
      if (!ClearPopUps(driver) && Tutorial().alertIndex == stepRead) Fail("at {}: {}", step, failure.what());
    }
  }
  if (Tutorial().IsFinished() && IsStoreOpen()) CloseStore(driver);
}

}  // namespace Tillory::Playtest

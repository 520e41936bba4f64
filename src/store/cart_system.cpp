/*
 * Turns catalogue rows into cart lines, keeps each line and its view at the same place, and pays
 * for the cart as a whole. A row's counter touches only the row until an add copies its count into
 * a line, or merges it with the line of the same index and type. Each change to the lines ends in
 * CalculateTotalCartAmount, which refreshes the two sums that the purchase reads. Buying charges
 * the lines, passes them to OrderSystem and clears the cart last.
 */
#include "store/cart_system.h"

#include <algorithm>

#include "core/item_manager.h"
#include "core/order_type.h"
#include "core/prefs.h"
#include "core/sound_manager.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "hub/money_text.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "store/cart_item.h"
#include "store/order_system.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

// A product goes by its ItemType's name, furniture by variation and rack type, as in
// "Single_Storage".
std::string NameInLedger(const OrderItem& line) {
  if (line.orderType == OrderType::Product) return std::string(EnumName(static_cast<ItemType>(line.index)));
  const Furniture& furniture = ItemManager::Instance()->FindMeFurniture(line.index);
  return fmt::format("{}_{}", EnumName(furniture.variationType), EnumName(furniture.rackType));
}

// A storage rack depends on the storage service alone, whatever its design. Another rack is free
// to buy in the default design as Single or Double; the rest need the variation service.
bool IsOffered(const Furniture& furniture) {
  const auto owned = [](ServicesType service) { return ItemManager::Instance()->GetServiceLicense(service).purchased; };
  if (furniture.rackType == RackType::Storage) return owned(ServicesType::Storage);
  const bool plain = furniture.designType == DesignType::Default && (furniture.variationType == VariationType::Single ||
                                                                     furniture.variationType == VariationType::Double);
  return plain || owned(ServicesType::RackVariation);
}

template <class Test>
void ShowRows(const std::vector<ShopItem>& rows, Test shown) {
  for (int row = 0; row < std::ssize(rows); ++row) rows[row].root->SetActive(shown(row));
}

}  // namespace

void CartSystem::OnEnable() { Listen(UIManager::Instance()->OnLicensePurchased, &CartSystem::OnLicensePurchased); }

// Sets the product rows once at the start, since the event comes only with a later purchase.
void CartSystem::Start() { OnLicensePurchased(); }

void CartSystem::PlayTapSound() { SoundManager::Instance()->PlaySound(SoundType::Tap, hapticForce::Light); }

void CartSystem::PlusProduct(int index) { StepRow(OrderType::Product, index, 1); }
void CartSystem::MinusProduct(int index) { StepRow(OrderType::Product, index, -1); }
void CartSystem::PlusFurniture(int index) { StepRow(OrderType::Furniture, index, 1); }
void CartSystem::MinusFurniture(int index) { StepRow(OrderType::Furniture, index, -1); }
void CartSystem::AddFurnitureToCart(int index) { AddRowToCart(OrderType::Furniture, index); }

void CartSystem::AddProductToCart(int index) { AddRowToCart(OrderType::Product, index); }

// Once the step is completed neither branch runs, and the hands stay as they are.
void CartSystem::AdvanceTutorialOnAdd() {
  AlertSystem& tutorial = *AlertSystem::Instance();
  const ShopPanelManager& screen = *ShopPanelManager::Instance();
  if (tutorial.IsActive(AlertName::AddProductToCart)) {
    tutorial.CompleteOrMarkDone(AlertName::AddProductToCart);
    screen.StoreCartItemTutorialHand->SetActive(false);
    screen.StoreCartBuyTutorialHand->SetActive(true);
  } else if (!tutorial.IsStepCompleted(AlertName::AddProductToCart)) {
    screen.StoreCartItemTutorialHand->SetActive(false);
    // Not the active step, so this only marks it done.
    tutorial.CompleteOrMarkDone(AlertName::AddProductToCart);
  }
}

// Products count from 1 and furniture from 0: product 1 is row 0, furniture 1 is row 1. An index
// outside the list makes at() throw.
ShopItem& CartSystem::RowOf(OrderType type, int index) {
  return type == OrderType::Product ? shopProductContainer.at(index - 1) : shopFurnitureContainer.at(index);
}

void CartSystem::StepRow(OrderType type, int index, int step) {
  PlayTapSound();
  ShopItem& row = RowOf(type, index);
  // The counter stays between 1 and maxItemCount, so a minus at 1 changes nothing; removal exists
  // only for cart lines.
  row.itemsCount = std::clamp(row.itemsCount + step, 1, maxItemCount);
  row.itemCountTxt->SetText(std::to_string(row.itemsCount));
  row.itemPriceText->SetText(PriceText(OrderItem{index, row.itemsCount, type}.Price()));
}

void CartSystem::AddRowToCart(OrderType type, int index) {
  PlayTapSound();
  const ShopItem& row = RowOf(type, index);
  // StepRow does not go below 1, so this catches only a row whose count was set to 0 elsewhere.
  if (row.itemsCount == 0) return;
  if (type == OrderType::Product) AdvanceTutorialOnAdd();

  OrderItem line{index, row.itemsCount, type};
  if (const std::optional<int> position = PositionOf(line)) {
    // Adding to a line that exists merges the counts up to the cap: 7 in the cart and 5 on the row
    // make 12, which becomes 10 at the default limit.
    line.quantity = std::min(line.quantity + ordersInCart[*position].quantity, maxItemCount);
    UpdateOrderItemIntoCart(line);
    return;
  }
  // Line and view go in together, at the end of both lists. If one came without the other, every
  // lookup by place would be off.
  ordersInCart.push_back(line);
  auto* view = Instantiate(cartItemUIPrefab, cartItemsContainer)->Get<CartItem>();
  view->Show(line);
  // A new line shows the row's own price text as it stands.
  view->itemTotalPriceText->SetText(row.itemPriceText->GetText());
  CalculateTotalCartAmount();
}

// The index alone does not identify a line, because a product and a piece of furniture can share
// the same number.
std::optional<int> CartSystem::PositionOf(const OrderItem& line) const {
  const auto found = std::ranges::find_if(ordersInCart, [&](const OrderItem& other) {
    return other.index == line.index && other.orderType == line.orderType;
  });
  return found == ordersInCart.end() ? std::nullopt : std::optional<int>(found - ordersInCart.begin());
}

// The quantity given replaces the old one and is not added to it. A line that is not in the cart
// is not put in.
void CartSystem::UpdateOrderItemIntoCart(OrderItem line) {
  if (const std::optional<int> position = PositionOf(line)) {
    ordersInCart[*position] = line;
    cartItemsContainer->Child(*position)->Get<CartItem>()->Show(line);
  }
  CalculateTotalCartAmount();
}

// The view leaves its siblings at once, so that they keep the places of their lines.
void CartSystem::DestroyView(int index) {
  Object* view = cartItemsContainer->Child(index);
  view->SetActive(false);
  view->SetParent(nullptr, false);
  view->Destroy();
}

// `index` must be the place of an existing line, as view and line are both taken by it. The views
// behind it move up together with their lines.
void CartSystem::RemoveItemFromCart(int index) {
  PlayTapSound();
  DestroyView(index);
  ordersInCart.erase(ordersInCart.begin() + index);
  CalculateTotalCartAmount();
}

// The loop ends because DestroyView takes the child out of the container at once, which lowers
// ChildCount.
void CartSystem::ClearClicked() {
  ordersInCart.clear();
  while (cartItemsContainer->ChildCount() > 0) DestroyView(cartItemsContainer->ChildCount() - 1);
  CalculateTotalCartAmount();
}

void CartSystem::CalculateTotalCartAmount() {
  // Summed afresh rather than adjusted, so no earlier change can leave a remainder. The two sums
  // stay apart because BuyClicked records them separately.
  productCost = furnitureCost = 0;
  for (const OrderItem& line : ordersInCart) {
    (line.orderType == OrderType::Product ? productCost : furnitureCost) += line.Price();
  }
  ShopPanelManager::Instance()->SetCarTotalPrice(CartTotalAmount());
  emptyCartHint->SetActive(ordersInCart.empty());
}

void CartSystem::BuyClicked() {
  UIManager& hub = *UIManager::Instance();
  if (ordersInCart.empty()) return hub.ShowToast(LocalizationType::EmptyCart, false);
  // The whole total has to be covered before the first line is charged, so a cart is not bought in
  // part.
  if (!ShopManager::Instance()->HasEnoughCash(CartTotalAmount())) return;

  // Charged line by line to give each its own ledger name, while the animation below plays once
  // for the total.
  for (const OrderItem& line : ordersInCart)
    hub.DeductCash(line.Price(), CashSinkType::Stock, NameInLedger(line), false);
  hub.hudPanelManager->PlayCashAddAnimation(-CartTotalAmount());
  AdvanceTutorialOnBuy();
  Prefs::SetProductPurchased(Prefs::ProductPurchased() + productCost);
  Prefs::SetNonProductPurchased(Prefs::NonProductPurchased() + furnitureCost);
  OrderSystem::Instance()->OrderItems(ordersInCart);
  SoundManager::Instance()->PlaySound(SoundType::Order_Placed, hapticForce::Light);
  // This must stay last: it empties the lines and zeroes both costs, which the tutorial, the
  // spending records and the order above still read.
  ClearClicked();
}

void CartSystem::AdvanceTutorialOnBuy() {
  AlertSystem& tutorial = *AlertSystem::Instance();
  const bool hasFurniture = std::ranges::count(ordersInCart, OrderType::Furniture, &OrderItem::orderType) > 0;
  if (hasFurniture && tutorial.CompleteIfActive(AlertName::NewFurniturePurchase)) Log::Info("FAD: On Time");

  const ShopPanelManager& screen = *ShopPanelManager::Instance();
  screen.StoreCartBuyTutorialHand->SetActive(false);
  // The step is marked first, so it is marked on each purchase even when the preference keeps the
  // closing hand hidden.
  if (tutorial.CompleteOrMarkDone(AlertName::BuyProduct) && Preferences::GetInt("ShopCloseTutorialHand") == 0) {
    screen.ShopCloseTutorialHand->SetActive(true);
  }
}

// Shows the unlocked products of all racks. A choice made with Filter is not stored, so it ends
// here.
void CartSystem::OnLicensePurchased() {
  ShowRows(shopProductContainer, [](int row) { return ItemManager::Instance()->FindMeUnlockItem(row); });
}

void CartSystem::Filter(RackType rack) {
  ShowRows(shopProductContainer, [rack](int row) { return ItemManager::Instance()->FindMeUnlockItem(row, rack); });
}

void CartSystem::FilterFurniture(RackType rack, bool all) {
  // No value stands for all racks. The choice is kept so that UpdateShopPanel can run again under
  // the same tab.
  furnitureFilter = all ? std::nullopt : std::optional(rack);
  UpdateShopPanel();
}

void CartSystem::UpdateShopPanel() {
  // The tabs alone would offer storage and rack variations whose service has not been bought: the filter and the
  // services both hold.
  ShowRows(shopFurnitureContainer, [this](int row) {
    const Furniture& furniture = ItemManager::Instance()->FindMeFurniture(row);
    // Without a filter the rack type is compared with itself, which lets every type through to
    // IsOffered.
    return furnitureFilter.value_or(furniture.rackType) == furniture.rackType && IsOffered(furniture);
  });
}

}  // namespace Tillory::Quornfield

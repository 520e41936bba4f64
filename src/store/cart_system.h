// The goods page of the store screen: a counter on each catalogue row, the cart, and the purchase that hands the
// cart's lines to the order queue. The cart is not saved.
#pragma once

#include <optional>
#include <vector>

#include "core/abstract_singleton.h"
#include "engine/scene/template.h"
#include "store/order_item.h"

namespace Tillory::Quornfield {

enum class RackType;

// One row of the catalogue.
struct ShopItem {
  Ref<Object> root;
  Ref<Text> itemCountTxt;
  Ref<Text> itemPriceText;
  int itemsCount = 1;
};

class CartSystem : public AbstractSingleton<CartSystem> {
 public:
  // Row r is the product of ItemType r + 1.
  std::vector<ShopItem> shopProductContainer;
  std::vector<ShopItem> shopFurnitureContainer;
  int maxItemCount = 10;
  // Child i shows line i.
  Ref<Object> cartItemsContainer;
  // Carries a CartItem.
  Template cartItemUIPrefab;
  Ref<Object> emptyCartHint;

  const std::vector<OrderItem>& OrdersInCart() const { return ordersInCart; }
  float CartTotalAmount() const { return productCost + furnitureCost; }

  // The index of a product is its ItemType.
  void PlusProduct(int index);
  void MinusProduct(int index);
  void AddProductToCart(int index);
  void PlusFurniture(int index);
  void MinusFurniture(int index);
  void AddFurnitureToCart(int index);

  OrderItem GetOrderItemFromCart(int index) const { return ordersInCart.at(index); }
  void UpdateOrderItemIntoCart(OrderItem line);
  void RemoveItemFromCart(int index);
  void CalculateTotalCartAmount();
  void BuyClicked();
  void ClearClicked();
  void PlayTapSound();

  // Which rows show.
  void OnLicensePurchased();
  void Filter(RackType rack);
  void FilterFurniture(RackType rack, bool all);
  void UpdateShopPanel();

 private:
  void OnEnable() override;
  void Start() override;

  void StepRow(OrderType type, int index, int step);
  void AddRowToCart(OrderType type, int index);
  ShopItem& RowOf(OrderType type, int index);
  std::optional<int> PositionOf(const OrderItem& line) const;
  void DestroyView(int index);
  void AdvanceTutorialOnAdd();
  void AdvanceTutorialOnBuy();

  std::vector<OrderItem> ordersInCart;
  float productCost = 0;
  float furnitureCost = 0;
  std::optional<RackType> furnitureFilter;
};

}  // namespace Tillory::Quornfield

/*
 * Looks up a cart line's name, icon and price in the item catalogue on every call, reading index
 * as an ItemType for a product and as a furniture position for any other order type.
 */
#include "store/order_item.h"

#include "core/item_manager.h"
#include "core/order_type.h"

namespace Tillory::Quornfield {

const std::string& OrderItem::Name() const {
  const ItemManager& catalogue = *ItemManager::Instance();
  return orderType == OrderType::Product ? catalogue.FindMeItemName(static_cast<ItemType>(index))
                                         : catalogue.FindMeFurnitureName(index);
}

const std::string& OrderItem::Icon() const {
  const ItemManager& catalogue = *ItemManager::Instance();
  return orderType == OrderType::Product ? catalogue.FindMeItemSprite(static_cast<ItemType>(index))
                                         : catalogue.FindMeFurniture(index).icon;
}

float OrderItem::Price() const {
  const ItemManager& catalogue = *ItemManager::Instance();
  const float each = orderType == OrderType::Product ? catalogue.FindMeItemPrice(static_cast<ItemType>(index))
                                                     : catalogue.FindMeFurniturePrice(index);
  // The catalogue's price counts for one unit of quantity, so a line of 3 at 20 comes to 60.
  return each * static_cast<float>(quantity);
}

}  // namespace Tillory::Quornfield

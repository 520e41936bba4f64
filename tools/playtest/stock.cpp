/*
 * Counts racks, shelf items and loose boxes straight from the managers, and each function returns
 * zero or an empty list while its manager does not exist.
 */
#include "playtest/stock.h"

#include "store/box_manager.h"
#include "store/product_box.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/shelf_product.h"

namespace Tillory::Playtest {

using namespace Quornfield;

int CountRacks() { return RackManager::Instance() ? RackManager::Instance()->RackCount() : 0; }

int CountShelfItems() {
  if (!RackManager::Instance()) return 0;
  int count = 0;
  for (const RackProduction* rack : RackManager::Instance()->GetNonEmptyRacks()) {
    for (const auto& shelf : rack->shelves) count += shelf->ItemCount();
  }
  return count;
}

std::vector<BoxContent> LooseBoxes() {
  std::vector<BoxContent> boxes;
  if (!BoxManager::Instance()) return boxes;
  for (const auto& box : BoxManager::Instance()->boxesWeHave) {
    const auto* product = box.As<ProductBox>();
    const auto* stock = box.As<StockBox>();
    // A product box is named by its product and any other by its box type; a box that is no
    // StockBox counts as one item.
    boxes.push_back(
        {std::string(product ? EnumName(product->type) : EnumName(box->boxType)), stock ? stock->ItemsCount() : 1});
  }
  return boxes;
}

}  // namespace Tillory::Playtest

/*
 * Boils the state of the shop down to one line of JSON, so that two moments can be compared as
 * text. It walks the racks, counters, stands, loose boxes, the hands and the order queue, and
 * turns each find into a short name. Goods on sales shelves are added up by kind, boxes are listed
 * with their content, and furniture is listed by name. A manager that does not exist leaves its
 * part empty, but the keys are still written.
 */
#include "playtest/moment.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "core/catalogue.h"
#include "core/prefs.h"
#include "customers/cash_counter.h"
#include "player/interaction_system.h"
#include "store/box_manager.h"
#include "store/cash_counter_box.h"
#include "store/electronic_equipments_box.h"
#include "store/electronic_stand.h"
#include "store/order_system.h"
#include "store/product_box.h"
#include "store/rack_box.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/rack_storage.h"
#include "store/shelf_product.h"
#include "store/shelf_storage.h"
#include "store/stock_box.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {

std::string RackName(RackType type, VariationType variation, DesignType design) {
  return fmt::format("{}/{}/{}", EnumName(type), EnumName(variation), EnumName(design));
}

// A piece and the crate it comes in get the same name here; CrateName adds the difference.
// Anything that is neither furniture nor its crate gets an empty name.
std::string PieceName(const Interactable* thing) {
  if (const auto* rack = dynamic_cast<const Rack*>(thing)) {
    return RackName(rack->rackType, rack->variationType, rack->design);
  }
  if (const auto* crate = dynamic_cast<const RackBox*>(thing)) {
    return RackName(crate->rackType, crate->variation, crate->designType);
  }
  if (const auto* counter = dynamic_cast<const CashCounter*>(thing)) {
    return fmt::format("Counter/{}", EnumName(counter->cashCounterType));
  }
  if (const auto* crate = dynamic_cast<const CashCounterBox*>(thing)) {
    return fmt::format("Counter/{}", EnumName(crate->cashCounterType));
  }
  if (const auto* stand = dynamic_cast<const ElectronicStand*>(thing)) {
    return fmt::format("Stand/{}", EnumName(stand->electronicEquipmentType));
  }
  if (const auto* crate = dynamic_cast<const ElectronicEquipmentsBox*>(thing)) {
    return fmt::format("Stand/{}", EnumName(crate->electronicEquipmentType));
  }
  return {};
}

// A crate and the piece it holds are told apart: a piece set down must not come back in its crate, nor the other way.
std::string CrateName(const Interactable* thing) { return "crate " + PieceName(thing); }

// False also when there is no box manager or no piece.
bool KeptAsCrate(const ShopAsset* piece) {
  const BoxManager* boxes = BoxManager::Instance();
  return boxes && piece && boxes->IsKeptAsCrate(piece);
}

// Gives the kind and the count, such as "Apple:12". A box that is not a product box is written as
// "Battery".
std::string Content(const StockBox& box) {
  const auto* product = dynamic_cast<const ProductBox*>(&box);
  return fmt::format("{}:{}", product ? EnumName(product->type) : "Battery", box.ItemsCount());
}

// The order in which the game happens to hold things must not make two equal moments differ. Equal
// entries stay, so two like boxes are still two.
template <class T>
std::vector<T> Sorted(std::vector<T> values) {
  std::ranges::sort(values);
  return values;
}

}  // namespace

std::string MomentLine() {
  nlohmann::ordered_json moment;
  // Rounded to hundredths, so that tiny differences in the fraction do not show: 12.3456 becomes
  // 12.35.
  moment["cash"] = std::round(Prefs::UserCash() * 100) / 100;
  moment["energy"] = Prefs::UserEnergy();
  moment["xp"] = Prefs::UserXp();
  moment["day"] = Prefs::DayCount();

  int owned = 0;
  const ShopData& shop = ShopCatalogue().shop;
  for (const auto* list : {&shop.licenses, &shop.expansions, &shop.storage, &shop.cashCounter}) {
    owned += static_cast<int>(std::ranges::count_if(*list, &License::purchased));
  }
  owned += static_cast<int>(std::ranges::count_if(shop.services, &ShopService::purchased));
  moment["owned"] = owned;

  // Keeps its kinds in order by itself, so it needs no sorting later.
  std::map<std::string, int> shelves;
  std::vector<std::string> stored;
  std::vector<std::string> pieces;
  const RackManager* racks = RackManager::Instance();
  if (racks) {
    std::vector<const Object*> roots;
    for (const auto& rack : racks->allRacks) {
      if (!rack) continue;
      // Several racks can share one main transform. Such a group is named once, after the first of
      // them, but the shelves of each are still counted below.
      if (std::ranges::find(roots, rack->mainTransform.Get()) == roots.end()) {
        roots.push_back(rack->mainTransform);
        pieces.push_back(PieceName(rack.Get()));
      }
      if (const auto* sales = rack.As<RackProduction>()) {
        for (const auto& shelf : sales->shelves) {
          // Empty shelves are left out, and shelves of the same kind add up: 6 and 4 apples give
          // one entry of 10.
          if (shelf->ItemCount() > 0) shelves[std::string(EnumName(shelf->itemType))] += shelf->ItemCount();
        }
      }
      if (const auto* storage = rack.As<RackStorage>()) {
        for (const auto& shelf : storage->shelves) {
          for (const StockBox* box : shelf->ProdBoxes()) {
            // A place on the shelf may hold no box.
            if (box) stored.push_back(Content(*box));
          }
        }
      }
    }
    for (const auto& counter : racks->allCashCounters) {
      if (counter) pieces.push_back(KeptAsCrate(counter.Get()) ? CrateName(counter.Get()) : PieceName(counter.Get()));
    }
    for (const auto& stand : racks->allSpecialFurnitures) {
      if (stand) pieces.push_back(KeptAsCrate(stand.Get()) ? CrateName(stand.Get()) : PieceName(stand.Get()));
    }
  }
  std::vector<std::string> boxes;
  if (const BoxManager* manager = BoxManager::Instance()) {
    for (const auto& box : manager->boxesWeHave) {
      if (!box) continue;
      // Boxes of goods are listed by content; any other box here counts as crated furniture and
      // goes with the pieces.
      if (const auto* stock = box.As<StockBox>()) {
        boxes.push_back(Content(*stock));
      } else {
        pieces.push_back(CrateName(box.Get()));
      }
    }
  }
  // A piece in the hands that no list holds yet came out of its crate.
  if (const InteractionSystem* hands = InteractionSystem::Instance()) {
    const auto* held = hands->InteractionPicked.As<ShopAsset>();
    const bool listed =
        racks && (std::ranges::any_of(racks->allRacks,
                                      [held](const auto& rack) {
                                        // Racks are matched by main transform, because the list
                                        // may hold several parts of one piece. Counters and stands
                                        // are matched by the object itself.
                                        return rack && held && rack->mainTransform == held->mainTransform;
                                      }) ||
                  std::ranges::any_of(racks->allCashCounters, [held](const auto& c) { return c.Get() == held; }) ||
                  std::ranges::any_of(racks->allSpecialFurnitures, [held](const auto& s) { return s.Get() == held; }));
    if (held && !listed) pieces.push_back(CrateName(held));
  }
  moment["shelves"] = shelves;
  moment["boxes"] = Sorted(boxes);
  moment["stored"] = Sorted(stored);
  moment["pieces"] = Sorted(pieces);
  moment["orders"] = nlohmann::ordered_json::array();
  if (const OrderSystem* orders = OrderSystem::Instance()) {
    // Only the last entries, as many as are queued, are written: with 5 entries and 2 queued, the
    // fourth and fifth. Their order is kept, unlike that of the boxes. The queue must not be
    // longer than the list.
    for (const OrderItemAsync& entry : std::span(orders->Entries()).last(orders->QueueItems())) {
      moment["orders"].push_back(fmt::format("{}:{}:{}", EnumName(entry.type), entry.index, entry.quantity));
    }
  }
  return moment.dump();
}

}  // namespace Tillory::Playtest

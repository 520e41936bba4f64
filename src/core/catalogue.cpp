/*
 * Loads the two content files, checks that their entries agree with each other, and keeps one copy
 * of each. ShopCatalogue and ProductCatalogue return the kept copy, or else load, check, fill in
 * the derived names and store, in that order, so content that fails a check is never kept.
 * Products are checked against the shop, so asking for the products first loads the shop too.
 */
#include "core/catalogue.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "engine/base/app_static.h"
#include "engine/io/record.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"

namespace Tillory::Quornfield {

// Fields missing from these lists do not come from the files. For an Item, salePrice is set in
// play, while icon and templateLabel are derived in ProductCatalogue; a Furniture's icon is
// derived in ShopCatalogue.
TILLORY_RECORD(Item, name, itemType, rackType, storageType, unitPrice, marketPrice, unitCount, license)
TILLORY_RECORD(Battery, icon, name, templateLabel, storageType)
TILLORY_RECORD(ItemSO, items, battery)
TILLORY_RECORD(Furniture, name, rackType, variationType, designType, unitPrice, refundPrice)
TILLORY_RECORD(SpecialFurniture, electronicEquipmentType, icon, name, specialFurnitureTemplate)
TILLORY_RECORD(CashCounterData, icon, name, cashCounterType, templateLabel)
TILLORY_RECORD(Level, name, xps)
TILLORY_RECORD(License, icon, name, level, purchased, price)
TILLORY_RECORD(ShopService, icon, service, keyTitle, keyDescription, level, purchased, energy)
TILLORY_RECORD(ShopData, furnitures, specialFurnitures, cashCounters, levels, licenses, expansions, storage,
               cashCounter, services)

namespace {

constexpr char kProductsFile[] = "products.json";
constexpr char kShopFile[] = "shop.json";

// One entry of a list in a content file, for saying what is wrong with it.
struct Entry {
  std::string_view file;
  std::string_view list;
  size_t index;

  // The message points at the exact place, for example "licenses[3].level: there is no such
  // level".
  void Require(bool holds, std::string_view key, std::string_view problem) const {
    if (!holds) FailContent(file, fmt::format("{}[{}].{}: {}", list, index, key, problem));
  }
  void RequireTerm(std::string_view key, const std::string& term) const {
    Require(Localization::HasTerm(term), key, fmt::format("there is no term \"{}\"", term));
  }
};

// An empty list is an error too, so code that uses a checked catalogue can rely on a first entry.
// The first problem found ends the whole check.
template <class T, class Check>
void CheckEach(std::string_view file, std::string_view name, const std::vector<T>& list, Check check) {
  if (list.empty()) FailContent(file, fmt::format("{}: must not be empty", name));
  for (size_t i = 0; i < list.size(); ++i) check(Entry{file, name, i}, list[i]);
}

void CheckLicenses(const ShopData& shop, std::string_view name, const std::vector<License>& list) {
  CheckEach(kShopFile, name, list, [&](const Entry& at, const License& license) {
    at.RequireTerm("name", license.name);
    // Levels count from 1, so with 20 levels a licence may ask for 1 to 20.
    at.Require(license.level >= 1 && license.level <= std::ssize(shop.levels), "level", "there is no such level");
    at.Require(license.price >= 0, "price", "must not be negative");
  });
}

}  // namespace

void CheckCatalogue(const ShopData& shop) {
  CheckEach(kShopFile, "furnitures", shop.furnitures, [](const Entry& at, const Furniture& furniture) {
    at.RequireTerm("name", furniture.name);
    at.Require(furniture.refundPrice <= furniture.unitPrice, "refundPrice", "must not be more than the price");
  });
  CheckEach(kShopFile, "specialFurnitures", shop.specialFurnitures, [](const Entry& at, const SpecialFurniture& stand) {
    // Keeps an entry's index equal to its enum value, so that a stand can be looked up by indexing
    // with its type.
    at.Require(static_cast<size_t>(stand.electronicEquipmentType) == at.index, "electronicEquipmentType",
               "is out of order");
    at.RequireTerm("name", stand.name);
  });
  CheckEach(kShopFile, "cashCounters", shop.cashCounters,
            [](const Entry& at, const CashCounterData& counter) { at.RequireTerm("name", counter.name); });
  CheckEach(kShopFile, "levels", shop.levels, [&](const Entry& at, const Level& level) {
    // The ranges have to start at 0 and join without gaps or overlaps: after a level of 0 to 100,
    // the next must begin at exactly 100 and end above it.
    const float lastEnd = at.index == 0 ? 0 : shop.levels[at.index - 1].xps.y;
    at.Require(level.xps.x == lastEnd && level.xps.y > lastEnd, "xps", "must rise from the end of the level before");
  });
  CheckLicenses(shop, "licenses", shop.licenses);
  CheckLicenses(shop, "expansions", shop.expansions);
  CheckLicenses(shop, "storage", shop.storage);
  CheckLicenses(shop, "cashCounter", shop.cashCounter);
  CheckEach(kShopFile, "services", shop.services, [](const Entry& at, const ShopService& service) {
    at.RequireTerm("keyTitle", service.keyTitle);
    at.RequireTerm("keyDescription", service.keyDescription);
  });
}

void CheckCatalogue(const ItemSO& products, const ShopData& shop) {
  // One value of ItemType, the one at 0, is not a product, hence the minus one. Together with the
  // order check below, this means that each product appears exactly once, with type i + 1 at index
  // i.
  if (std::ssize(products.items) != EnumCount<ItemType>() - 1) FailContent(kProductsFile, "items: needs every product");
  CheckEach(kProductsFile, "items", products.items, [&](const Entry& at, const Item& item) {
    at.Require(static_cast<size_t>(item.itemType) == at.index + 1, "itemType", "is out of order");
    at.RequireTerm("name", item.name);
    // Counted from 1, so licence 1 is shop.licenses[0] and the size itself is still valid.
    at.Require(item.license >= 1 && item.license <= shop.licenses.size(), "license", "there is no such licence");
    at.Require(item.unitCount > 0, "unitCount", "must be at least 1");
    // The market price must be strictly higher, so a product sold at that price brings in more
    // than it cost.
    at.Require(item.unitPrice > 0 && item.marketPrice > item.unitPrice, "marketPrice", "must be above the unit price");
    at.Require(item.storageType != StorageType::None, "storageType", "fits no shelf");
    // Without a matching rack in the shop's list, the player could buy the product but no
    // furniture meant for it.
    at.Require(std::ranges::count(shop.furnitures, item.rackType, &Furniture::rackType) > 0, "rackType",
               "no such rack is sold");
  });
}

// Returns the kept object itself, so a change to purchased or hiredCashiers is seen by later
// callers. If loading or checking throws, nothing is stored and the next call tries again.
ShopDataSO& ShopCatalogue() {
  static AppStatic<std::optional<ShopDataSO>> catalogue;
  if (*catalogue) return **catalogue;
  auto shop = LoadContent<ShopData>(kShopFile);
  CheckCatalogue(shop);
  for (Furniture& rack : shop.furnitures) {
    // Built from the same three types that describe the rack, so entries that share all three
    // share a picture.
    rack.icon =
        fmt::format("rack/{}_{}_{}", EnumName(rack.rackType), EnumName(rack.variationType), EnumName(rack.designType));
  }
  return catalogue->emplace(std::move(shop));
}

ItemSO& ProductCatalogue() {
  static AppStatic<std::optional<ItemSO>> catalogue;
  if (*catalogue) return **catalogue;
  auto products = LoadContent<ItemSO>(kProductsFile);
  // Checked before the loop below names anything. ShopCatalogue never asks for the products, so
  // the two cannot call each other in a circle.
  CheckCatalogue(products, ShopCatalogue().shop);
  // The picture and the recipe share one name, so the world has to file a product's template under
  // "product/" followed by the name of its ItemType, or Recipe will throw.
  for (Item& item : products.items) item.icon = item.templateLabel = fmt::format("product/{}", EnumName(item.itemType));
  return catalogue->emplace(std::move(products));
}

// Gives a reference that needs no null check, unlike the FetchAsync loaders, which return null for
// an unknown label. The various Recipe methods rely on this.
const Template& RequireTemplate(const std::string& label) {
  const Template* recipe = Templates::Find(label);
  if (!recipe) throw std::out_of_range(fmt::format("There is no template \"{}\"", label));
  return *recipe;
}

}  // namespace Tillory::Quornfield

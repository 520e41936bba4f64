/*
 * Turns customization.json into the catalogue of looks and keeps one changeable copy of it for the
 * process. The file is first read into plain records of a single shape; Converted then checks each
 * list and passes its records through Item, Banner or Surface, keeping their order. The first call
 * of CustomizationCatalogue does the loading, and later calls return the same object.
 */
#include "store/shop_customization_so.h"

#include "engine/base/app_static.h"
#include "engine/io/record.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Tillory::Quornfield {
namespace {

// One shape serves all six lists. Banner alone reads textColor, and Surface alone reads
// tileMetres; elsewhere they are ignored.
struct LookRecord {
  std::string picture;
  PurchaseType purchaseType = PurchaseType::Cash;
  float cost = 0;
  bool purchased = false;
  Tiers tier = Tiers::Tier1;
  Color textColor;
  float tileMetres = 1;
};
TILLORY_RECORD(LookRecord, picture, purchaseType, cost, purchased, tier, textColor, tileMetres)

struct LookFile {
  std::vector<LookRecord> logos, banners, exteriorTop, exteriorWalls, interiorWalls, interiorFloors;
};
TILLORY_RECORD(LookFile, logos, banners, exteriorTop, exteriorWalls, interiorWalls, interiorFloors)

CustomizationData Item(const LookRecord& look) {
  return {Pictures::Get(look.picture), look.purchaseType, look.cost, look.purchased, look.tier};
}

// The result of Item fills the base part of the entry, and the colour fills the one field added to
// it.
CustomizationColorData Banner(const LookRecord& look) { return {Item(look), look.textColor}; }

CustomizationMaterialData Surface(const LookRecord& look) {
  CustomizationMaterialData surface{Item(look)};
  // At this point `icon` still holds the full texture that Item fetched, so the material must be
  // made before the next line replaces it. A picture "brick" gives a material from "brick" and a
  // card showing "brick/swatch".
  surface.material = MakeMaterial({.texture = surface.icon, .tileSize = look.tileMetres});
  surface.icon = Pictures::Get(look.picture + "/swatch");
  return surface;
}

template <class Data>
std::vector<Data> Converted(const std::vector<LookRecord>& looks, std::string_view key,
                            Data (*convert)(const LookRecord&)) {
  // The test for an empty list must come first, since front() needs an element.
  if (looks.empty() || !looks.front().purchased) {
    throw FormatError(fmt::format("customization.json: {}: a new shop must own the first look", key));
  }
  std::vector<Data> list;
  list.reserve(looks.size());
  for (const LookRecord& look : looks) list.push_back(convert(look));
  return list;
}

}  // namespace

ShopCustomizationSO ShopCustomizationSO::Load() {
  const auto file = LoadContent<LookFile>("customization.json");
  // The order must follow the fields of ShopCustomizationSO. The last four lists share a type, so
  // swapping two of them would still compile.
  return {Converted(file.logos, "logos", Item),
          Converted(file.banners, "banners", Banner),
          Converted(file.exteriorTop, "exteriorTop", Surface),
          Converted(file.exteriorWalls, "exteriorWalls", Surface),
          Converted(file.interiorWalls, "interiorWalls", Surface),
          Converted(file.interiorFloors, "interiorFloors", Surface)};
}

ShopCustomizationSO& CustomizationCatalogue() {
  static AppStatic<std::optional<ShopCustomizationSO>> catalogue;
  if (!*catalogue) *catalogue = ShopCustomizationSO::Load();
  return **catalogue;
}

}  // namespace Tillory::Quornfield

/*
 * Maps each kind to its catalogue list, names and purchase call, and turns the stored choice into
 * indexes and back. Parsing checks each field against the length of its kind's list, so the
 * catalogue must be there first.
 */
#include "store/customization_kind.h"

#include <fmt/format.h>

#include <charconv>

#include "core/item_manager.h"
#include "store/shop_customization_so.h"

namespace Tillory::Quornfield {
namespace {

struct KindFacts {
  std::string_view titleTerm;
  std::string_view ledgerName;
  void (ItemManager::*markPurchased)(int index);
};

// Matched to the kinds by order alone, so a new kind needs its row at the same place as in the
// enum.
constexpr PerKind<KindFacts> kFacts{{{
    {"CusLogo", "Logo_", &ItemManager::LogoPurchased},
    {"CusBanner", "Banner_", &ItemManager::BannerPurchased},
    {"CusExtTop", "Ext_Top_", &ItemManager::ExteriorTopPurchased},
    {"CusExtWall", "Ext_Wall_", &ItemManager::ExteriorWallPurchased},
    {"CusIntFloor", "Int_Floor_", &ItemManager::InteriorFloorPurchased},
    {"CusIntWall", "Int_Wall_", &ItemManager::InteriorWallPurchased},
}}};

// decltype(auto) keeps a returned reference a reference: RecordOf hands out the catalogue's own
// record, not a copy.
template <class Read>
decltype(auto) ReadList(CustomizationKind kind, Read read) {
  const ShopCustomizationSO& catalogue = *ItemManager::Instance()->customize;
  switch (kind) {
    case CustomizationKind::Logo:
      return read(catalogue.logos);
    case CustomizationKind::Banner:
      return read(catalogue.banners);
    case CustomizationKind::ExteriorTop:
      return read(catalogue.exteriorTop);
    case CustomizationKind::ExteriorWall:
      return read(catalogue.exteriorWalls);
    case CustomizationKind::InteriorFloor:
      return read(catalogue.interiorFloors);
    case CustomizationKind::InteriorWall:
      break;
  }
  return read(catalogue.interiorWalls);
}

// "7x" is not read to its end and gives 0, and so does "-1", which is out of range. An empty field
// or a number too large for int leaves `index` at its 0.
int ParseIndex(std::string_view field, int count) {
  while (field.starts_with(' ')) field.remove_prefix(1);
  while (field.ends_with(' ')) field.remove_suffix(1);
  int index = 0;
  const bool whole =
      std::from_chars(field.data(), field.data() + field.size(), index).ptr == field.data() + field.size();
  return whole && index >= 0 && index < count ? index : 0;
}

}  // namespace

int CountOf(CustomizationKind kind) {
  return ReadList(kind, [](const auto& list) { return static_cast<int>(list.size()); });
}

// An index outside the list throws, so the caller must keep below CountOf.
const CustomizationData& RecordOf(CustomizationKind kind, int index) {
  return ReadList(kind, [index](const auto& list) -> const CustomizationData& { return list.at(index); });
}

void MarkPurchased(CustomizationKind kind, int index) { (*ItemManager::Instance().*kFacts[kind].markPurchased)(index); }

std::string_view TitleTermOf(CustomizationKind kind) { return kFacts[kind].titleTerm; }

std::string NameInLedger(CustomizationKind kind, int index) {
  return fmt::format("{}{}", kFacts[kind].ledgerName, index);
}

PerKind<int> ParseSelection(std::string_view text) {
  PerKind<int> selection{};
  for (const auto& [kind, name] : EnumEntries<CustomizationKind>()) {
    const std::string_view field = text.substr(0, text.find(','));
    selection[kind] = ParseIndex(field, CountOf(kind));
    // Drops the field and its comma, but no more than is left. "0, 2" yields "0", then " 2", then
    // empty fields, which read as 0 for the remaining kinds.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
  }
  return selection;
}

std::string FormatSelection(const PerKind<int>& selection) { return fmt::format("{}", fmt::join(selection, ", ")); }

}  // namespace Tillory::Quornfield

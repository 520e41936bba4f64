// The looks that the shop can be given, from content/customization.json. Saves refer to them by position.
#pragma once

#include <vector>

#include "core/purchase_type.h"
#include "engine/base/color.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

struct CustomizationData {
  // The picture on the card. A logo or a banner (four times as wide as high) is that picture itself.
  Sprite icon;
  PurchaseType purchaseType = PurchaseType::Cash;
  float cost = 0;
  bool purchased = false;
  Tiers tier = Tiers::Tier1;
};

struct CustomizationColorData : CustomizationData {
  Color textColor;
};

struct CustomizationMaterialData : CustomizationData {
  MaterialPtr material;
};

struct ShopCustomizationSO {
  std::vector<CustomizationData> logos;
  std::vector<CustomizationColorData> banners;
  std::vector<CustomizationMaterialData> exteriorTop;
  std::vector<CustomizationMaterialData> exteriorWalls;
  std::vector<CustomizationMaterialData> interiorWalls;
  std::vector<CustomizationMaterialData> interiorFloors;

  static ShopCustomizationSO Load();
};

// Loaded once for the process: what is bought stays bought across reloads of the world.
ShopCustomizationSO& CustomizationCatalogue();

}  // namespace Tillory::Quornfield

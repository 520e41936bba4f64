// A rack or a cash counter.
#pragma once

#include "store/furniture_type.h"
#include "store/shop_asset.h"

namespace Tillory::Quornfield {

class FurnitureAsset : public ShopAsset {
 public:
  FurnitureType furnitureType = FurnitureType::Rack;
};

}  // namespace Tillory::Quornfield

// A box that holds one piece of furniture or equipment. Opening it puts the piece into the player's hands.
#pragma once

#include <functional>

#include "store/box.h"

namespace Tillory::Quornfield {

class ShopAsset;

class Crate : public Box {
 public:
  void ApplyHoldingLayer(int layer) override;
  void DeInteract() override;

 protected:
  // Starts build mode with `asset` and uses the crate up. Without an asset the crate stays in the hands.
  // `picked` runs once the asset is in the hands, before the crate goes.
  void HandOver(ShopAsset* asset, const std::function<void()>& picked = {});
};

}  // namespace Tillory::Quornfield

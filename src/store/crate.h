// A box that holds one piece of furniture or equipment. Opening it puts the piece into the player's hands.
#pragma once

#include "store/box.h"

namespace Tillory::Quornfield {

class ShopAsset;

class Crate : public Box {
 public:
  void ApplyHoldingLayer(int layer) override;
  void DeInteract() override;

 protected:
  // Starts build mode with `asset` and uses the crate up. Without an asset the crate stays in the hands.
  void HandOver(ShopAsset* asset);
};

}  // namespace Tillory::Quornfield

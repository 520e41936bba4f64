// The crate of a rack or a cash counter.
#pragma once

#include "store/crate.h"
#include "store/furniture_type.h"

namespace Tillory::Quornfield {

class FurnitureBox : public Crate {
 public:
  FurnitureType furnitureType = FurnitureType::Rack;
};

}  // namespace Tillory::Quornfield

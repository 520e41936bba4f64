// A rack for whole boxes.
#pragma once

#include <vector>

#include "store/rack.h"

namespace Tillory::Quornfield {

class ShelfStorage;

class RackStorage : public Rack {
 public:
  StorageVariationType storageVariationType = StorageVariationType::Double;
  std::vector<Ref<ShelfStorage>> shelves;

  void ToggleItems(bool show) override;
};

}  // namespace Tillory::Quornfield

// A sales rack, or one side of a composite one: its shelves and the places where customers stand.
#pragma once

#include <vector>

#include "store/rack.h"

namespace Tillory::Quornfield {

class ShelfProduct;

class RackProduction : public Rack {
 public:
  // Customers and rack.json know a shelf by its position here.
  std::vector<Ref<ShelfProduct>> shelves;
  std::vector<Ref<Object>> standPoints;
  bool isInPlacingMode = false;

  bool HasItems() const { return itemsWeHave != 0; }
  // The number of stocked shelves. Setting it keeps the registry's list of racks with stock true.
  int ItemsWeHave() const { return itemsWeHave; }
  void SetItemsWeHave(int count);
  int StandingPointsCount() const { return static_cast<int>(standPoints.size()); }
  // Each call hands out the next one.
  Object* GetStandPoint();
  // 0 for a shelf of another rack.
  int FindShelfIndex(const ShelfProduct* shelf) const;

  void PickAsset() override;
  void PlaceAsset() override;
  void ApplyHoldingLayer(int layer) override;
  void ToggleItems(bool show) override;

 private:
  int itemsWeHave = 0;
  size_t _indexStandPoint = 0;
};

}  // namespace Tillory::Quornfield

// Base of sales and storage shelves. A shelf offers several layouts of slots and uses one at a time.
#pragma once

#include <optional>
#include <vector>

#include "core/item_type.h"
#include "core/rack_type.h"
#include "core/storage_type.h"
#include "engine/base/math.h"
#include "player/interactable.h"
#include "store/placement_result.h"

namespace Tillory::Quornfield {

class Rack;

struct ShelfPlacement {
  // The kinds of goods that this layout takes.
  StorageType storageType = StorageType::None;
  // The slots in filling order, under the shelf's `stock`. See StackedAt.
  std::vector<Vec3> placements;

  std::optional<Vec3> FindPlacement(int index) const;
};

class Shelf : public Interactable {
 public:
  // None while the shelf is free.
  ItemType itemType = ItemType::None;
  Ref<Rack> rack;
  // In order of preference.
  std::vector<ShelfPlacement> shelfPlaces;
  // The parent of all that stands on the shelf.
  Ref<Object> stock;
  // The layout in use.
  int indexOrientation = kNoLayout;
  int indexPlacement = 0;

  RackType GetRackType() const;
  int ItemCount() const { return indexPlacement; }

  // Looking at a shelf lights up its whole rack.
  void Interact(bool isRightInteraction) override;
  void DeInteract() override;

 protected:
  static constexpr int kNoLayout = -1;

  void OnWorldPress() override;
  void OnWorldRelease() override;

  // The first that fits, or kNoLayout.
  int FindLayout(StorageType goods) const;
  const ShelfPlacement& Layout() const { return shelfPlaces.at(indexOrientation); }
};

}  // namespace Tillory::Quornfield

// A storage shelf: closed boxes of one product, or of batteries, under a label.
#pragma once

#include <string>
#include <vector>

#include "store/shelf.h"

namespace Tillory::Quornfield {

class BatteryBox;
class Box;
class ProductBox;
class ShelfLabel;
class StockBox;

// Numbered as in rack.json.
enum class StoredBoxType { None = -1, Product = 0, Battery = 1 };

class ShelfStorage : public Shelf {
 public:
  // None while the shelf is free.
  StorageType storageType = StorageType::None;
  StoredBoxType boxType = StoredBoxType::Product;
  Ref<ShelfLabel> itemTag;

  // In the order they were put here. indexPlacement only ever grows, so count these.
  const std::vector<Ref<StockBox>>& ProdBoxes() const { return prodBoxes; }
  bool HaveItems() const { return indexPlacement > 0 && storageType != StorageType::None; }

  PlacementResult PlaceItem(StorageType goods, ProductBox* product);
  PlacementResult PlaceItem(StorageType goods, BatteryBox* product);
  void RemoveBox(Box* productBox);

  // Restore one box for each of `boxesQuantities`, as many as fit: of a product, or of batteries.
  Task<> SetData(ItemType type, std::vector<int> boxesQuantities);
  Task<> SetData(std::vector<int> boxesQuantities);
  void ChangeItemStatus(bool show);

  using Interactable::BaseInteract;
  void BaseInteract(Interactable* InteractionPicked) override;

 private:
  // `type` is None for batteries.
  PlacementResult Place(StorageType goods, ItemType type, StockBox* box);
  Task<> Restore(StorageType goods, ItemType type, std::vector<int> boxesQuantities);
  bool Claim(StorageType goods, ItemType type);
  std::optional<int> FreeSlot() const;
  // Gives the place that the box must be moved to.
  Vec3 Hold(StockBox* box, int slot);
  Routine FlyIn(Ref<StockBox> box, Vec3 position);

  std::vector<Ref<StockBox>> prodBoxes;
  // What stands in each slot of the layout in use.
  std::vector<Ref<StockBox>> occupants;
};

}  // namespace Tillory::Quornfield

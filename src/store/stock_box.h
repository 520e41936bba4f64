// A box of like items that are handed out one by one: products, or batteries. The items exist only once it has been
// opened.
#pragma once

#include <vector>

#include "store/box.h"

namespace Tillory::Quornfield {

class ShelfStorage;

class StockBox : public Box {
 public:
  struct HandOut {
    Object* item = nullptr;  // Null from an empty box.
    bool isLast = false;
  };

  bool isOpen = false;
  // A carton with flaps, rather than an open crate.
  bool isClosable = true;
  Ref<Animator> anim;
  std::vector<Ref<MeshRenderer>> leaves;
  // The parent of the items, and their slots under it in hand-out order. See StackedAt.
  Ref<Object> contents;
  std::vector<Vec3> itemPosition;
  Ref<ShelfStorage> shelfInstance;

  int Capacity() const { return static_cast<int>(itemPosition.size()); }
  int ItemsCount() const { return Capacity() - index; }
  bool ItemsAvailable() const override { return index < Capacity(); }

  void OpenBox();
  void CloseBox();
  // An empty box offers an interstitial. If the item finds no place, give it back with ReturnObject.
  virtual HandOut GetNextItem();
  void ReturnObject() { --index; }

  void AddShelf(ShelfStorage* shelf);
  void ClearRackRef() override;
  void OnBoxPicked() override;
  void ApplyHoldingLayer(int layer) override;
  void ChangeMaterial(const MaterialPtr& material) override;
  void DeInteract() override;

 protected:
  void Start() override;

  // One new item, as a child of `contents`.
  virtual Object* MakeItem() = 0;
  // Leaves `quantity` items in the box, as far as it has room.
  void Fill(int quantity, bool open);
  // Takes an item into the slot emptied last. False when the box is full.
  bool TakeBack(Object* item);

 private:
  void CreateItems();
  void SetOpen(bool open);

  std::vector<Ref<Object>> items;
  // The next slot to hand out. Those before it are empty.
  int index = 0;
  // The layer last applied.
  int mask = 0;
};

}  // namespace Tillory::Quornfield

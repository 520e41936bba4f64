// A carton of spare batteries for the trolley.
#pragma once

#include "store/stock_box.h"

namespace Tillory::Quornfield {

class BatteryBox : public StockBox {
 public:
  // A full box, as delivered.
  void SetBox() { Fill(Capacity(), isOpen); }
  void SetBox(int quantity, bool open) { Fill(quantity, open); }

  using Box::OnBoxOpenClose;
  void OnBoxOpenClose(Interactable* InteractionInView) override;
  void OnBoxPicked() override;
  void Interact(bool isRightInteraction) override;

 private:
  Object* MakeItem() override;
};

}  // namespace Tillory::Quornfield

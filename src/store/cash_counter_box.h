// The crate of a cash counter.
#pragma once

#include "core/cash_counter_type.h"
#include "store/furniture_box.h"

namespace Tillory::Quornfield {

// Carries nothing but the type of the counter, which RackManager makes on opening. SetBox has to
// come first, or a Fixed counter is unpacked.
class CashCounterBox : public FurnitureBox {
 public:
  CashCounterType cashCounterType = CashCounterType::Fixed;

  void SetBox(CashCounterType type) { cashCounterType = type; }

  using Box::OnBoxOpenClose;
  using Interactable::BaseInteract;
  void OnBoxOpenClose() override;
  void BaseInteract(bool status) override;
  void Interact(bool isRightInteraction) override;
};

}  // namespace Tillory::Quornfield

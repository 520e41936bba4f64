// Lets the player pick out a waiting candidate.
#pragma once

#include "player/interactable.h"

namespace Tillory::Quornfield {

class Cashier;

class CashierOutline : public Interactable {
 public:
  void Initialize(Object* skinObj, Cashier* cashier);

  using Interactable::BaseInteract;
  void BaseInteract(bool status) override;
  bool OutlineIsHighlighted() const;
  void CashierClicked();

 private:
  Ref<Cashier> _cashier;
};

}  // namespace Tillory::Quornfield

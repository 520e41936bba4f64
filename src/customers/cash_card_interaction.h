// On the card or the notes that a customer holds out: a tap takes the payment.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class CashCardInteraction : public Component {
 private:
  void OnWorldPress() override;
};

}  // namespace Tillory::Quornfield

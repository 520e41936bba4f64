// A coin or a note that is counted out as change.
#pragma once

#include <array>
#include <functional>

#include "customers/checkout_types.h"
#include "customers/flight.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class CurrencyProp : public Component {
 public:
  Ref<MeshRenderer> renderer;
  // By CurrencyPanelButtonType.
  std::array<MeshPtr, kDenominationCount> looks;
  CurrencyPanelButtonType currencyType = CurrencyPanelButtonType::Cent1;

  void SetValue(CurrencyPanelButtonType type);
  // Takes over from a move that is under way.
  void MoveTo(Flight flight, std::function<void()> onMovementCompleted = {});

 private:
  Routine Move(Flight flight, std::function<void()> onMovementCompleted);

  RoutineHandle move;
};

}  // namespace Tillory::Quornfield

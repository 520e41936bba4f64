/*
 * Gives a piece of money its look and flies it to a place. MoveTo stops the flight under way
 * before it starts the next, so that two routines do not steer one piece.
 */
#include "customers/currency_prop.h"

#include <stdexcept>

#include "core/debugger.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

void CurrencyProp::SetValue(CurrencyPanelButtonType type) {
  currencyType = type;
  if (type == CurrencyPanelButtonType::Enter || type == CurrencyPanelButtonType::Clear) {
    Debugger::LogError("Invalid Currency");
    type = CurrencyPanelButtonType::Dollar1;
  }
  // Undo is the one button that gets here without being money.
  if (!IsMoney(type)) throw std::out_of_range("currencyPanelButtonType");
  renderer->SetMesh(looks[static_cast<size_t>(type)]);
}

void CurrencyProp::MoveTo(Flight flight, std::function<void()> onMovementCompleted) {
  move.Stop();
  move = StartRoutine(Move(std::move(flight), std::move(onMovementCompleted)));
}

// The arguments are taken by value, as the routine outlives the call that starts it.
Routine CurrencyProp::Move(Flight flight, std::function<void()> onMovementCompleted) {
  co_await Fly(Owner(), std::move(flight));
  if (onMovementCompleted) onMovementCompleted();
}

}  // namespace Tillory::Quornfield

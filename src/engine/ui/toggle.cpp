/*
 * Keeps the state, shows the object that belongs to it, and raises the event only when SetOn
 * changes the state.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/object.h"

namespace Tillory {

void Toggle::SetOn(bool value) {
  if (on == value) return;
  SetOnWithoutNotify(value);
  onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool value) {
  on = value;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Clicked() {
  SetOn(!on);
  Button::Clicked();
}

}  // namespace Tillory

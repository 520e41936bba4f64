/*
 * Forwards the press or the click of the Button on the same object as this component's own
 * onClick, and shares that Button's interactable state.
 */
#include "arcade/button_world.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace Tillory {

bool ButtonWorld::Interactable() const { return Owner()->Get<Button>()->Interactable(); }

void ButtonWorld::SetInteractable(bool value) { Owner()->Get<Button>()->SetInteractable(value); }

// The choice between press and click is made once, here, so firesOnPress has to be set before this
// runs.
void ButtonWorld::Awake() {
  Button& button = *Owner()->Get<Button>();
  (firesOnPress ? button.onPress : button.onClick).Add(this, [this] { onClick.Raise(); });
}

}  // namespace Tillory

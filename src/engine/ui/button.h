// A rectangle that can be clicked. It sinks while pressed and greys while it is not interactable.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace Tillory {

class Button : public Widget, public PointerHandler {
 public:
  Event<> onClick;
  // For buttons that act while they are held.
  Event<> onPress;
  Event<> onRelease;

  // Its parts, for whoever changes them later. Any may be empty.
  Ref<Image> image;
  Ref<Image> icon;
  Ref<Text> label;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  bool Pressed() const { return pressed; }
  // The key presses it whenever a finger could. Of several buttons with one key, the topmost gets it.
  Key ShortcutKey() const { return key; }
  void SetShortcutKey(Key value);

 private:
  Key key = Key::None;
  bool interactable = true;
  bool pressed = false;
};

}  // namespace Tillory

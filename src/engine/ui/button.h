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
  void SetInteractable(bool value) { ChangeLook(interactable, value); }
  bool Pressed() const { return pressed; }
  // The key presses it whenever a finger could. Of several buttons with one key, the topmost gets it.
  Key ShortcutKey() const { return key; }
  void SetShortcutKey(Key value);

  // The active ones that have a key.
  static const std::vector<Button*>& WithKeys();

  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnPointerClick(const PointerData& pointer) override;
  void OnHover(bool over) override { ChangeLook(hovered, over); }
  bool KeepsDrag() const override { return false; }
  bool TakesInput() const override { return interactable; }

 protected:
  virtual void Clicked() { onClick.Raise(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Restyle(PaintState& state, const Rect& rect) override;
  void ListKey(bool listed);

  Key key = Key::None;
  bool interactable = true;
  bool pressed = false;
  bool hovered = false;
};

}  // namespace Tillory

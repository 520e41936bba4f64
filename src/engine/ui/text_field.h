// One line that the player types into. A press begins the edit with all selected, so that typing replaces it, and a
// second press puts the caret at the end. Enter, Escape or a press elsewhere ends the edit.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace Tillory {

class TextField final : public Widget, public PointerHandler {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  // Enter, after onEndEdit.
  Event<const std::string&> onSubmit;

  Ref<Text> label;
  // Shown while the field is empty.
  Ref<Text> placeholder;
  int characterLimit = 64;
  // Shows a dot for each character.
  bool masked = false;
  bool interactable = true;

  const std::string& GetText() const { return text; }
  // Raises nothing.
  void SetText(std::string_view value);
  bool Editing() const { return Focused() == this; }
  void BeginEdit();
  void EndEdit();

  // The one that is being typed into, if any.
  static TextField* Focused();

  void OnPointerClick(const PointerData& pointer) override;
  bool KeepsDrag() const override { return false; }
  bool TakesInput() const override { return interactable; }

 private:
  void OnDisable() override;
  void PaintOverChildren(const PaintState& state, const Rect& rect) override;
  Routine Edit();
  void TakeTyping();

  RoutineHandle edit;
  bool caretShown = false;
  bool allSelected = false;
  std::string text;
};

}  // namespace Tillory

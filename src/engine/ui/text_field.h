// One line that the player types into. A press begins the edit; Enter, Escape or a press elsewhere ends it.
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

  const std::string& GetText() const { return text; }
  // Raises nothing.
  void SetText(std::string_view value);
  bool Editing() const { return editing; }
  void BeginEdit();
  void EndEdit();

 private:
  std::string text;
  bool editing = false;
};

}  // namespace Tillory

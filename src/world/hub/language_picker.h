// The name of the language in use, between two arrows that step through the others.
#pragma once

#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

struct LanguagePickerParts {
  Node<RowLayout> root;
  Node<Button> previous;
  Node<Button> next;
};

// With `save`, each step is stored at once.
LanguagePickerParts LanguagePicker(Object* parent, bool save, TextStyle style = Theme::kTitle);

}  // namespace Tillory::Quornfield

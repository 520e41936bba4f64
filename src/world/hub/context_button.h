// The round, captioned buttons that lie over the world.
#pragma once

#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

struct ContextButton {
  std::string name;
  std::string_view icon;
  std::string_view term;
  Key key = Key::None;
  ButtonStyle style = Theme::kLightButton;
  bool silent = false;  // Its handler plays a sound of its own.
};

Node<Button> AddContextButton(Object* parent, const ContextButton& options);

}  // namespace Tillory::Quornfield

/*
 * Builds a round icon button of fixed size, hangs its caption beneath it and returns the button,
 * which the caller then places and wires.
 */
#include "world/hub/context_button.h"

namespace Tillory::Quornfield {

Node<Button> AddContextButton(Object* parent, const ContextButton& options) {
  constexpr float kDiameter = 76;
  constexpr Vec2 kCaptionSize{112, 24};
  auto button =
      Kit::IconButton(parent, options.name, options.icon, options.style, options.key, kDiameter, options.silent);
  // The offset is the caption's height plus one, -25.
  Kit::Label(button, options.term, Theme::kOverWorld.Sized(18))
      .Size(kCaptionSize.x, kCaptionSize.y)
      .At(Anchor::kBottom, {0, -kCaptionSize.y - 1});
  return button;
}

}  // namespace Tillory::Quornfield

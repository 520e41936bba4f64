// A card on the edge of a shelf with a picture and a few characters. How it looks is up to the world.
#pragma once

#include <string>

#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class ShelfLabel : public Component {
 public:
  const std::string& Text() const { return text; }
  const Sprite& Icon() const { return icon; }

  void Show(std::string newText, Sprite newIcon) {
    if (newText == text && newIcon == icon) return;
    text = std::move(newText);
    icon = std::move(newIcon);
    Redraw();
  }

 private:
  virtual void Redraw() = 0;

  std::string text;
  Sprite icon;
};

}  // namespace Tillory::Quornfield

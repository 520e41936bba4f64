// A coloured rectangle, rounded if need be, or a picture tinted by the colour.
#pragma once

#include <string_view>

#include "engine/render/fwd.h"
#include "engine/ui/widget.h"

namespace Tillory {

enum class FillMethod { Horizontal, Vertical, Radial };

class Image final : public Graphic {
 public:
  // A picture's name: "icon/gear", "emoji/1f34e", "product/Apple". Empty for a plain shape.
  void SetSprite(std::string_view name);
  void SetSprite(Sprite picture);
  const Sprite& GetSprite() const { return sprite; }
  // On at first: a picture keeps its proportions inside the rectangle.
  void SetPreservesAspect(bool value);
  // The look of what is locked.
  void SetGreyed(bool value);

  // More than half the shorter side makes a capsule or a circle.
  void SetRadius(float units);
  void SetBorder(Color borderColor, float units);
  void SetShadow(Color shadowColor, float blur, Vec2 offset = {0, -4});
  // The colour at the bottom edge; its own colour is then that of the top.
  void SetGradient(Color bottom);
  // A darker rim along the bottom, which makes a button look raised.
  void SetLip(float units);

  // How much of it shows: from the left, from the bottom, or clockwise from the top.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);
  void SetFillMethod(FillMethod method);

 private:
  Sprite sprite;
  float fillAmount = 1;
};

}  // namespace Tillory

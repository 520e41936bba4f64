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
  void SetSprite(const Sprite& picture);
  const Sprite& GetSprite() const { return sprite; }
  // On at first: a picture keeps its proportions inside the rectangle.
  void SetPreservesAspect(bool value) { ChangeLook(preservesAspect, value); }
  // The look of what is locked.
  void SetGreyed(bool value) { ChangeLook(greyed, value); }

  // More than half the shorter side makes a capsule or a circle.
  void SetRadius(float units) { ChangeLook(radius, units); }
  void SetBorder(Color line, float units);
  void SetShadow(Color shade, float blur, Vec2 offset = {0, -4});
  // The colour at the bottom edge; its own colour is then that of the top.
  void SetGradient(Color bottom) { ChangeLook(gradientBottom, {bottom}); }
  // A darker rim along the bottom, which makes a button look raised.
  void SetLip(float units) { ChangeLook(lip, units); }

  // How much of it shows: from the left, from the bottom, or clockwise from the top.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { ChangeLook(fillAmount, Clamp01(amount)); }
  void SetFillMethod(FillMethod method) { ChangeLook(fillMethod, method); }

 private:
  void Paint(const PaintState& state, const Rect& rect) override;
  void PaintShape(const PaintState& state, const Rect& rect) const;
  void PaintPicture(const PaintState& state, const Rect& rect);
  Rect Filled(const Rect& rect) const;
  float Sweep() const { return fillMethod == FillMethod::Radial ? fillAmount : 1; }

  Sprite sprite;
  Sprite greySprite;
  bool preservesAspect = true;
  bool greyed = false;
  float radius = 0;
  float lip = 0;
  std::optional<Color> gradientBottom;
  Color borderColor;
  float borderWidth = 0;
  Color shadowColor = kClear;
  float shadowBlur = 0;
  Vec2 shadowOffset;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
};

}  // namespace Tillory

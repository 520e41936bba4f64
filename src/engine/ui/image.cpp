/*
 * Paints either a picture or a plain rounded shape, built up from quads that are added back to
 * front. The setters go through ChangeLook, and Paint chooses between PaintPicture and PaintShape
 * by whether there is a sprite. A horizontal or vertical fill cuts the rectangle itself, while a
 * radial one leaves it whole and is passed on through Sweep.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/paint.h"

namespace Tillory {
namespace {

constexpr float kLipShade = 0.22f;

Sprite GreyCopy(const Sprite& picture) {
  const glm::ivec2 size(picture->Size());
  return Texture::Lazy(size.x, size.y, [picture] {
    Bitmap grey = picture->Pixels();
    for (Pixel& pixel : std::span(grey.Data(), static_cast<size_t>(grey.Width()) * grey.Height())) {
      pixel = Pixel::From(Desaturated(pixel.ToColor()));
    }
    return grey;
  });
}

Rect FittedInside(const Rect& rect, Vec2 proportions) {
  // A 50x50 picture in a 200x100 rectangle has scales 4 and 2; the smaller gives 100x100 in the
  // centre. The minimum of 1 avoids a division by 0 for an empty picture.
  const Vec2 scales = rect.Size() / glm::max(proportions, 1.0f);
  const Vec2 half = proportions * std::min(scales.x, scales.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

void Image::SetSprite(std::string_view name) { SetSprite(name.empty() ? nullptr : Pictures::Get(name)); }

void Image::SetSprite(const Sprite& picture) {
  // The grey copy belongs to the old picture, so it is dropped and made again when next needed.
  if (ChangeLook(sprite, picture)) greySprite = nullptr;
}

void Image::SetBorder(Color line, float units) {
  ChangeLook(borderColor, line);
  ChangeLook(borderWidth, units);
}

void Image::SetShadow(Color shade, float blur, Vec2 offset) {
  ChangeLook(shadowColor, shade);
  ChangeLook(shadowBlur, blur);
  ChangeLook(shadowOffset, offset);
}

Rect Image::Filled(const Rect& rect) const {
  Rect filled = rect;
  if (fillMethod == FillMethod::Horizontal) filled.max.x = Lerp(rect.min.x, rect.max.x, fillAmount);
  if (fillMethod == FillMethod::Vertical) filled.max.y = Lerp(rect.min.y, rect.max.y, fillAmount);
  return filled;
}

void Image::Paint(const PaintState& state, const Rect& rect) {
  if (fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  if (sprite) {
    PaintPicture(state, preservesAspect ? FittedInside(rect, sprite->Size()) : rect);
  } else {
    PaintState own = state;
    own.greyed |= greyed;
    const Rect filled = Filled(rect);
    PaintShape(own, {state.Snapped(filled.min), state.Snapped(filled.max)});
  }
}

void Image::PaintShape(const PaintState& state, const Rect& rect) const {
  const Color face = GetColor();
  const auto shape = [this](const Rect& area, Color fill) {
    // A radius of 30 on a 100x40 area is cut to 20, half the shorter side.
    const float corner = std::min({radius, area.Size().x / 2, area.Size().y / 2});
    return Quad{.rect = area, .color = fill, .cornerRadius = corner, .radialFill = Sweep()};
  };
  if (shadowColor.a > 0) {
    Quad shadow =
        shape({rect.min + shadowOffset, rect.max + shadowOffset}, shadowColor.WithAlpha(shadowColor.a * face.a));
    shadow.blur = shadowBlur;
    state.Add(shadow);
  }
  // The whole shape in a darker colour goes beneath; the face, raised by `lip`, then leaves only
  // its bottom strip in sight.
  if (lip > 0) state.Add(shape(rect, gradientBottom.value_or(face).Darker(kLipShade)));
  Quad top = shape({state.Snapped(rect.min + Vec2(0, lip)), rect.max}, face);
  top.bottomColor = gradientBottom;
  state.Add(top);
  if (borderWidth > 0) {
    Quad border = shape(rect, borderColor);
    border.border = borderWidth;
    state.Add(border);
  }
}

void Image::PaintPicture(const PaintState& state, const Rect& rect) {
  const bool grey = greyed || state.greyed;
  if (grey && !greySprite) greySprite = GreyCopy(sprite);
  const Rect filled = Filled(rect);
  // The picture is cut along with the rectangle, not squeezed into it. A vertical fill of 0.25
  // shows V from 0.75 to 1, its bottom quarter.
  const Vec2 share = filled.Size() / rect.Size();
  state.Add({.rect = filled,
             .color = greyed ? Desaturated(GetColor()) : GetColor(),
             .bottomColor = gradientBottom,
             .texture = grey ? greySprite : sprite,
             .uv = {{0, 1 - share.y}, {share.x, 1}},
             .cornerRadius = std::min({radius, filled.Size().x / 2, filled.Size().y / 2}),
             .radialFill = Sweep()});
}

}  // namespace Tillory

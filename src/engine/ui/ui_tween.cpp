/*
 * Builds tweens that take one property of a widget from its present value to a given one. Property
 * wraps a getter and a setter in a custom tween: the outer lambda reads the start value when the
 * tween calls it, not when the tween is built, and the inner one writes the mix for each progress
 * t.
 */
#include "engine/ui/ui_tween.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Tillory::UITween {
namespace {

// std::invoke takes member function pointers and lambdas alike. From 0.2 to 1, a t of 0.5 hands
// the setter 0.6.
template <class Target, class Value, class Get, class Set>
Tween Property(Target* target, Value to, float seconds, Get get, Set set) {
  return Tween::Custom(target, seconds, [=] {
    return [=, from = std::invoke(get, *target)](float t) { std::invoke(set, *target, glm::mix(from, to, t)); };
  });
}

Tween AnchoredAxis(RectTransform* rect, int axis, float to, float seconds) {
  return Property(
      rect, to, seconds, [axis](const RectTransform& target) { return target.AnchoredPosition()[axis]; },
      [axis](RectTransform& target, float value) {
        // Reads the position anew at each step and replaces one axis, so that tweens of X and Y
        // can run side by side without undoing each other.
        Vec2 position = target.AnchoredPosition();
        position[axis] = value;
        target.SetAnchoredPosition(position);
      });
}

}  // namespace

Tween Alpha(CanvasGroup* group, float to, float seconds) {
  return Property(group, to, seconds, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Tween Alpha(Graphic* graphic, float to, float seconds) {
  return Property(graphic, to, seconds, [](const Graphic& target) { return target.GetColor().a; }, &Graphic::SetAlpha);
}

Tween Tint(Graphic* graphic, Color to, float seconds) {
  // Blends through Mixed instead of glm::mix, so it cannot go through Property.
  return Tween::Custom(graphic, seconds, [=] {
    return [=, from = graphic->GetColor()](float t) { graphic->SetColor(from.Mixed(to, t)); };
  });
}

Tween AnchoredPosition(RectTransform* rect, Vec2 to, float seconds) {
  return Property(rect, to, seconds, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Tween AnchoredPositionX(RectTransform* rect, float to, float seconds) { return AnchoredAxis(rect, 0, to, seconds); }
Tween AnchoredPositionY(RectTransform* rect, float to, float seconds) { return AnchoredAxis(rect, 1, to, seconds); }

Tween SizeDelta(RectTransform* rect, Vec2 to, float seconds) {
  return Property(rect, to, seconds, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Tween FillAmount(Image* image, float to, float seconds) {
  return Property(image, to, seconds, &Image::FillAmount, &Image::SetFillAmount);
}

}  // namespace Tillory::UITween

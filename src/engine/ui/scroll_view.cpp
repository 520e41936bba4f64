/*
 * Scrolls by moving the content's anchored position, which is the one record of the offset: Offset
 * reads it and MoveTo writes it. While a finger drags, Update measures the speed; after release it
 * hands that speed to Glide, which slows it and draws the content back from past its ends.
 * SetOffset, which the wheel and Reveal use, keeps within the ends and stops any glide.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/ui/paint.h"

namespace Tillory {
namespace {

// Rates, a second: at which a glide slows, an overshoot springs back, and the measured speed follows the finger.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 14;
constexpr float kSpeedTracking = 20;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
// The share of a drag past an end that the content follows.
constexpr float kStretch = 0.3f;
constexpr float kUnitsPerNotch = 100;
constexpr float kBarWidth = 5;
constexpr float kShortestBar = 32;

// The share of the remaining way to cover in one frame. Being exponential, two short frames do the
// same as one long one: at a rate of 14, 1/60 s covers about 21%.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void ScrollView::OnAttached() {
  Widget::OnAttached();
  Transform()->SetClipsChildren(true);
}

void ScrollView::OnDisable() {
  finger.reset();
  StopGliding();
}

float ScrollView::Offset() const { return content->AnchoredPosition()[Axis()] * Sign(); }

float ScrollView::MaxOffset() const { return std::max((content->Size() - Transform()->Size())[Axis()], 0.0f); }

void ScrollView::MoveTo(float offset) {
  Vec2 position = content->AnchoredPosition();
  position[Axis()] = offset * Sign();
  content->SetAnchoredPosition(position);
}

void ScrollView::SetOffset(float units) {
  StopGliding();
  MoveTo(units <= 0 ? 0 : std::min(units, MaxOffset()));
}

void ScrollView::Reveal(RectTransform* target) {
  const Rect onScreen = target->ScreenRect();
  const Rect view = Transform()->LocalRect();
  const float below = std::max((view.min - Transform()->ScreenToLocal(onScreen.min))[Axis()], 0.0f);
  const float beyond = std::max((Transform()->ScreenToLocal(onScreen.max) - view.max)[Axis()], 0.0f);
  SetOffset(Offset() + (below - beyond) * Sign());
}

void ScrollView::Wheel(float notches) {
  if (!finger) SetOffset(Offset() - notches * kUnitsPerNotch);
}

void ScrollView::OnPointerDown(const PointerData& pointer) {
  finger = pointer.id;
  // Starting from the current offset keeps the content from jumping, and earlier movement out of
  // the first measured speed.
  draggedOffset = offsetLastFrame = Offset();
  StopGliding();
}

void ScrollView::OnDrag(const PointerData& pointer) {
  if (finger != pointer.id || MaxOffset() <= 0) return;
  const Vec2 moved =
      Transform()->ScreenToLocal(pointer.position) - Transform()->ScreenToLocal(pointer.position - pointer.delta);
  // The sum is kept unclamped, so that dragging back retraces the same path. Past an end 30% of it
  // shows: a sum of -100 puts the content at -30.
  draggedOffset += moved[Axis()] * Sign();
  MoveTo(Lerp(std::clamp(draggedOffset, 0.0f, MaxOffset()), draggedOffset, kStretch));
}

void ScrollView::OnPointerUp(const PointerData& pointer) {
  if (finger == pointer.id) finger.reset();
}

void ScrollView::Update() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (finger) {
    velocity = Lerp(velocity, (Offset() - offsetLastFrame) / seconds, Approach(kSpeedTracking, seconds));
    offsetLastFrame = Offset();
  } else if (velocity != 0 || Offset() != 0) {
    // Runs without speed too, so that content which has shrunk is drawn back inside.
    Glide(seconds);
  }
}

void ScrollView::Glide(float seconds) {
  float offset = Offset() + velocity * seconds;
  const float inside = std::clamp(offset, 0.0f, MaxOffset());
  // Past an end the speed fades at a rate of 28 instead of 3.5, so that the spring soon wins.
  velocity *= 1 - Approach(offset == inside ? kFriction : 2 * kSpring, seconds);
  if (std::abs(velocity) < kRestSpeed) StopGliding();
  offset = Lerp(offset, inside, Approach(kSpring, seconds));
  MoveTo(std::abs(offset - inside) < kRestDistance ? inside : offset);
}

std::optional<float> ScrollView::ContentHeight(float width) {
  // Sideways content is not held to the window's width, so its height is taken at its own.
  return content ? std::optional(content->PreferredHeight(horizontal ? content->PreferredWidth() : width))
                 : std::nullopt;
}

void ScrollView::PaintOverChildren(const PaintState& state, const Rect& rect) {
  if (!content || barColor.a <= 0) return;
  const float view = rect.Size()[Axis()];
  const float whole = content->ArrangedRect().Size()[Axis()];
  if (whole <= view + kRestDistance) return;
  // A view of 200 on content of 800 gives a bar of 50; at offset 300 of 600 it starts halfway
  // along the free 150, at 75.
  const float length = std::max(view * view / whole, kShortestBar);
  const float start = Clamp01(Offset() / (whole - view)) * (view - length);
  const Vec2 corner =
      horizontal ? Vec2(rect.min.x + start, rect.min.y) : Vec2(rect.max.x - kBarWidth, rect.max.y - start - length);
  const Vec2 size = horizontal ? Vec2(length, kBarWidth) : Vec2(kBarWidth, length);
  state.Add({.rect = {corner, corner + size}, .color = barColor, .cornerRadius = kBarWidth / 2});
}

}  // namespace Tillory

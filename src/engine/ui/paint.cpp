/*
 * Walks a tree of arranged rectangles and has their widgets add quads to a draw list. Each node
 * hands its children a copy of its paint state, with the transform and clip worked out anew, so
 * fading and shading pass downwards and not sideways. PaintTree does this in one go and leaves
 * nodes that paint on top until the rest is done. PaintAhead does similar work in slices of time,
 * keeping stacks of what is left between calls.
 */
#include "engine/ui/paint.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace Tillory {
namespace {

constexpr float kInvisibleAlpha = 0.002f;
// Units by which shadows, badges and pointing hands may stick out of a list's item before it is skipped as unseen.
constexpr float kOverhang = 80;

bool IsOutOfSight(const RectTransform& node, const PaintState& state) {
  if (!state.clip) return false;
  const Rect rect = node.ArrangedRect();
  // The overhang is added in the node's own units, so `state.transform` must already be that of
  // the node.
  return !Transformed(state.transform, Rect{rect.min - kOverhang, rect.max + kOverhang}).Overlaps(*state.clip);
}

template <class Call>
void ForEachWidget(const RectTransform& node, Call call) {
  for (Widget* widget : node.Widgets()) {
    if (widget && widget->Enabled()) call(*widget);
  }
}

using Postponed = std::vector<std::pair<RectTransform*, PaintState>>;

void PaintNode(RectTransform& node, PaintState state, Postponed& onTop) {
  const Rect rect = node.ArrangedRect();
  // Comes before the visibility test, because Restyle works on this node's copy of the state and
  // can change the alpha tested next.
  ForEachWidget(node, [&](Widget& widget) { widget.Restyle(state, rect); });
  // Leaves out everything below as well. A determinant of 0 means the node is squashed to a line
  // or a point.
  if (state.alpha < kInvisibleAlpha || glm::determinant(state.transform) == 0) return;
  ForEachWidget(node, [&](Widget& widget) { widget.Paint(state, rect); });

  PaintState below = state;
  if (node.ClipsChildren()) {
    const Rect bounds = Transformed(state.transform, rect);
    // Nested clips can only shrink; without one from above, the bounds are intersected with
    // themselves.
    below.clip = Intersection(bounds, state.clip.value_or(bounds));
  }
  for (RectTransform* child : node.ArrangedChildren()) {
    below.transform = state.transform * child->ToParent(rect);
    if (IsOutOfSight(*child, below)) continue;
    if (child->PaintsOnTop()) {
      // The state is stored with the child, so it keeps the transform, clip and fading of its
      // place in the tree.
      onTop.emplace_back(child, below);
    } else {
      PaintNode(*child, below, onTop);
    }
  }
  ForEachWidget(node, [&](Widget& widget) { widget.PaintOverChildren(state, rect); });
}

}  // namespace

Rect Transformed(const glm::mat3& matrix, const Rect& rect) {
  const Vec2 center = Transformed(matrix, rect.Center());
  // Absolute values make turned sides add up instead of cancelling out: a 4 by 2 rectangle turned
  // by 90 degrees gets half sizes of 1 and 2, so bounds of 2 by 4.
  const Vec2 half = (glm::abs(Vec2(matrix[0])) * rect.Size().x + glm::abs(Vec2(matrix[1])) * rect.Size().y) / 2.0f;
  return {center - half, center + half};
}

Color Desaturated(Color color) {
  constexpr float kPaling = 0.25f;
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return Color{grey, grey, grey, color.a}.Lighter(kPaling);
}

bool PaintState::PixelExact() const {
  return onScreen && Vec2(transform[0]) == Vec2(canvasScale, 0) && Vec2(transform[1]) == Vec2(0, canvasScale);
}

Vec2 PaintState::Snapped(Vec2 point) const {
  if (!PixelExact()) return point;
  // Rounds in the list's units and converts back: at a scale of 2 with no offset, 10.3 becomes
  // 20.6, then 21, then 10.5.
  return (glm::round(Transformed(transform, point)) - Vec2(transform[2])) / canvasScale;
}

void PaintState::Add(Quad quad) const {
  const auto styled = [this](Color color) {
    if (greyed) color = Desaturated(color);
    return (shade >= 0 ? color.Darker(shade) : color.Lighter(-shade)).WithAlpha(color.a * alpha);
  };
  quad.color = styled(quad.color);
  if (quad.bottomColor) quad.bottomColor = styled(*quad.bottomColor);
  // Both ends of a gradient must be invisible for the quad to be dropped.
  if (std::max(quad.color.a, quad.bottomColor.value_or(kClear).a) < kInvisibleAlpha) return;
  list.transform = transform;
  list.clip = clip;
  list.Add(quad);
}

void PaintTree(RectTransform& root, const PaintState& state) {
  Postponed onTop;
  PaintNode(root, state, onTop);
  // Each postponed node is a tree of its own, so what it postpones in turn is painted right after
  // it.
  for (const auto& [node, nodeState] : onTop) PaintTree(*node, nodeState);
}

void PaintAhead::Measure(RectTransform& root) { measuring.emplace_back(&root); }

bool PaintAhead::Measured(Clock::time_point until) {
  // The time is checked between nodes, so a single slow one can run past `until`.
  while (!measuring.empty() && Clock::now() < until) {
    const Ref<RectTransform> node = measuring.back();
    measuring.pop_back();
    if (!node) continue;
    bool leaf = true;
    for (const Object* child : node->Owner()->Children()) {
      auto* below = child->ActiveSelf() && !child->Get<Canvas>() ? child->Get<RectTransform>() : nullptr;
      if (!below) continue;
      measuring.emplace_back(below);
      leaf = false;
    }
    // The width is thrown away; asking for it is what shapes the text. Only leaves are asked, as a
    // layout would ask all its children at once.
    if (leaf) ForEachWidget(*node, [](Widget& widget) { widget.ContentWidth(); });
  }
  return measuring.empty();
}

void PaintAhead::Add(RectTransform& root, const glm::mat3& transform) {
  pending.push_back({&root, transform, std::nullopt, std::nullopt});
}

void PaintAhead::Add(RectTransform& root, const Rect& parentRect, const glm::mat3& parentTransform) {
  pending.push_back({&root, parentTransform, std::nullopt, parentRect});
}

bool PaintAhead::Continue(DrawList& list, Clock::time_point until) {
  while (!pending.empty() && Clock::now() < until) {
    const Pending next = std::move(pending.back());
    // Popped before painting, because Paint pushes the children onto the same stack.
    pending.pop_back();
    if (next.node) Paint(list, next);
  }
  return pending.empty();
}

void PaintAhead::Paint(DrawList& list, const Pending& next) {
  RectTransform& node = *next.node;
  glm::mat3 transform = next.transform;
  if (next.parentRect) {
    // Called for its effect: the node has to be laid out before ToParent can place it.
    node.Size();
    transform = transform * node.ToParent(*next.parentRect);
  }
  PaintState state{.list = list, .transform = transform, .canvasScale = scale, .clip = next.clip};
  const Rect rect = node.ArrangedRect();
  ForEachWidget(node, [&](Widget& widget) { widget.Restyle(state, rect); });
  // Undoes any fading by Restyle, so that hidden widgets still draw their glyphs.
  state.alpha = 1;
  ForEachWidget(node, [&](Widget& widget) { widget.Paint(state, rect); });
  ForEachWidget(node, [&](Widget& widget) { widget.PaintOverChildren(state, rect); });
  PaintState below = state;
  if (node.ClipsChildren()) {
    const Rect bounds = Transformed(state.transform, rect);
    below.clip = Intersection(bounds, state.clip.value_or(bounds));
  }
  const std::vector<RectTransform*>& children = node.ArrangedChildren();
  // Pushed last to first, so that the first child is popped first.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    below.transform = state.transform * (*child)->ToParent(rect);
    if (!IsOutOfSight(**child, below)) pending.push_back({*child, below.transform, below.clip, std::nullopt});
  }
}

}  // namespace Tillory

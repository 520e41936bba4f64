// Sizes are worked out on demand and kept: widths first, since the height of a text depends on its width.
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Tillory {

// Asks only for the child's own switch, so that a tree can be laid out while something above it is
// off. Nested canvases are left out, as they take their size from the canvas.
std::vector<RectTransform*> RectTransform::ActiveChildren() const {
  std::vector<RectTransform*> active;
  for (const Object* child : Owner()->Children()) {
    auto* rect = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (rect && !rect->canvas) active.push_back(rect);
  }
  return active;
}

std::vector<RectTransform*> RectTransform::LaidOutChildren() const {
  std::vector<RectTransform*> laidOut = ActiveChildren();
  std::erase_if(laidOut, [](const RectTransform* child) { return child->ignoresLayout; });
  return laidOut;
}

// An empty optional ranks below any number, so the result stays empty unless a widget gives a
// width. Only a wrapper then asks its children, and takes the widest.
std::optional<float> RectTransform::ContentWidth() {
  std::optional<float> width;
  for (Widget* widget : widgets) {
    if (widget) width = std::max(width, widget->ContentWidth());
  }
  if (!isWrapper || width) return width;
  for (RectTransform* child : LaidOutChildren()) width = std::max(width.value_or(0), child->PreferredWidth());
  return width;
}

std::optional<float> RectTransform::ContentHeight(float width) {
  std::optional<float> height;
  for (Widget* widget : widgets) {
    if (widget) height = std::max(height, widget->ContentHeight(width));
  }
  if (!isWrapper || height) return height;
  for (RectTransform* child : LaidOutChildren()) height = std::max(height.value_or(0), child->PreferredHeight(width));
  return height;
}

float RectTransform::PreferredWidth() {
  if (sizeDelta.x > 0) return sizeDelta.x;
  if (!measured.width || !ActiveAndEnabled()) measured.width = LimitWidth(ContentWidth().value_or(0));
  return *measured.width;
}

// One height is kept, together with the width it was measured at; asking for another width
// replaces it.
float RectTransform::PreferredHeight(float width) {
  if (sizeDelta.y > 0) return sizeDelta.y;
  if (!measured.height || measured.heightAtWidth != width || !ActiveAndEnabled()) {
    const float height = ContentHeight(width).value_or(0);
    measured.height = maxSize.y > 0 ? std::min(height, maxSize.y) : height;
    measured.heightAtWidth = width;
  }
  return *measured.height;
}

// A plain rectangle without widgets has no content height, and so fills the row as well.
bool RectTransform::FillsRow(float width) {
  return std::ranges::any_of(widgets, [](Widget* widget) { return widget && widget->FillsRow(); }) ||
         !ContentHeight(width);
}

void RectTransform::SetFrame(Vec2 corner, Vec2 frameSize) {
  frameSize = glm::max(frameSize, 0.0f);
  // A move alone keeps the arrangement, because the children's places count from this rectangle's
  // corner.
  if (size != frameSize) arranged = false;
  size = frameSize;
  home = corner + pivot * size;
}

// The width comes first because the preferred height needs it. With anchors 0 and 1, a parent of
// 200 and a delta of -40, the size is 160, and a pivot of 0.5 puts the corner at 100 - 80 = 20.
// Under a wrapper, a pinned child without a set size takes the wrapper's whole size.
void RectTransform::FollowAnchors(Vec2 parentSize, bool fillWrapper) {
  const Vec2 stretched = (anchorMax - anchorMin) * parentSize + sizeDelta;
  Vec2 own;
  if (anchorMin.x != anchorMax.x) {
    own.x = LimitWidth(stretched.x);
  } else {
    own.x = fillWrapper && sizeDelta.x <= 0 ? parentSize.x : PreferredWidth();
  }
  if (anchorMin.y != anchorMax.y) {
    own.y = stretched.y;
  } else {
    own.y = fillWrapper && sizeDelta.y <= 0 ? parentSize.y : PreferredHeight(own.x);
  }
  SetFrame(glm::mix(anchorMin, anchorMax, pivot) * parentSize - pivot * glm::max(own, 0.0f), own);
}

// An inactive rectangle hears of no changes, so it never trusts what it worked out before.
const std::vector<RectTransform*>& RectTransform::ArrangedChildren() {
  if (arranged && ActiveAndEnabled()) return children;
  children = ActiveChildren();
  const bool laidOut = std::ranges::any_of(widgets, [this](Widget* widget) { return widget && widget->Arrange(size); });
  for (RectTransform* child : children) {
    // Once a widget has arranged the children, only those that ignore layout still follow their
    // anchors.
    if (!laidOut || child->ignoresLayout) child->FollowAnchors(size, isWrapper && !child->ignoresLayout);
  }
  arranged = true;
  return children;
}

// The parent's size is settled first, then arranging its children gives this one its frame. A
// child that is itself switched off is not among them, so it follows its anchors here.
Vec2 RectTransform::Size() {
  if (canvas) {
    SetFrame({}, canvas->Size());
  } else if (RectTransform* above = Parent()) {
    const Vec2 parentSize = above->Size();
    above->ArrangedChildren();
    if (!Owner()->ActiveSelf()) FollowAnchors(parentSize, false);
  } else {
    FollowAnchors({}, false);
  }
  return size;
}

}  // namespace Tillory

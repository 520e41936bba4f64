/*
 * Keeps how a rectangle is pinned to its parent and converts points between its own space, its
 * canvas and the screen. Setters that can alter a size clear the stored layout from here up to the
 * canvas; a mere move asks only for a repaint. The conversions call Size first, which settles this
 * rectangle and those above it, and then chain one matrix for each parent.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"

namespace Tillory {

RectTransform* RectTransform::Of(Object* object) {
  auto* rect = object->Get<RectTransform>();
  return rect ? rect : object->Add<RectTransform>();
}

template <class T>
void RectTransform::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  InvalidateLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void RectTransform::SetPivot(Vec2 value) { Change(pivot, value); }
void RectTransform::SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }
void RectTransform::SetMaxSize(Vec2 value) { Change(maxSize, value); }
void RectTransform::SetGrow(float share) { Change(grow, share); }
void RectTransform::SetIgnoresLayout(bool value) { Change(ignoresLayout, value); }
void RectTransform::SetClipsChildren(bool value) { Change(clipsChildren, value); }

// Neither size nor home depends on this offset, so the stored layout stays valid.
void RectTransform::SetAnchoredPosition(Vec2 value) {
  if (anchoredPosition == value) return;
  anchoredPosition = value;
  Repaint();
}

void RectTransform::Place(Vec2 anchor, Vec2 offset) {
  SetAnchors(anchor, anchor);
  SetPivot(anchor);
  // Fill can leave negative sizes behind; raised to 0 they mean the content's own size.
  SetSizeDelta(glm::max(sizeDelta, 0.0f));
  SetAnchoredPosition(offset);
}

void RectTransform::Fill(Insets margins) {
  SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
  SetPivot(Anchor::kCenter);
  // Left 10 and right 30 in a parent 200 wide: the size is 200 - 40 = 160 and the centre moves by
  // (10 - 30) / 2 = -10, so it spans 10 to 170.
  SetSizeDelta(-margins.Total());
  SetAnchoredPosition(margins.Shrink({}).Center());
}

RectTransform* RectTransform::Parent() {
  Object* above = Owner()->Parent();
  if (canvas || !above) return nullptr;
  if (parent && parent->Owner() == above) return parent;
  parent = above->Get<RectTransform>();
  // A plain object with a rectangle somewhere above it gets a filling wrapper, so that the chain
  // to the canvas has no gap.
  if (!parent && above->GetInParent<RectTransform>()) {
    parent = Of(above);
    parent->Fill();
    parent->isWrapper = true;
  }
  return parent;
}

Canvas* RectTransform::FindCanvas() {
  RectTransform* root = this;
  while (RectTransform* above = root->Parent()) root = above;
  return root->canvas;
}

// Ancestors are cleared too, since their sizes may come from this content. Descendants are left
// alone: SetFrame clears their arrangement if their size turns out different.
void RectTransform::InvalidateLayout() {
  for (RectTransform* rect = this; rect; rect = rect->Parent()) {
    rect->measured = {};
    rect->arranged = false;
    if (rect->canvas) rect->canvas->Invalidate();
  }
}

void RectTransform::InvalidateTree() {
  InvalidateLayout();
  for (RectTransform* child : ActiveChildren()) child->InvalidateTree();
}

void RectTransform::Repaint() {
  if (!Owner()->ActiveInHierarchy()) return;
  if (Canvas* root = FindCanvas()) root->Invalidate();
}

// A world canvas that is carried about is not painted again: only a widget's own pose counts.
void RectTransform::OnTransformChanged() {
  if (canvas) return;
  const Pose pose{Owner()->LocalPosition(), Owner()->LocalRotation(), Owner()->LocalScale()};
  if (pose == paintedPose) return;
  paintedPose = pose;
  Repaint();
}

glm::mat3 RectTransform::ToParent(const Rect& parentRect) const {
  const Object& object = *Owner();
  const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
  // home counts from the parent's bottom left, but the result from the parent's pivot: for a
  // centred child in a parent 200 wide, -100 + 100 = 0.
  const Vec2 position = parentRect.min + home + anchoredPosition + Vec2(object.LocalPosition());
  return {Vec3(Vec2(turn[0]) * object.LocalScale().x, 0), Vec3(Vec2(turn[1]) * object.LocalScale().y, 0),
          Vec3(position, 1)};
}

glm::mat3 RectTransform::ToCanvas() {
  RectTransform* above = Parent();
  if (!above) return glm::mat3(1);
  Size();
  return above->ToCanvas() * ToParent(above->ArrangedRect());
}

Rect RectTransform::LocalRect() {
  Size();
  return ArrangedRect();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) {
  const Vec2 point = Transformed(ToCanvas(), local);
  const Canvas* root = FindCanvas();
  return root ? root->PixelOf(point) : point;
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) {
  const Canvas* root = FindCanvas();
  const glm::mat3 toCanvas = ToCanvas();
  const std::optional<Vec2> point = root ? root->PointAt(pixel) : pixel;
  // A scale of 0 leaves no inverse; the answer is then the origin, as it is when the canvas has no
  // point for the pixel.
  return point && glm::determinant(toCanvas) != 0 ? Transformed(glm::inverse(toCanvas), *point) : Vec2();
}

Rect RectTransform::ScreenRect() {
  const Rect local = LocalRect();
  const Vec2 first = LocalToScreen(local.min);
  Rect bounds{first, first};
  // Once turned, any corner may be the outermost, so all four are compared.
  for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 pixel = LocalToScreen(corner);
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

void RectTransform::SetScreenPosition(Vec2 pixel) {
  RectTransform* above = Parent();
  if (!above) return;
  Size();
  SetAnchoredPosition(above->ScreenToLocal(pixel) - above->ArrangedRect().min - home);
}

}  // namespace Tillory

// What the widget kit returns: a widget being built. Its settings chain, and it converts to a pointer or Ref to its
// object or to any component on that object (a CanvasGroup is added on demand).
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "world/ui/theme.h"

namespace Tillory::Quornfield {

template <class T>
class Node {
 public:
  Node() = default;
  explicit Node(T* built) : widget(built) {}

  T* operator->() const { return widget; }
  Object* Owner() const { return widget->Owner(); }
  RectTransform* Transform() const { return RectTransform::Of(Owner()); }

  template <class U>
  U* As() const {
    if constexpr (std::same_as<U, Object>) {
      return Owner();
    } else if constexpr (std::convertible_to<T*, U*>) {
      return widget;
    } else {
      U* found = Owner()->template Get<U>();
      if constexpr (std::same_as<U, CanvasGroup>) return found ? found : Owner()->template Add<U>();
      return found;
    }
  }
  template <class U>
    requires std::derived_from<U, Referable>
  operator U*() const {
    return As<U>();
  }
  template <class U>
  operator Ref<U>() const {
    return As<U>();
  }

  // Pins it to a point of its parent, also inside a row or column: .At(Anchor::kTopRight, {-16, -16})
  Node At(Vec2 anchor, Vec2 offset = {}) const {
    Transform()->Place(anchor, offset);
    Transform()->SetIgnoresLayout(true);
    return *this;
  }
  // Covers its parent, also inside a row or column.
  Node Fill(Insets margins = {}) const {
    Transform()->Fill(margins);
    Transform()->SetIgnoresLayout(true);
    return *this;
  }
  // 0 leaves that side to the content, or to the row or column around it.
  Node Size(float width, float height) const { return Transform()->SetSizeDelta({width, height}), *this; }
  Node Width(float width) const { return Size(width, Transform()->SizeDelta().y); }
  Node Height(float height) const { return Size(Transform()->SizeDelta().x, height); }
  Node MaxSize(float width, float height) const { return Transform()->SetMaxSize({width, height}), *this; }
  // Takes a share of the spare room in its row or column.
  Node Grow(float share = 1) const { return Transform()->SetGrow(share), *this; }
  Node Named(std::string name) const { return Owner()->name = std::move(name), *this; }
  Node Hidden() const { return Owner()->SetActive(false), *this; }
  // For a label, row, column or grid: one of Anchor's points.
  Node Align(Vec2 point) const { return widget->SetAlignment(point), *this; }

  // These make it lay out its children.
  Node AsRow(float gap = Theme::kGap, Insets padding = {}, Vec2 alignment = Anchor::kCenter) const {
    return With<RowLayout>(gap, padding, alignment);
  }
  Node AsColumn(float gap = Theme::kGap, Insets padding = {}, Vec2 alignment = Anchor::kTop) const {
    return With<ColumnLayout>(gap, padding, alignment);
  }

 private:
  template <class Kind>
  Node With(float gap, Insets padding, Vec2 alignment) const {
    Kind* layout = Owner()->template Add<Kind>();
    layout->SetGap(gap);
    layout->SetPadding(padding);
    layout->SetAlignment(alignment);
    return *this;
  }

  T* widget = nullptr;
};

}  // namespace Tillory::Quornfield

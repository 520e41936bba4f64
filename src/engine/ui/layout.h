// Components that place their object's active children. An object whose size is left at 0 wraps itself around them.
// Where they do not fit, the largest of those without a size of their own give way.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/widget.h"

namespace Tillory {

class Layout : public Widget {
 public:
  void SetGap(float units) { ChangeLayout(gap, units); }
  void SetPadding(Insets value) { ChangeLayout(padding, value); }
  // Where the children gather when there is room to spare: one of Anchor's points.
  void SetAlignment(Vec2 value) { ChangeLayout(alignment, value); }

 protected:
  // Of these lengths, with gaps between them.
  float Span(std::span<const float> lengths) const;
  float Gaps(size_t count) const { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

  float gap = 0;
  Insets padding;
  Vec2 alignment = Anchor::kCenter;
};

// Left to right. A child without a height takes that of its content; it takes the row's if it has no content, is a
// list, or is a column in which something grows.
class RowLayout final : public Layout {
  std::optional<float> ContentWidth() override;
  std::optional<float> ContentHeight(float width) override;
  bool Arrange(Vec2 size) override;
  std::vector<float> Widths(std::span<RectTransform* const> children, float width) const;
};

// Top to bottom. A child without a width takes the column's.
class ColumnLayout final : public Layout {
  std::optional<float> ContentWidth() override;
  std::optional<float> ContentHeight(float width) override;
  bool FillsRow() override;
  bool Arrange(Vec2 size) override;
  float WidthOf(const RectTransform& child, float width) const;
};

// As many columns as fit, widened to fill each line.
class GridLayout final : public Layout {
 public:
  // The least width of a cell, and its height.
  void SetCellSize(Vec2 value) { ChangeLayout(cellSize, value); }

 private:
  std::optional<float> ContentWidth() override;
  std::optional<float> ContentHeight(float width) override;
  bool Arrange(Vec2 size) override;
  size_t Columns(float width) const;

  Vec2 cellSize{100, 100};
};

}  // namespace Tillory

// Components that place their object's active children. An object whose size is left at 0 wraps itself around them.
#pragma once

#include "engine/ui/widget.h"

namespace Tillory {

class Layout : public Widget {
 public:
  void SetGap(float units);
  void SetPadding(Insets value);
  // Where the children gather when there is room to spare: one of Anchor's points.
  void SetAlignment(Vec2 value);
};

// Left to right. A child without a height takes that of its content, or the row's if it has none.
class RowLayout final : public Layout {};

// Top to bottom. A child without a width takes the column's.
class ColumnLayout final : public Layout {};

// As many columns as fit, widened to fill each line.
class GridLayout final : public Layout {
 public:
  // The least width of a cell, and its height.
  void SetCellSize(Vec2 value);
};

}  // namespace Tillory

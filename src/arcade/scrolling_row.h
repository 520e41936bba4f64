// Widgets that slide off the left of a cabinet's screen and join the row again on the right.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/ui/rect_transform.h"

namespace Tillory {

class ScrollingRow {
 public:
  ScrollingRow() = default;
  // The container's children, from left to right.
  explicit ScrollingRow(const Object* container);

  const std::vector<Ref<RectTransform>>& Members() const { return members; }
  // The members are in their first order again; the caller places them.
  void Restart() { front = 0; }
  void Slide(float distance);
  // The leftmost, when its middle is further left than `edge`. It is put on top of the rightmost and becomes that.
  RectTransform* Recycle(float edge);

 private:
  std::vector<Ref<RectTransform>> members;
  size_t front = 0;
};

// One layer of scenery: equal tiles, edge to edge.
struct TileRow {
  ScrollingRow tiles;
  float width = 0;
  float speedFactor = 1;
  Vec2 startPos;

  void Reset();
  void Scroll(float distance, float screenWidthHalf);
};

}  // namespace Tillory

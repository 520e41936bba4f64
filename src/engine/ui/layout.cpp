/*
 * Works out how much room a group of children wants and gives each child a frame inside the size
 * the group gets. Measuring goes width first: ContentHeight takes a width and asks the children
 * how tall they are at it. Arrange repeats the same sharing for the final size and passes the
 * results to SetFrame. Rows and columns use one routine that hands out spare room or cuts children
 * short, while the grid works from a column count. Y points up, so columns and grid lines run down
 * from the top edge.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <numeric>

namespace Tillory {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
// Keeps a size that was summed up from being found too small when it is taken apart again.
constexpr float kSlack = 0.01f;

float Sum(std::span<const float> lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }

// Cuts the longest down to a common length until all fit.
void CutLongest(std::vector<float*> lengths, float room) {
  // Shortest first, each may take an equal part of the room still left, so what a short one leaves
  // unused raises the limit for the longer ones. Lengths 10, 50 and 80 in a room of 100 become 10,
  // 45 and 45. A negative room cuts them to 0.
  std::ranges::sort(lengths, {}, [](const float* length) { return *length; });
  for (size_t i = 0; i < lengths.size(); ++i) {
    *lengths[i] = std::min(*lengths[i], std::max(room, 0.0f) / static_cast<float>(lengths.size() - i));
    room -= *lengths[i];
  }
}

// The children's lengths along an axis on which they share `room`.
template <class Preferred>
std::vector<float> ShareOut(std::span<RectTransform* const> children, int axis, float room, Preferred preferred) {
  // Given its full size at once, because `yielding` keeps pointers to its elements.
  std::vector<float> lengths(children.size());
  std::vector<float*> yielding;
  float yieldingRoom = room;
  float shares = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    shares += child.Grow();
    // A child that grows or has a length of its own is not cut; its length comes off the room the
    // others must fit into.
    if (child.Grow() > 0 || child.SizeDelta()[axis] > 0) {
      lengths[i] = std::max(child.SizeDelta()[axis], 0.0f);
      yieldingRoom -= lengths[i];
    } else {
      lengths[i] = preferred(child);
      yielding.push_back(&lengths[i]);
    }
  }
  // In a room of 300, a fixed 100 and a preferred 80 leave 120, which children with Grow 1 and 2
  // split into 40 and 80. In a room of 150, 30 are lacking and the preferred 80 is cut to 50.
  const float spare = room - Sum(lengths);
  if (spare < -kSlack) {
    CutLongest(std::move(yielding), yieldingRoom);
  } else if (shares > 0) {
    for (size_t i = 0; i < children.size(); ++i) lengths[i] += spare * children[i]->Grow() / shares;
  }
  return lengths;
}

}  // namespace

float Layout::Span(std::span<const float> lengths) const { return Sum(lengths) + Gaps(lengths.size()); }

std::optional<float> RowLayout::ContentWidth() {
  std::vector<float> widths;
  for (RectTransform* child : Transform()->LaidOutChildren()) widths.push_back(child->PreferredWidth());
  return Span(widths) + padding.Total().x;
}

std::vector<float> RowLayout::Widths(std::span<RectTransform* const> children, float width) const {
  return ShareOut(children, kX, width - padding.Total().x - Gaps(children.size()),
                  [](RectTransform& child) { return child.PreferredWidth(); });
}

std::optional<float> RowLayout::ContentHeight(float width) {
  const std::vector<RectTransform*> children = Transform()->LaidOutChildren();
  // Widths are shared out first, since a child's height can depend on the width it ends up with.
  const std::vector<float> widths = Widths(children, width);
  float height = 0;
  for (size_t i = 0; i < children.size(); ++i) height = std::max(height, children[i]->PreferredHeight(widths[i]));
  return height + padding.Total().y;
}

bool RowLayout::Arrange(Vec2 size) {
  const Rect inner = padding.Shrink({{}, size});
  const std::vector<RectTransform*> children = Transform()->LaidOutChildren();
  const std::vector<float> widths = Widths(children, size.x);
  // With 40 units spare and an alignment of 0.5 the row starts 20 further in. Where fixed widths
  // overflow, the difference is negative and a centred row sticks out equally on both sides.
  float x = inner.min.x + (inner.Size().x - Span(widths)) * alignment.x;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    float height = child.SizeDelta().y;
    if (height <= 0) {
      // Content is held to the row's height; a height set on the child itself is not.
      height = child.FillsRow(widths[i]) ? inner.Size().y : std::min(inner.Size().y, child.PreferredHeight(widths[i]));
    }
    child.SetFrame({x, inner.min.y + (inner.Size().y - height) * alignment.y}, {widths[i], height});
    x += widths[i] + gap;
  }
  return true;
}

std::optional<float> ColumnLayout::ContentWidth() {
  float width = 0;
  for (RectTransform* child : Transform()->LaidOutChildren()) width = std::max(width, child->PreferredWidth());
  return width + padding.Total().x;
}

float ColumnLayout::WidthOf(const RectTransform& child, float width) const {
  return child.SizeDelta().x > 0 ? child.SizeDelta().x : child.LimitWidth(width - padding.Total().x);
}

std::optional<float> ColumnLayout::ContentHeight(float width) {
  std::vector<float> heights;
  for (RectTransform* child : Transform()->LaidOutChildren()) {
    heights.push_back(child->PreferredHeight(WidthOf(*child, width)));
  }
  return Span(heights) + padding.Total().y;
}

bool ColumnLayout::FillsRow() {
  return std::ranges::any_of(Transform()->LaidOutChildren(), [](RectTransform* child) { return child->Grow() > 0; });
}

bool ColumnLayout::Arrange(Vec2 size) {
  const Rect inner = padding.Shrink({{}, size});
  const std::vector<RectTransform*> children = Transform()->LaidOutChildren();
  const std::vector<float> heights =
      ShareOut(children, kY, inner.Size().y - Gaps(children.size()),
               [&](RectTransform& child) { return child.PreferredHeight(WidthOf(child, size.x)); });
  // The upper edge of the next child. At alignment.y 1 the stack starts at the top, at 0 it is
  // lowered by all the spare height.
  float top = inner.max.y - (inner.Size().y - Span(heights)) * (1 - alignment.y);
  for (size_t i = 0; i < children.size(); ++i) {
    const float width = WidthOf(*children[i], size.x);
    children[i]->SetFrame({inner.min.x + (inner.Size().x - width) * alignment.x, top - heights[i]},
                          {width, heights[i]});
    top -= heights[i] + gap;
  }
  return true;
}

size_t GridLayout::Columns(float width) const {
  // A line of n cells has n - 1 gaps, so one gap is added before dividing: 320 units inside the
  // padding, cells of 100 and a gap of 10 give 330 / 110 = 3. The minimum of 1 keeps the callers
  // from dividing by 0.
  return static_cast<size_t>(std::max(1.0f, (width - padding.Total().x + gap + kSlack) / (cellSize.x + gap)));
}

std::optional<float> GridLayout::ContentWidth() {
  const size_t count = Transform()->LaidOutChildren().size();
  return cellSize.x * static_cast<float>(count) + Gaps(count) + padding.Total().x;
}

std::optional<float> GridLayout::ContentHeight(float width) {
  const size_t columns = Columns(width);
  // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 lines, and no children make 0.
  const size_t lines = (Transform()->LaidOutChildren().size() + columns - 1) / columns;
  return cellSize.y * static_cast<float>(lines) + Gaps(lines) + padding.Total().y;
}

bool GridLayout::Arrange(Vec2 size) {
  const Rect inner = padding.Shrink({{}, size});
  const size_t columns = Columns(size.x);
  // With 350 units, 3 columns and a gap of 10, each cell widens to (350 - 20) / 3 = 110.
  const Vec2 cell((inner.Size().x - Gaps(columns)) / static_cast<float>(columns), cellSize.y);
  const Vec2 first(inner.min.x, inner.max.y - cell.y);
  const std::vector<RectTransform*> children = Transform()->LaidOutChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 place(i % columns, i / columns);
    // In 3 columns child 4 has place (1, 1); the -1 turns its line number into a step down.
    children[i]->SetFrame(first + place * Vec2(1, -1) * (cell + gap), cell);
  }
  return true;
}

}  // namespace Tillory

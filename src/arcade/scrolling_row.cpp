/*
 * Keeps a row of widgets going round by moving the leftmost to the right end. The vector itself is
 * never reordered; front marks the leftmost and steps round it as a ring, so the rightmost is the
 * member just before front.
 */
#include "arcade/scrolling_row.h"

#include "engine/scene/object.h"

namespace Tillory {

ScrollingRow::ScrollingRow(const Object* container) {
  for (Object* child : container->Children()) members.emplace_back(RectTransform::Of(child));
}

void ScrollingRow::Slide(float distance) {
  for (RectTransform* member : members) member->SetAnchoredPosition(member->AnchoredPosition() - Vec2(distance, 0));
}

RectTransform* ScrollingRow::Recycle(float edge) {
  RectTransform* const leftmost = members[front];
  if (leftmost->AnchoredPosition().x >= edge) return nullptr;
  // With 4 members and front at 0, the rightmost is (0 + 4 - 1) % 4 = 3. Adding the size first
  // keeps the unsigned index from dropping below zero.
  leftmost->SetAnchoredPosition(members[(front + members.size() - 1) % members.size()]->AnchoredPosition());
  front = (front + 1) % members.size();
  return leftmost;
}

void TileRow::Reset() {
  tiles.Restart();
  Vec2 position = startPos;
  for (RectTransform* tile : tiles.Members()) {
    tile->SetAnchoredPosition(position);
    position.x += width;
  }
}

void TileRow::Scroll(float distance, float screenWidthHalf) {
  tiles.Slide(distance * speedFactor);
  // A tile is out of sight once its middle is half a width past the screen's left edge: for a half
  // screen of 200 and a width of 100, that is left of -250.
  if (RectTransform* tile = tiles.Recycle(-screenWidthHalf - width / 2)) {
    // Recycle has put the tile on top of the rightmost, so one width more sets them edge to edge.
    tile->SetAnchoredPosition(tile->AnchoredPosition() + Vec2(width, 0));
  }
}

}  // namespace Tillory

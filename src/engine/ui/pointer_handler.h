// Inherit this beside Component to hear of fingers and the mouse on the object's rectangle, and on those of its
// descendants that block the pointer. Each finger is told apart by its id and stays with the handler it went down on.
#pragma once

#include "engine/base/math.h"

namespace Tillory {

// Pixels from the screen's bottom left; RectTransform::ScreenToLocal turns them into a widget's units.
struct PointerData {
  int id = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
};

class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerData& /*pointer*/) {}
  virtual void OnDrag(const PointerData& /*pointer*/) {}
  // The pointer left the rectangle while down.
  virtual void OnPointerExit(const PointerData& /*pointer*/) {}
  // Also when the touch is cancelled or a list takes it over, but not once the object is inactive.
  virtual void OnPointerUp(const PointerData& /*pointer*/) {}
  // After OnPointerUp, when the pointer came up where it went down.
  virtual void OnPointerClick(const PointerData& /*pointer*/) {}
  // The free mouse came over it, or left.
  virtual void OnHover(bool /*over*/) {}

  // False makes it ignore presses, which it still blocks.
  virtual bool TakesInput() const { return true; }
  // False lets new presses through to whatever lies behind it; a finger already down on it stays with it.
  virtual bool CatchesPresses() const { return true; }
  // True for see-through zones: the world object under the press hears of it too.
  virtual bool PassesPressToWorld() const { return false; }
  // False lets a list around it take the drag over.
  virtual bool KeepsDrag() const { return true; }

 protected:
  ~PointerHandler() = default;
};

}  // namespace Tillory

// The root of a tree of widgets: over the whole screen, or a flat panel in the world.
// Children draw over their parent, later siblings over earlier ones.
#pragma once

#include "engine/ui/widget.h"

namespace Tillory {

class Canvas final : public Widget {
 public:
  // A screen canvas is scaled so that it is never smaller than this: 1600x720 on a long phone, 1280x960 at 4:3.
  static constexpr Vec2 kReferenceSize{1280, 720};
  // Pixels to a unit of the screen canvases.
  static float ScreenScale();

  // A higher order draws later and is pressed first.
  int SortOrder() const { return sortOrder; }
  void SetSortOrder(int order);

  // Makes it a panel centred on its object, in the object's XY plane, read by someone who looks along its +Z.
  void PlaceInWorld(Vec2 sizeInUnits, float widthInMetres);
  bool InWorld() const { return metresPerUnit > 0; }

 private:
  int sortOrder = 0;
  float metresPerUnit = 0;
};

}  // namespace Tillory

// The root of a tree of widgets: over the whole screen, or a flat panel in the world.
// Children draw over their parent, later siblings over earlier ones.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/paint.h"
#include "engine/ui/widget.h"

namespace Tillory {

class CanvasRenderer;
class DrawList;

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

  // The active ones, back to front.
  static const std::vector<Canvas*>& OnScreen();
  static const std::vector<Canvas*>& InTheWorld();
  // Lays the active ones out again if the screen or the wording has changed.
  static void RefreshAll();

  // Between its own units, from its centre, and the screen. A world canvas that faces away has no point at a pixel.
  std::optional<Vec2> PointAt(Vec2 pixel) const;
  Vec2 PixelOf(Vec2 point) const;
  Vec2 Size() const;
  void Invalidate();

 private:
  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override;
  void MakeRenderer();
  void List();
  void Unlist();
  void Fill(DrawList& list);
  void PaintHidden(DrawList& list, std::chrono::steady_clock::time_point until);

  Ref<CanvasRenderer> renderer;
  int sortOrder = 0;
  Vec2 worldSize;
  float metresPerUnit = 0;
  std::optional<PaintAhead> ahead;
  std::vector<Ref<RectTransform>> hiddenParts;
  bool aheadPlaced = false;
};

// Marks a part of a screen canvas, hidden at first, whose texts are shaped and glyphs drawn before it is first shown,
// in slices of frames that have time to spare: a large screen that opens at a tap.
class PaintedAhead final : public Component {};

}  // namespace Tillory

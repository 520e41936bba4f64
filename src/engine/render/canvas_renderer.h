// Shows a draw list over the screen or in the world. All canvases together take a draw call or two.
#pragma once

#include <chrono>
#include <functional>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Tillory {

enum class CanvasSpace {
  // Pixels from the bottom left of the screen.
  Screen,
  // The XY plane of its object, read by someone who looks along the object's forward. Unlit, hidden by what stands
  // in front, and unseen from behind.
  World,
};

class CanvasRenderer : public Component {
 public:
  explicit CanvasRenderer(CanvasSpace where = CanvasSpace::Screen) : space(where) {}

  // Fills an empty list. Called while drawing, and only after Invalidate, so never in a run that draws nothing.
  std::function<void(DrawList&)> fill;
  void Invalidate() { stale = true; }
  // Paints, until the time given, what it shows and what is hidden on it now and may show later, into a list that is
  // thrown away. Called while drawing, when there is time to spare.
  std::function<void(DrawList&, std::chrono::steady_clock::time_point)> paintAhead;
  // Whether it will be filled again when next drawn.
  bool Stale() const { return stale; }

  CanvasSpace Space() const { return space; }
  // On the screen: higher is drawn later.
  int order = 0;
  // In the world: metres beyond which it is not drawn.
  float maxDistance = 80;

  const DrawList& Content();
  // Grows whenever the content is filled again or the object moves.
  int Version() const { return version; }
  static const std::vector<CanvasRenderer*>& Active();
  // What the drawing keeps of it from frame to frame.
  std::shared_ptr<BakedShape> baked;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override { ++version; }

 private:
  CanvasSpace space;
  DrawList list;
  bool stale = true;
  int version = 0;
};

}  // namespace Tillory

// An arrow on the edge of the screen that points at something out of view.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory {
class RectTransform;
}

namespace Tillory::Quornfield {

class ScreenArrowHandler : public Component {
 public:
  // The margin from the screen's edge.
  float offset = 20;
  // What it slides along the edge to stay off, while they are shown: the HUD and the tutorial's bubble.
  std::vector<Ref<RectTransform>> keepClearOf;

  // Until the target is deactivated or destroyed.
  void PointTowards(Object* target);
  void SetEnableUIArrow(bool enable);

 private:
  void Awake() override;
  void Update() override;
  void Point();
  Vec2 KeptClear(Vec2 pixel);
  void SetVisible(bool visible);
  void ScaleTo(float scale, float seconds);
  void Stop();

  Ref<RectTransform> _screenPointingArrow;
  Ref<Object> _currPointTowards;
  bool showArrow = true;
  bool screenArrowIsVisible = false;
};

}  // namespace Tillory::Quornfield

// Says that an opaque canvas fills the screen. While it is enabled, neither the world nor the canvases behind that one
// are drawn; instead each frame makes a slice of the models and pictures that the world's view will need.
#pragma once

#include <set>

#include "engine/base/app_static.h"
#include "engine/scene/component.h"

namespace Tillory {

class ScreenCover final : public Component {
 public:
  explicit ScreenCover(int canvasOrder) : order(canvasOrder) {}

  static bool HidesWorld() { return !orders->empty(); }
  static bool Hides(int canvasOrder) { return HidesWorld() && canvasOrder < *orders->rbegin(); }

 private:
  void OnEnable() override { orders->insert(order); }
  void OnDisable() override { orders->extract(order); }

  static inline AppStatic<std::multiset<int>> orders;
  int order;
};

}  // namespace Tillory

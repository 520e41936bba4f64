// The bar of the splash and of the loading screen: quick at first, slower towards its end.
#pragma once

#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

struct LoadingBar {
  Ref<Image> loadingFill;
  float splashTime = 7;
  float slowDownAtFill = 0.7f;
  // It goes on growing past 1.
  float fill = 0;

  // One frame's worth, times `speed`.
  void Advance(float speed = 1);
  bool Full() const { return fill >= 1; }
};

}  // namespace Tillory::Quornfield

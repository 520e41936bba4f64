// The bar of the splash and of the loading screen: quick at first, slower towards its end.
#pragma once

#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

// The fill slides in from the left: it stands at `_startingFillXPos` when empty and at 0 when full.
struct LoadingBar {
  Ref<Object> loadingFillRT;
  float splashTime = 7;
  float slowDownAtFill = 0.7f;
  float _startingFillXPos = 0;
  // It goes on growing past 1; only the fill's place stops there.
  float _lastFill = 0;

  // At creation, once the fill is in place.
  void ReadStartingPosition();
  // One frame's worth, times `speed`.
  void Advance(float speed = 1);
  bool Full() const { return _lastFill >= 1; }
};

}  // namespace Tillory::Quornfield

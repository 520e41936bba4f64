// Easing curves.
#pragma once

namespace Tillory {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// Maps 0..1 onto a curve from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace Tillory

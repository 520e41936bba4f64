// A pair of pipes with a gap to fly through. On the harder steps it bobs or squeezes.
#pragma once

#include "engine/scene/component.h"

namespace Tillory {

class Pipe : public Component {
 public:
  Ref<Object> _rt;  // Holds all the rest, and bobs.
  Ref<Object> _up;
  Ref<Object> _down;
  Ref<Object> _coin;
  Ref<Object> _safeArea;  // Flying through this scores.
  float minY = 0;
  float maxY = 0;
  float duration = 1;
  float squeezeDist = 0;
  float squeezeDuration = 1;

  void ResetPipe();
  void Move();
  void Sequeze();
};

}  // namespace Tillory

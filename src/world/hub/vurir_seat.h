// Moves Vurir to wherever he covers nothing that the player needs.
#pragma once

#include "engine/scene/component.h"

namespace Tillory {
class RectTransform;
}

namespace Tillory::Quornfield {

// Sits on the widget that holds the portrait and the bubble, beside their animator.
class VurirSeat : public Component {
 public:
  Ref<RectTransform> portrait;
  Ref<RectTransform> bubble;

 private:
  struct Seat;

  void LateUpdate() override;
  const Seat* Choose() const;
  float BubbleWidth() const;

  const Seat* seat = nullptr;
  bool hidden = false;
};

}  // namespace Tillory::Quornfield

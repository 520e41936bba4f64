// A button on a cabinet's screen. It sits beside the Button that gives it its look and its key.
#pragma once

#include "engine/scene/component.h"

namespace Tillory {

class ButtonWorld : public Component {
 public:
  Event<> onClick;
  // A jump cannot wait for the finger to lift.
  bool firesOnPress = false;

  bool Interactable() const;
  void SetInteractable(bool value);

 private:
  void Awake() override;
};

}  // namespace Tillory

// A trigger ahead of the pushed trolley or behind the player. Which of them is free decides who moves on letting go.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class TrolleyInteract : public Component {
 public:
  bool isFront = false;

 private:
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* /*other*/) override { Report(false); }
  void OnDisable() override { Report(false); }
  void Report(bool blocked) const;
};

}  // namespace Tillory::Quornfield

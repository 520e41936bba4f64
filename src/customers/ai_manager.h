// Keeps the walk graph up to date, and knows the places that everyone who walks it shares.
#pragma once

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

class AI_Manager : public AbstractSingleton<AI_Manager> {
 public:
  // Just inside the door; customers pass it on their way in and out.
  Ref<Object> shopDoorPoint;
  // Out of sight, for those who are parked.
  Ref<Object> sleepingPoint;
  Ref<Object> poolContainer;
  Ref<Object> aiWalkablesContainer;

  // Call it whenever furniture or walls have changed.
  void ScanPath();
  // Shows the walkable floor, for development.
  void ToggleAIWalkableMesh(bool enable);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StartWithDelay();
};

}  // namespace Tillory::Quornfield

// Short vibrations, spaced so that a burst of events does not become one long buzz. Outlives reloads of the world.
#pragma once

#include "core/abstract_singleton.h"

namespace Tillory::Quornfield {

enum class hapticForce { Light, Medium, Heavy };

class HapticsManager : public AbstractSingleton<HapticsManager> {
 public:
  float continuesHapticsDelay = 0.2f;

  void PlayHaptics(hapticForce force);
  // `intensity` is the length in milliseconds.
  void PlayHaptics(long intensity);

 private:
  void OnAwake() override { Owner()->KeepAcrossReloads(); }
  void DelayHaptics() { _hapticsDelayed = true; }

  bool _hapticsDelayed = true;  // The gap after the last vibration is over.
};

}  // namespace Tillory::Quornfield

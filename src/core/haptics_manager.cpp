/*
 * Turns a force into a vibration length and plays it unless a gap is running; an accepted
 * vibration closes the gate and schedules DelayHaptics to reopen it.
 */
#include "core/haptics_manager.h"

#include "core/prefs.h"
#include "platform/device.h"

namespace Tillory::Quornfield {
namespace {

constexpr int kLightMilliseconds = 30;
constexpr int kMediumMilliseconds = 50;
constexpr int kHeavyMilliseconds = 70;

}  // namespace

void HapticsManager::PlayHaptics(hapticForce force) {
  switch (force) {
    case hapticForce::Medium:
      return PlayHaptics(kMediumMilliseconds);
    case hapticForce::Heavy:
      return PlayHaptics(kHeavyMilliseconds);
    default:
      return PlayHaptics(kLightMilliseconds);
  }
}

void HapticsManager::PlayHaptics(long intensity) {
  // A request inside the gap is dropped, not queued: with a delay of 0.2 s, calls at 0 and 0.1 s
  // give one vibration.
  if (!_hapticsDelayed || !Prefs::HapticsEnabled()) return;
  _hapticsDelayed = false;
  Invoke("DelayHaptics", continuesHapticsDelay, [this] { DelayHaptics(); });
  Service<Device>().Vibrate(static_cast<int>(intensity));
}

}  // namespace Tillory::Quornfield

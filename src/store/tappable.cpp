/*
 * Tells a tap from a long press by the time between press and release, and calls OnTapped for a
 * tap.
 */
#include "store/tappable.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kLongestTapSeconds = 0.5f;
}

void Tappable::OnWorldPress() { time = Time::Now(); }

void Tappable::OnWorldRelease() {
  const auto endsHere = [this](const PointerEvent& event) {
    // A finger that has slid off and lifts over something else does not count as a tap.
    return event.phase == PointerPhase::Up && UI::WorldObjectAt(event.position) == Owner();
  };
  if (Time::Now() - time < kLongestTapSeconds && std::ranges::any_of(Input::PointerEvents(), endsHere)) OnTapped();
}

}  // namespace Tillory::Quornfield

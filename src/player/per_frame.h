// Turns steps that are tuned per frame at 60 frames a second into the same motion at any frame rate.
#pragma once

#include <cmath>

#include "engine/base/time.h"

namespace Tillory::Quornfield {

// The length of this frame, in sixtieths of a second.
inline float FramesElapsed() { return Time::Delta() * 60; }

// How much of a gap closes in this frame, when each sixtieth of a second closes `share` of it.
inline float ShareThisFrame(float share) { return 1 - std::pow(1 - share, FramesElapsed()); }

}  // namespace Tillory::Quornfield

// The sound of one note on one instrument.
#pragma once

#include <vector>

#include "engine/audio/synthesiser.h"

namespace Tillory {

// Begins and ends in silence. The instrument's release follows the held time.
std::vector<float> RenderNote(const Instrument& instrument, float hertz, float heldSeconds, float slideSemitones);

}  // namespace Tillory

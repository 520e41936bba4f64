// The pacing of interstitials, with the prompts and the panel that announce them.
#pragma once

namespace Tillory::Quornfield {

void BuildAdBreaks();

}  // namespace Tillory::Quornfield

// The two screens that hide the world while it loads.
#pragma once

namespace Tillory::Quornfield {

void BuildSplashScreen();
// Lies over the splash on a reload, with room for an MREC at its right.
void BuildLoadingScreen();

}  // namespace Tillory::Quornfield

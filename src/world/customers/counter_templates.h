// The recipes of the two cash counters.
#pragma once

namespace Tillory::Quornfield {

// As "counter/Fixed" and "counter/Moveable", with pictures of the same names and one for each upgrade.
void RegisterCounters();

}  // namespace Tillory::Quornfield

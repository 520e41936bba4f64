// The ad layer and analytics have namespaces of their own. Both reach the game's names, and the game reaches theirs
// through the using-declarations at the end of each of their headers.
#pragma once

namespace Tillory::Quornfield {}

namespace Tillory::QuornfieldMonetization::AdsManagement {
using namespace Tillory::Quornfield;
}

namespace Tillory::QuornfieldMonetization::EventsTracking {
using namespace Tillory::Quornfield;
}

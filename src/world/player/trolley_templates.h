// The templates of the trolley's stand and battery, and the managers that serve them.
#pragma once

namespace Tillory::Quornfield {

void BuildTrolleyServices();

}  // namespace Tillory::Quornfield

// The facts that the saves must give back as of one moment: goods where they are, furniture however it is held,
// money, progress and the orders still owed. A sudden end must bring back one of these lines.
#pragma once

#include <string>

namespace Tillory::Playtest {

std::string MomentLine();

}  // namespace Tillory::Playtest

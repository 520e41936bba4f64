// The framed boards in the yard, on which the in-world ads show.
#pragma once

namespace Tillory::Quornfield {

void BuildAdBoards();

}  // namespace Tillory::Quornfield

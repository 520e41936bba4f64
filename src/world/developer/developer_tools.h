// The developer's panels and the hidden way to them. A Production build gets none of it.
#pragma once

namespace Tillory::Quornfield {

void BuildDeveloperTools();

}  // namespace Tillory::Quornfield

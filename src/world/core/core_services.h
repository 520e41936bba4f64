// The managers that every other part of the world leans on.
#pragma once

namespace Tillory::Quornfield {

// The cloud handler, the catalogue's owner, the template loader, sound and haptics. Call it first.
void BuildCoreServices();

}  // namespace Tillory::Quornfield

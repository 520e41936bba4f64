// The templates of all boxes and crates.
#pragma once

namespace Tillory::Quornfield {

class BoxManager;

// Files them, and enters them in the manager's tables.
void RegisterBoxTemplates(BoxManager* manager);

}  // namespace Tillory::Quornfield

// One unit of each product, as it stands on a shelf.
#pragma once

namespace Tillory::Quornfield {

void RegisterProductTemplates();

}  // namespace Tillory::Quornfield

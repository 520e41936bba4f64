// The pictures that content/customization.json names.
#pragma once

namespace Tillory::Quornfield {

void RegisterShopSigns();
void RegisterShopFinishes();

}  // namespace Tillory::Quornfield

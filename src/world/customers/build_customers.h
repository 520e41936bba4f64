// People, the ways they walk, the shop's first counter and the screens of the checkout.
#pragma once

namespace Tillory::Quornfield {

void BuildCustomers();

}  // namespace Tillory::Quornfield

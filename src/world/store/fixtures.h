// The fixed things of the shop that the player uses.
#pragma once

namespace Tillory::Quornfield {

class Gate;
class ShopLaptop;

Gate* BuildShopDoor();
ShopLaptop* BuildLaptop();
void BuildTrashBin();

}  // namespace Tillory::Quornfield

// The web shop on the laptop, the delivery queue behind it and the pop-up that counts its deliveries down.
#pragma once

namespace Tillory::Quornfield {

// After the hub and the player.
void BuildStoreScreen();

}  // namespace Tillory::Quornfield

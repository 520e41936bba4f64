#include "world/build_world.h"

namespace Tillory::Quornfield {

// Components wake in the order they are made here, and only when all of it stands.
void BuildWorld() {
  // Services and the catalogue.

  // Ads, analytics and the splash.

  // The street and the building.

  // The hub and its screens.

  // The player.

  // Racks, boxes and fixtures.

  // The store screen and orders.

  // Customers and checkout.

  // The arcade.

  // The tutorial.
}

}  // namespace Tillory::Quornfield

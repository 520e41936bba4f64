#include "world/build_world.h"

#include "world/arcade/build_arcade.h"
#include "world/core/core_services.h"
#include "world/core/sign_in_screen.h"
#include "world/customers/build_customers.h"
#include "world/developer/developer_tools.h"
#include "world/hub/build_hub.h"
#include "world/hub/settings_screen.h"
#include "world/monetization/build_monetization.h"
#include "world/player/player_rig.h"
#include "world/store/build_store.h"
#include "world/store_screen/store_screen.h"
#include "world/street/premises.h"

namespace Tillory::Quornfield {

// Components wake in the order they are made here, and only when all of it stands.
void BuildWorld() {
  // Services and the catalogue.
  BuildCoreServices();

  // Ads, analytics and the splash.
  BuildMonetization();

  // The street and the building.
  BuildPremises();

  // The player.
  BuildPlayer();

  // The hub and its screens.
  BuildHub();
  BuildSignInScreen();
  BuildSettingsScreen();

  // Racks, boxes and fixtures.
  BuildStore();

  // The store screen and orders.
  BuildStoreScreen();

  // Customers and checkout.
  BuildCustomers();

  // Offers.
  BuildOffers();

  // The arcade.
  BuildArcade();

  // The tutorial.
  BuildTutorial();

  // Last, so that wiping the preferences comes after whatever the others store as they go.
  BuildDeveloperTools();
}

}  // namespace Tillory::Quornfield

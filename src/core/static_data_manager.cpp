/*
 * Lowers the three load flags, then asks the application for a new world.
 */
#include "core/static_data_manager.h"

#include "engine/application.h"

namespace Tillory {

void StaticDataManager::ReloadWorld() {
  rackDataLoaded = false;
  boxDataLoaded = false;
  shopDatalLoaded = false;
  Application::ReloadWorld();
}

}  // namespace Tillory

/*
 * Asks the Firebase service to check its dependencies and does the rest in the callback: it marks
 * Firebase as initialized, turns collection on and hands the remote config service to
 * RemoteConfig_ABManager, which starts the fetch. If the check fails, the callback returns at once
 * and none of this happens.
 */
#include "monetization/firebase_manager.h"

#include "engine/base/log.h"
#include "hub/ab_testing_panel.h"
#include "monetization/remote_config_ab_manager.h"
#include "platform/analytics.h"
#include "platform/remote_config.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

void FirebaseManager::InitFirebase() {
  if (ABTestingPanel* panel = ABTestingPanel::Instance()) panel->UpdateFirebaseStatus("Starting Initialization");
  Service<FirebaseService>().CheckDependencies([](bool available) {
    if (!available) return;
    IsInitialized = true;
    if (ABTestingPanel* panel = ABTestingPanel::Instance()) panel->UpdateFirebaseStatus("Initialized");
    Log::Info("Enabling Firebase Analytics");
    Service<FirebaseService>().EnableCollection();
    RemoteConfig_ABManager::Instance()->FetchDataAsync(Service<RemoteConfigService>());
  });
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

#include "monetization/firebase_manager.h"

#include "engine/base/log.h"
#include "monetization/remote_config_ab_manager.h"
#include "platform/analytics.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

void FirebaseManager::InitFirebase() {
  RemoteConfig_ABManager::Instance()->onStatusChanged.Raise("Starting Initialization");
  Service<FirebaseService>().CheckDependencies([](bool available) {
    if (!available) return;
    IsInitialized = true;
    RemoteConfig_ABManager::Instance()->onStatusChanged.Raise("Initialized");
    Log::Info("Enabling Firebase Analytics");
    Service<FirebaseService>().EnableCollection();
    RemoteConfig_ABManager::Instance()->FetchDataAsync();
  });
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

// Starts Firebase, and through it the fetch of the remote values.
#pragma once

#include "engine/base/app_static.h"
#include "monetization/namespaces.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

struct FirebaseManager {
  // Events may be sent. When Firebase is not available, it stays false for the whole run.
  static inline AppStatic<bool> IsInitialized{false};

  static void InitFirebase();
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::FirebaseManager;

}  // namespace Tillory::Quornfield

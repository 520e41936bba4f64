// Starts Firebase, and through it the fetch of the remote values.
#pragma once

#include "engine/base/app_static.h"

namespace Tillory::Quornfield {

struct FirebaseManager {
  // Events may be sent. When Firebase is not available, it stays false for the whole run.
  static inline AppStatic<bool> IsInitialized{false};

  static void InitFirebase();
};

}  // namespace Tillory::Quornfield

#include "platform/local/local_services.h"

#include "platform/service.h"

namespace Tillory {

void ProvideLocalServices() {
  // The device and the account.

  // Ads and analytics.
}

}  // namespace Tillory

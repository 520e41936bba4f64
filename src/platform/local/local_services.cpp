/*
 * Puts the desktop's implementation behind each service interface. Ad fills ask Service<Device>
 * about the connection, so the device must be in place before the first fill is decided.
 */
#include "platform/local/local_services.h"

#include "platform/local/local_account.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_device.h"
#include "platform/service.h"

namespace Tillory {

void ProvideLocalServices() {
  // The device and the account.
  Provide<Device>(std::make_unique<LocalDevice>());
  ProvideLocalAccount();

  // Ads and analytics.
  ProvideLocalAdMob();
  ProvideLocalMax();
  ProvideLocalConsent();
  ProvideLocalPlacements();
  ProvideLocalAnalytics();
  ProvideLocalRemoteConfig();
  ProvideLocalNotifications();
}

}  // namespace Tillory

// The stand-ins for ads and analytics. Each function provides one group of services.
#pragma once

namespace Tillory {

// Placeholder cards with the life cycle of real ads and no revenue.
void ProvideLocalAdMob();
void ProvideLocalMax();
void ProvideLocalConsent();
void ProvideLocalPlacements();
// JSON lines in the data folder.
void ProvideLocalAnalytics();
// A JSON file.
void ProvideLocalRemoteConfig();
// Lines in the log.
void ProvideLocalNotifications();

}  // namespace Tillory

// What analytics learn about the install: its age, its device and where it came from.
#include <chrono>

#include "core/prefs.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "monetization/events_tracker.h"
#include "monetization/firebase_manager.h"
#include "platform/device.h"

namespace Tillory::QuornfieldMonetization::EventsTracking {

namespace {

// Its presence marks the first launch as done; the stored value is not looked at.
constexpr char kFirstRunKey[] = "FirstTime_QF_EventsTrackerRun";

struct AppStore {
  std::string_view package;
  const char* name;
  const char* logLine;
};

// Stands in for a package that is not in the table. Its name is sent as the storeName, so it is
// report data like the others.
constexpr AppStore kUnknownStore{"", "unSupported", "App installed from an unknown or unsupported source."};
constexpr AppStore kStores[] = {
    {"com.android.vending", "Google Play Store", "App installed from Google Play Store."},
    {"com.amazon.venezia", "Amazon App Store", "App installed from Amazon App Store."},
    {"com.sec.android.app.samsungapps", "Samsung Galaxy Store", "App installed from Samsung Galaxy Store."},
    {"com.huawei.appmarket", "Huawei AppGallery", "App installed from Huawei AppGallery."},
    {"com.xiaomi.market", "Xiaomi GetApps", "App installed from Xiaomi GetApps."},
    {"com.oppo.market", "Oppo App Market", "App installed from Oppo App Market."},
    {"com.vivo.appstore", "Vivo App Store", "App installed from Vivo App Store."},
    {"com.google.android.packageinstaller", "App manually installed", "App manually installed (side-loaded)."},
};

// Only an exact match of the whole package name counts. The result refers to a constant that lives
// as long as the program, so callers may keep the reference.
const AppStore& StoreOf(std::string_view package) {
  const auto* found = std::ranges::find(kStores, package, &AppStore::package);
  return found == std::end(kStores) ? kUnknownStore : *found;
}

}  // namespace

// Waits for the network, then Firebase, then ByteBrew, looking again after each pause. If one of
// them never becomes ready, no property is set in this run. Properties are sent without a check of
// their own, so they must stay behind these waits.
Routine EventsTracker::SetPropertiesWhenReady() {
  while (!QF_Extensions::InternetAvailable()) co_await RealSeconds(1);
  while (!FirebaseManager::IsInitialized) co_await RealSeconds(0.5f);
  while (!Service<ByteBrewService>().IsInitialized()) co_await RealSeconds(0.5f);
  SetFirstLaunchProperties();
  SetGameStartProperties();
}

void EventsTracker::SetFirstLaunchProperties() {
  using namespace std::chrono;
  if (Preferences::HasKey(kFirstRunKey)) return;
  // Written before the properties go out, so they are tried once per install and not repeated if
  // the game closes midway.
  Preferences::SetInt(kFirstRunKey, 1);

  // Cut to the whole day in UTC, which is why the time in the property is fixed at midnight. Month
  // comes before day, both with two digits, so 5 February begins "02/05/".
  const sys_days today = floor<days>(Time::UtcNow());
  const year_month_day date(today);
  SetUserProperty("InstallDate", fmt::format("{:02}/{:02}/{} 00:00:00", static_cast<unsigned>(date.month()),
                                             static_cast<unsigned>(date.day()), static_cast<int>(date.year())));
  // The difference is 0 on 1 January, so one is added: 1 January is day 1 and 1 February, 31 days
  // later, is day 32.
  SetUserProperty("FirstLaunch_DOY", static_cast<int>((today - sys_days(date.year() / January / 1)).count()) + 1);
}

void EventsTracker::SetGameStartProperties() {
  // Part days are cut off, so 47 hours after the install still count as 1 day.
  const auto age = std::chrono::duration_cast<std::chrono::days>(QF_Extensions::TimeSpanFromInstall());
  SetUserProperty("DaysSinceInstall", static_cast<int>(age.count()));
  SetUserProperty("Sessions", sessionCount);
  SetUserProperty("TabUser", Service<Device>().IsTablet());
  // The answer may come after the tracker is gone, hence the check of `self`. The first-open flag
  // limits the report to once, and a missing network is reported as "undefined".
  Service<AdjustService>().GetAttribution([self = Ref(this)](const std::optional<std::string>& network) {
    if (self && Prefs::AppFirstOpen()) self->ReportAttribution(network.value_or("undefined"));
  });
}

void EventsTracker::ReportAttribution(const std::string& network) {
  Prefs::SetUserInstallSourceNetwork(network);
  TrackEvent("userNetwork", {{"network", network}}, SDKType::Both);
  SetUserProperty("Network", network);
  // Cleared last, once the network is saved and reported; from then on the attribution callback
  // does nothing.
  Prefs::SetAppFirstOpen(false);
}

void EventsTracker::CheckInstallerSource(std::string installerSource) {
  // Looked up before the source is moved into the event below. The store refers to the constant
  // table, so the move does not affect it.
  const AppStore& store = StoreOf(installerSource);
  Log::Info("{}", store.logLine);
  TrackEvent("firstOpen",
             {{"installerSource", std::move(installerSource)},
              {"storeName", store.name},
              {"network", Prefs::UserInstallSourceNetwork()},
              {"device", CheckDevice()}},
             SDKType::Both);
}

// An empty name and a thrown error both end as "Unknown". That matches no entry in the store
// table, so CheckInstallerSource reports it as "unSupported".
std::string EventsTracker::GetInstallerPackageName() {
  try {
    if (std::string name = Service<Device>().InstallerName(); !name.empty()) return name;
  } catch (const std::exception& error) {
    Log::Error("Error getting installer package name: {}", error.what());
  }
  return "Unknown";
}

std::string EventsTracker::CheckDevice() { return Service<Device>().IsTablet() ? "Tablet" : "Mobile"; }

}  // namespace Tillory::QuornfieldMonetization::EventsTracking

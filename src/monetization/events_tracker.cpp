// The counters, and the routing of events to the back ends.
#include "monetization/events_tracker.h"

#include "core/prefs.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "monetization/firebase_manager.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::EventsTracking {
namespace {

// The counters are stored under these keys. With another spelling, the values saved by existing
// installs would no longer be found.
constexpr char kSessionCountKey[] = "SessionCount";
constexpr char kPlayTimeKey[] = "TotalPlayTime";
constexpr char kTransactionCountKey[] = "UserTransactionCountSoFar";

// Both includes either back end and None includes neither. For example, Both includes ByteBrew,
// but GoogleAnalytics does not.
bool Includes(SDKType choice, SDKType backEnd) { return choice == backEnd || choice == SDKType::Both; }

// Keeps the order, with the entries of `first` ahead. Duplicates are not removed, so a name found
// in both lists goes out twice.
EventParameters Joined(EventParameters first, EventParameters rest) {
  std::ranges::move(rest, std::back_inserter(first));
  return first;
}

}  // namespace

void EventsTracker::OnAwake() {
  Owner()->KeepAcrossReloads();
  // Adds this launch to the saved ones: with 4 saved, this is session 5. The new number is stored
  // only at the next SaveCounters.
  sessionCount = Prefs::Plus(SessionCountPrefs(), 1);
  totalPlayTime = Preferences::GetInt(kPlayTimeKey);
  _userTransactionCountSoFar = Preferences::GetInt(kTransactionCountKey);
  // The ad counts are not among the saved counters, so they cover a single run.
  _adCountsPerType.fill(0);
}

void EventsTracker::Start() {
  Service<ByteBrewService>().Initialize();
  // The properties need both back ends ready, so a routine waits for them while the game goes on.
  StartRoutine(SetPropertiesWhenReady());
}

void EventsTracker::Update() {
  // The timer starts at 0, so the first frame already counts a second. A frame adds one second at
  // most, however long it took.
  if (_oneSecondTimer <= 0) {
    totalPlayTime = Prefs::Plus(totalPlayTime, 1);
    _oneSecondTimer = 1;
  } else {
    _oneSecondTimer -= Time::Delta();
  }
}

void EventsTracker::OnApplicationPause(bool paused) {
  // Mobile systems may end a paused app without a call to OnDestroy, so the counters are saved
  // here as well.
  if (paused) SaveCounters();
}

void EventsTracker::OnDestroy() { SaveCounters(); }

int EventsTracker::SessionCountPrefs() { return Preferences::GetInt(kSessionCountKey); }

void EventsTracker::SaveCounters() const {
  Preferences::SetInt(kSessionCountKey, sessionCount);
  Preferences::SetInt(kPlayTimeKey, totalPlayTime);
  Preferences::SetInt(kTransactionCountKey, _userTransactionCountSoFar);
}

// Until this is called the choice is None: events and properties reach no back end through
// TrackEvent or SetUserProperty, and the tracker's own log stays quiet.
void EventsTracker::SetSettings(SDKType eventsSdkType, bool showLogsOnEditor, bool showLogsOnDevice,
                                bool /*showLogsOnAndroidToast*/) {
  _sdkType = eventsSdkType;
  _showLogsOnEditor = showLogsOnEditor;
  _showLogsOnDevice = showLogsOnDevice;
}

int EventsTracker::UserCash() { return Prefs::UserCash_int(); }

int EventsTracker::UserLevel() { return Prefs::UserLevel(); }

int EventsTracker::UserEnergy() { return Prefs::UserEnergy(); }

bool EventsTracker::LogOnByteBrew() const { return Includes(_sdkType, SDKType::ByteBrew); }

bool EventsTracker::LogOnGoogleAnalytics() const { return Includes(_sdkType, SDKType::GoogleAnalytics); }

// Both the settings and the call must include a back end. With Both in the settings and ByteBrew
// in the call, only ByteBrew gets the event. The two are handled apart, so one that is not ready
// does not hold up the other; its event is reported as an error and not queued.
void EventsTracker::TrackEvent(std::string_view eventName, const EventParameters& parameters, SDKType sdkType) {
  if (LogOnByteBrew() && Includes(sdkType, SDKType::ByteBrew)) {
    if (SendStraightToByteBrew(eventName, parameters)) {
      LogEventSent(SDKType::ByteBrew, eventName, parameters);
    } else {
      LogError("LogEvent: Byte Brew Not Initialized");
    }
  }
  if (LogOnGoogleAnalytics() && Includes(sdkType, SDKType::GoogleAnalytics)) {
    if (FirebaseManager::IsInitialized) {
      Service<FirebaseService>().SendEvent(eventName, ConvertToFirebaseParameters(parameters));
    } else {
      LogError("LogEvent: Firebase Not Initialized");
    }
  }
}

// Unlike TrackEvent, this does not ask whether a back end is ready. SetPropertiesWhenReady
// therefore waits for both before it sets any property.
void EventsTracker::SetUserProperty(std::string_view key, const EventValue& value) {
  const std::string text = ToText(value);
  const auto set = [&](auto& service, SDKType backEnd) {
    service.SetUserProperty(key, text);
    if (_showLogsOnDevice) Log::Info("EventsTracker: SettingUserProperty({}): {}, {}", EnumName(backEnd), key, text);
  };
  if (LogOnByteBrew()) set(Service<ByteBrewService>(), SDKType::ByteBrew);
  if (LogOnGoogleAnalytics()) set(Service<FirebaseService>(), SDKType::GoogleAnalytics);
}

EventParameters EventsTracker::WithCommonParameters(EventParameters rest) const {
  return Joined({{"level", UserLevel()},
                 {"currencyBalanceCash", UserCash()},
                 {"currencyBalanceEnergy", UserEnergy()},
                 {"playtime", totalPlayTime}},
                std::move(rest));
}

EventParameters EventsTracker::WithProgress(EventParameters rest) const {
  return Joined({{"level", UserLevel()}, {"currencyBalanceCash", UserCash()}, {"playtime", totalPlayTime}},
                std::move(rest));
}

void EventsTracker::LogEventSent(SDKType backEnd, std::string_view eventName, const EventParameters& parameters) const {
  if (!_showLogsOnDevice) return;
  // An event without parameters is logged by its name alone, with no empty brackets after it.
  const std::string properties =
      parameters.empty() ? "" : " with properties:[" + Extensions::ToSingleString(parameters) + "]";
  Log::Info("EventsTracker: EventLogged({}):{}{}", EnumName(backEnd), eventName, properties);
}

// Errors obey the device log switch too, so with it off a dropped event leaves no trace in the
// log.
void EventsTracker::LogError(std::string_view message) const {
  if (_showLogsOnDevice) Log::Error("Event Tracker: Error: {}", message);
}

}  // namespace Tillory::QuornfieldMonetization::EventsTracking

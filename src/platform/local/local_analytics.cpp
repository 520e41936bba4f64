/*
 * Writes what the game reports to its analytics services as JSON lines in one shared file. Each
 * service turns its parameters into JSON members and passes them with its own name to Record,
 * which moves a full file aside and appends the line. The questions that the game puts to Firebase
 * and Adjust are answered later, as the configured faults decide. Firebase records nothing until
 * collection is enabled.
 */
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "platform/analytics.h"
#include "platform/local/local_ads.h"
#include "platform/local/stand_in.h"
#include "platform/service.h"

namespace Tillory {
namespace {

// A full file becomes "NAME.old", in place of the one before.
constexpr uintmax_t kLargestFile = uintmax_t{1} << 20;

// A line names the service, the event and the parameters, so that the services can share one file
// and still be told apart.
void Record(std::string_view service, std::string_view event, Json::Members parameters) {
  const Json line = Json::Members{
      {"service", std::string(service)}, {"event", std::string(event)}, {"parameters", std::move(parameters)}};
  const std::filesystem::path path = DataFolder::Path(Settings::Get<StandInSettings>().analyticsFile);
  std::error_code error;
  // For a missing file, file_size sets the error and returns the largest possible number, which
  // would pass as full. The error check keeps the very first event from ending in a failed rename.
  // The size is taken before appending, so the last line may go past the limit.
  if (std::filesystem::file_size(path, error) >= kLargestFile && !error) {
    std::filesystem::rename(path, path.string() + ".old", error);
    // If the full file cannot be moved, the event is dropped, so the file does not keep growing.
    if (error) return;
  }
  try {
    Files::Append(path, line.Dump() + "\n");
  } catch (const FileError& failure) {
    Log::Warning("An analytics event was lost: {}", failure.what());
  }
}

Json AsJson(const std::string& text) { return text; }
// On some platforms long long and int64_t are different types of the same size, hence the cast.
Json AsJson(long long whole) { return static_cast<int64_t>(whole); }
// Keeps about seven digits: 16777217 is written as 16777216.
Json AsJson(double number) { return static_cast<float>(number); }
// The overloads for the held types must stand above this one. Those types are built in or from the
// standard library, so the call inside the lambda finds only what is declared before it.
Json AsJson(const TypedParameters::value_type::second_type& value) {
  return std::visit([](const auto& held) { return AsJson(held); }, value);
}

// Serves both kinds of parameters: a text picks the first AsJson, a typed value the one for
// variants. The members keep the order of the parameters.
template <class Parameters>
Json::Members AsMembers(const Parameters& parameters) {
  Json::Members members;
  for (const auto& [name, value] : parameters) members.push_back({name, AsJson(value)});
  return members;
}

// The key becomes the name of the only parameter: "country" and "DE" give {"country": "DE"} under
// the event "userProperty".
void RecordProperty(std::string_view service, std::string_view key, std::string_view value) {
  Record(service, "userProperty", {{std::string(key), std::string(value)}});
}

class LocalByteBrew : public ByteBrewService {
 public:
  // The fault shows only in IsInitialized(); events are recorded whatever it says.
  void Initialize() override { initialized = !StandIn::Fails(ServiceFault::ByteBrew); }
  bool IsInitialized() const override { return initialized; }
  void SendEvent(std::string_view name, const TextParameters& parameters) override {
    Record(kName, name, AsMembers(parameters));
  }
  void SendProgression(std::string_view status, std::string_view environment, std::string_view stage,
                       std::string_view value) override {
    Record(kName, "progression",
           {{"status", std::string(status)},
            {"environment", std::string(environment)},
            {"stage", std::string(stage)},
            {"value", std::string(value)}});
  }
  void SetUserProperty(std::string_view key, std::string_view value) override { RecordProperty(kName, key, value); }

 private:
  static constexpr char kName[] = "ByteBrew";

  bool initialized = false;
};

class LocalFirebase : public FirebaseService {
 public:
  void CheckDependencies(std::function<void(bool)> answer) override {
    // The fault is looked up when the answer is due. A good answer does not start collection: the
    // caller still has to call EnableCollection().
    StandIn::Later([answer = std::move(answer)] { answer(!StandIn::Fails(ServiceFault::Firebase)); });
  }
  void EnableCollection() override { collecting = true; }
  void SendEvent(std::string_view name, const TypedParameters& parameters) override {
    // Events sent before collection starts are dropped, not kept for later.
    if (collecting) Record(kName, name, AsMembers(parameters));
  }
  void SetUserProperty(std::string_view key, std::string_view value) override {
    if (collecting) RecordProperty(kName, key, value);
  }

 private:
  static constexpr char kName[] = "Firebase";

  bool collecting = false;
};

class LocalAdjust : public AdjustService {
 public:
  void GetAttribution(std::function<void(std::optional<std::string>)> answer) override {
    StandIn::Later([answer = std::move(answer)] {
      // The optional is spelled out because both branches need a common type, which nullopt and a
      // plain text do not have.
      answer(StandIn::Fails(ServiceFault::Attribution) ? std::nullopt : std::optional<std::string>("Organic"));
    });
  }
  void TrackEvent(std::string_view token) override { Record(kName, "event", {{"token", std::string(token)}}); }
  void TrackAdRevenue(const AdRevenue& ad) override {
    Record(kName, "adRevenue",
           {{"source", ad.source},
            {"revenue", AsJson(ad.revenue)},
            {"currency", ad.currency},
            {"network", ad.network},
            {"unit", ad.unit}});
  }
  void ShareConsent(std::string_view partner, const TextParameters& options) override {
    // The options are nested under the partner's name, as in {"partnerA": {"consent": "1"}}.
    Record(kName, "thirdPartySharing", {{std::string(partner), AsMembers(options)}});
  }

 private:
  static constexpr char kName[] = "Adjust";
};

class LocalAudienceLab : public AudienceLabService {
 public:
  void SendCustomAdEvent(const AdMetric& ad) override {
    // The names repeat the fields of AdMetric, so a field added there must be added here to be
    // recorded.
    Record("AudienceLab", "customAdEvent",
           {{"adId", ad.adId},
            {"name", ad.name},
            {"source", ad.source},
            {"reward", ad.reward},
            {"mediaSource", ad.mediaSource},
            {"revenue", AsJson(ad.revenue)},
            {"currency", ad.currency},
            {"watchTime", ad.watchTime},
            {"channel", ad.channel}});
  }
};

}  // namespace

// Creates no file; the first recorded event does that.
void ProvideLocalAnalytics() {
  Provide<ByteBrewService>(std::make_unique<LocalByteBrew>());
  Provide<FirebaseService>(std::make_unique<LocalFirebase>());
  Provide<AdjustService>(std::make_unique<LocalAdjust>());
  Provide<AudienceLabService>(std::make_unique<LocalAudienceLab>());
}

}  // namespace Tillory

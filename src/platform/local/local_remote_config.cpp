/*
 * Serves remote values from a local JSON file. Fetch reads the file into one set of values, and
 * Activate copies that set to the one that the getters read, so a fetch alone changes nothing for
 * the game. Values are kept as text and turned into numbers or flags when asked for.
 */
#include <charconv>
#include <map>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "platform/local/local_ads.h"
#include "platform/local/stand_in.h"
#include "platform/remote_config.h"
#include "platform/service.h"

namespace Tillory {
namespace {

// A remote value is a text at heart, whatever type the file gave it.
using Values = std::map<std::string, std::string>;

// Throws FileError or FormatError.
Values ReadValues(const std::string& file) {
  // No file configured is a fetch that succeeds with no values.
  if (file.empty()) return {};
  const std::optional<std::string> bytes = Files::Read(ContentPath(file));
  if (!bytes) throw FileError(file + ": no such file");

  Values values;
  for (const auto& [key, value] : FromJsonText<std::map<std::string, Json>>(*bytes)) {
    const std::string* text = value.If<std::string>();
    // Dump would put quotes around a text, so a text is taken as it is; 5 becomes "5" and true
    // becomes "true".
    values[key] = text ? *text : value.Dump();
  }
  return values;
}

class LocalRemoteConfig : public RemoteConfigService {
 public:
  void Fetch(std::function<void(Fetched)> answer) override {
    StandIn::Later([this, answer = std::move(answer)] {
      answer({TryFetch() ? FetchStatus::Success : FetchStatus::Failure, fmt::format("{:.1f} s", Time::RealNow())});
    });
  }
  // A copy, so activating twice, or after a failed fetch, gives the last values read.
  void Activate() override { active = fetched; }

  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& entry : active) keys.push_back(entry.first);
    return keys;
  }
  long long GetInteger(const std::string& key) const override {
    const std::string text = GetText(key);
    long long number = 0;
    // Nothing is written on failure, so a missing key, "abc" or a number too large gives 0.
    // Parsing stops at the first other character: "12 coins" gives 12 and "3.7" gives 3.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
  }
  // The word must match exactly: "True" is false.
  bool GetBool(const std::string& key) const override { return GetText(key) == "true" || GetInteger(key) == 1; }
  std::string GetText(const std::string& key) const override { return active.contains(key) ? active.at(key) : ""; }

 private:
  bool TryFetch() {
    if (StandIn::Fails(ServiceFault::RemoteConfig)) return false;
    try {
      // Assigned only once the whole file has been read, so a failure keeps the earlier values.
      fetched = ReadValues(Settings::Get<StandInSettings>().remoteConfigFile);
      return true;
    } catch (const std::runtime_error& error) {
      Log::Warning("The remote values cannot be read: {}", error.what());
      return false;
    }
  }

  Values fetched;
  Values active;
};

}  // namespace

void ProvideLocalRemoteConfig() { Provide<RemoteConfigService>(std::make_unique<LocalRemoteConfig>()); }

}  // namespace Tillory

// The analytics back ends, as narrowly as the game uses them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tillory {

using TextParameters = std::vector<std::pair<std::string, std::string>>;
using TypedParameters = std::vector<std::pair<std::string, std::variant<long long, double, std::string>>>;

// Takes events whose parameters are all texts.
class ByteBrewService {
 public:
  virtual ~ByteBrewService() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SendEvent(std::string_view name, const TextParameters& parameters) = 0;
  virtual void SendProgression(std::string_view status, std::string_view environment, std::string_view stage,
                               std::string_view value) = 0;
  virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

// Takes events with typed parameters, once it has been found to be available.
class FirebaseService {
 public:
  virtual ~FirebaseService() = default;

  virtual void CheckDependencies(std::function<void(bool available)> answer) = 0;
  virtual void EnableCollection() = 0;
  virtual void SendEvent(std::string_view name, const TypedParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
};

// Install attribution, ad revenue and milestones.
class AdjustService {
 public:
  virtual ~AdjustService() = default;

  // Answers with the network that brought the install, or with nothing when there is no attribution.
  virtual void GetAttribution(std::function<void(std::optional<std::string> network)> answer) = 0;
  virtual void TrackEvent(std::string_view token) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  virtual void ShareConsent(std::string_view partner, const TextParameters& options) = 0;
};

struct AdMetric {
  std::string adId;
  std::string name;
  std::string source;
  bool reward = false;
  std::string mediaSource;
  double revenue = 0;
  std::string currency;
  int watchTime = 0;
  std::string channel;
};

class AudienceLabService {
 public:
  virtual ~AudienceLabService() = default;

  virtual void SendCustomAdEvent(const AdMetric& metric) = 0;
};

}  // namespace Tillory

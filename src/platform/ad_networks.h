// The two ad networks, as narrowly as the game uses them. Every event and answer comes on the main thread, in a later
// frame than the call that caused it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "platform/ad_layout.h"
#include "platform/analytics.h"

namespace Tillory {

TILLORY_ENUM(AdFormat, Banner, Mrec, Interstitial, Rewarded, AppOpen)

// Sizes in density-independent pixels.
inline constexpr Vec2 kBannerSize{320, 50};
inline constexpr Vec2 kMrecSize{300, 250};

struct PaidValue {
  long long micros = 0;
  std::string currency;
};

struct AdViewOptions {
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  AdPosition position = AdPosition::Bottom;
  bool fullWidth = false;
  TextParameters extras;
};

// A banner or an MREC. It loads by itself, and leaves the screen when it is destroyed.
class AdMobView : public Referable {
 public:
  Event<> loaded;
  Event<> loadFailed;
  Event<const PaidValue&> paid;

  virtual void SetVisible(bool visible) = 0;
};

// A loaded full-screen ad, good for one show. A show ends with `closed` or with `failedToShow`.
class AdMobAd : public Referable {
 public:
  Event<> failedToShow;
  Event<> rewardEarned;
  Event<> closed;
  Event<const PaidValue&> paid;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
};

class AdMobService {
 public:
  struct Loaded {
    std::shared_ptr<AdMobAd> ad;  // Null when the load failed.
    std::string error;
  };

  virtual ~AdMobService() = default;

  virtual void Initialize(std::function<void()> ready) = 0;
  virtual std::unique_ptr<AdMobView> CreateView(const AdViewOptions& options) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, std::function<void(Loaded)> answer) = 0;
};

struct MaxImpression {
  std::string network;
  std::string unitId;
  std::string format;
  double revenueUsd = 0;
};

struct ScreenMetrics {
  Vec2 pixels;
  float density = 1;
  float safeHeight = 0;
};

// Mediation: it holds at most one ad of each format.
class MaxService {
 public:
  // A named place, or the ad's top left corner in density-independent pixels from the screen's top left.
  using Place = std::variant<MaxAdPosition, Vec2>;

  Event<> initialized;
  Event<AdFormat> loaded;
  Event<AdFormat> failedToShow;
  Event<AdFormat> hidden;
  Event<> rewardEarned;
  Event<const MaxImpression&> paid;

  virtual ~MaxService() = default;

  virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual ScreenMetrics Screen() const = 0;

  // The banner and the MREC, in their standard sizes on a clear background.
  virtual void CreateView(AdFormat format, const std::string& unitId, Place place) = 0;
  virtual void SetViewVisible(AdFormat format, bool visible) = 0;
  virtual void DestroyView(AdFormat format) = 0;

  // The full-screen formats.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;
};

}  // namespace Tillory

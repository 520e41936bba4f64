/*
 * Plays AdMob with placeholder cards. Views and full-screen ads turn what their placeholder
 * reports into the events of the AdMob interface, always with a paid value of zero. Load answers
 * later, with an ad or an error, and the ad then shows itself on the shared PlaceholderStage.
 */
#include "engine/ui/rect_transform.h"
#include "platform/local/local_ads.h"
#include "platform/local/placeholder_stage.h"
#include "platform/service.h"

namespace Tillory {
namespace {

PaidValue Nothing() { return {0, "USD"}; }

PlaceholderView::Place PlaceOf(AdPosition position) {
  using namespace Anchor;
  // Indexed by the enum's value, so the order must be that of AdPosition: BottomLeft is 4 and
  // finds kBottomLeft. A new position needs its anchor here, or the index runs past the end.
  constexpr Vec2 kAnchors[] = {kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kCenter};
  return {.anchor = kAnchors[static_cast<int>(position)]};
}

class LocalView : public AdMobView {
 public:
  explicit LocalView(const AdViewOptions& options)
      : view(options.format, PlaceOf(options.position), ServiceFault::AdMobFill, options.unitId) {
    view.loadEnded.Add(this, [this](bool filled) { (filled ? loaded : loadFailed).Raise(); });
    view.impression.Add(this, [this] { paid.Raise(Nothing()); });
  }

  void SetVisible(bool visible) override { view.SetVisible(visible); }

 private:
  PlaceholderView view;
};

class LocalAd : public AdMobAd {
 public:
  explicit LocalAd(AdFormat adFormat) : format(adFormat) {}

  bool CanShow() const override { return !used; }
  void Show() override {
    // The ad is spent as soon as it is asked to show, even if the show then fails.
    used = true;
    PlaceholderStage::Get().Show(format, {.failed = Raising(failedToShow),
                                          .impression = Raising(paid, Nothing()),
                                          .rewardEarned = Raising(rewardEarned),
                                          .closed = Raising(closed)});
  }

 private:
  template <class Raised, class... Args>
  std::function<void()> Raising(Raised& event, const Args&... args) const {
    // The stage may report after the ad is gone, and the event is a reference into the ad, so the
    // life is checked before the event is touched. The arguments are copied for the same reason.
    return [life = Life(), &event, args...] {
      if (life.Alive()) event.Raise(args...);
    };
  }

  AdFormat format;
  bool used = false;
};

class LocalAdMob : public AdMobService {
 public:
  void Initialize(std::function<void()> ready) override { StandIn::Later(std::move(ready)); }

  std::unique_ptr<AdMobView> CreateView(const AdViewOptions& options) override {
    return std::make_unique<LocalView>(options);
  }

  void Load(AdFormat format, const std::string& unitId, std::function<void(Loaded)> answer) override {
    StandIn::Later([format, unitId, answer = std::move(answer)] {
      // Decided when the answer is due, not when Load is called. The ad stays null, which is how
      // callers tell a failure.
      if (!StandIn::Fills(ServiceFault::AdMobFill, unitId)) return answer({.error = "No fill"});
      answer({.ad = std::make_shared<LocalAd>(format)});
    });
  }
};

}  // namespace

void ProvideLocalAdMob() { Provide<AdMobService>(std::make_unique<LocalAdMob>()); }

}  // namespace Tillory

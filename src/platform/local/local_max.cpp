/*
 * Plays the MAX ad network with placeholders. Banners and MRECs are views kept by format, which
 * load by themselves once created. Full-screen ads go through Load, which marks a unit ready, and
 * Show, which uses that unit up and hands the ad to the placeholder stage. What happens comes back
 * through the events of the base class, from late answers or from the stage.
 */
#include <map>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "platform/local/local_ads.h"
#include "platform/local/placeholder_stage.h"
#include "platform/service.h"

namespace Tillory {
namespace {

PlaceholderView::Place PlaceOf(const MaxService::Place& place) {
  using namespace Anchor;
  // A corner counts Y down from the top left while the stage counts it up, so {10, 50} becomes
  // {10, -50}.
  if (const Vec2* corner = std::get_if<Vec2>(&place)) return {.anchor = kTopLeft, .offset = {corner->x, -corner->y}};
  // Indexed by the value of MaxAdPosition, so the order here must follow that enum.
  constexpr Vec2 kAnchors[] = {kTopLeft,       kTop,        kTopRight, kCenter,     kLeft,
                               Anchor::kRight, kBottomLeft, kBottom,   kBottomRight};
  return {.anchor = kAnchors[static_cast<int>(std::get<MaxAdPosition>(place))]};
}

MaxImpression ImpressionOf(AdFormat format, std::string unitId) {
  // Indexed by the value of AdFormat; a format added there needs its name at the same place here.
  constexpr const char* kFormatNames[] = {"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"};
  return {.network = "Placeholder", .unitId = std::move(unitId), .format = kFormatNames[static_cast<int>(format)]};
}

// It needs no key, and has no test devices to tell from others.
class LocalMax : public MaxService {
 public:
  void SetTestDevices(const std::vector<std::string>& /*advertisingIds*/) override {}
  void Initialize(const std::string& /*sdkKey*/) override {
    StandIn::Later([this] { initialized.Raise(); });
  }
  ScreenMetrics Screen() const override {
    return {.pixels = Input::ScreenSize(),
            .density = Canvas::ScreenScale() * PlaceholderStage::kUnitsPerDp,
            .safeHeight = Input::ScreenSize().y};
  }

  void CreateView(AdFormat format, const std::string& unitId, Place place) override {
    auto view = std::make_unique<PlaceholderView>(format, PlaceOf(place), ServiceFault::MaxFill, unitId);
    // The view answers its load late, so listeners added after its construction still hear it.
    view->loadEnded.Add(view.get(), [this, format](bool filled) {
      if (filled) loaded.Raise(format);
    });
    view->impression.Add(view.get(), [this, format, unitId] { paid.Raise(ImpressionOf(format, unitId)); });
    // A view that already had this format is destroyed here, and its destructor takes it off the
    // screen.
    views[format] = std::move(view);
  }
  void SetViewVisible(AdFormat format, bool visible) override {
    // The check comes first because operator[] would insert a null view.
    if (views.contains(format)) views[format]->SetVisible(visible);
  }
  void DestroyView(AdFormat format) override { views.erase(format); }

  void Load(AdFormat format, const std::string& unitId) override {
    StandIn::Later([this, format, unitId] {
      // Readiness is checked when the answer falls due, so of two quick loads that both fill, only
      // the first raises loaded. A load without a fill raises nothing.
      if (IsReady(format) || !StandIn::Fills(ServiceFault::MaxFill, unitId)) return;
      readyUnits[format] = unitId;
      loaded.Raise(format);
    });
  }
  bool IsReady(AdFormat format) const override { return readyUnits.contains(format); }

  void Show(AdFormat format) override {
    const auto failed = [this, format] { failedToShow.Raise(format); };
    if (!IsReady(format)) return StandIn::Later(failed);
    // The unit leaves readyUnits before the show begins, so IsReady is false at once and the next
    // show needs a new Load, even if this one fails. The check above guarantees that extract finds
    // a node.
    const MaxImpression impression = ImpressionOf(format, readyUnits.extract(format).mapped());
    PlaceholderStage::Get().Show(format, {.failed = failed,
                                          .impression = [this, impression] { paid.Raise(impression); },
                                          .rewardEarned = [this] { rewardEarned.Raise(); },
                                          .closed = [this, format] { hidden.Raise(format); }});
  }

 private:
  std::map<AdFormat, std::unique_ptr<PlaceholderView>> views;
  std::map<AdFormat, std::string> readyUnits;
};

}  // namespace

void ProvideLocalMax() { Provide<MaxService>(std::make_unique<LocalMax>()); }

}  // namespace Tillory

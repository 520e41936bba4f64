// What the stand-in ad networks and the stand-in consent form have on screen. The world draws it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/ad_networks.h"
#include "platform/local/stand_in.h"

namespace Tillory {

// A banner or an MREC. It loads once, and counts an impression each time it comes on screen.
class PlaceholderView : public Referable {
 public:
  struct Place {
    Vec2 anchor;  // The same point of the ad and of the screen, in fractions from the bottom left.
    Vec2 offset;  // In density-independent pixels, Y up.
  };

  const AdFormat format;
  const Place place;
  Event<bool /*filled*/> loadEnded;
  Event<> impression;

  PlaceholderView(AdFormat viewFormat, Place viewPlace, ServiceFault noFill, std::string unitId);
  ~PlaceholderView() override;

  void SetVisible(bool value) { Change(filled, value); }
  bool OnScreen() const { return filled && visible; }

 private:
  void Change(bool nowFilled, bool nowVisible);

  Ref<class PlaceholderStage> stage;
  bool filled = false;
  bool visible = false;
};

class PlaceholderStage : public Component {
 public:
  // Exactly one of `failed` and `closed` ends a show.
  struct ShowHandlers {
    std::function<void()> failed;
    std::function<void()> impression;
    std::function<void()> rewardEarned;
    std::function<void()> closed;
  };
  struct FullScreenAd {
    AdFormat format;
    float seconds = 0;
    float secondsLeft = 0;
    bool rewardEarned = false;
    bool skipped = false;
  };

  // Screen units to a density-independent pixel.
  static constexpr float kUnitsPerDp = 1.5f;

  // Made on first use. It outlives reloads of the world.
  static PlaceholderStage& Get();

  Event<> changed;

  void Add(PlaceholderView* view);
  const PlaceholderView* ViewOnScreen(AdFormat format) const;

  // Game time stands still meanwhile, as it does behind a real ad.
  void Show(AdFormat format, ShowHandlers handlers) { StartAsync(Play(format, std::move(handlers))); }
  const std::optional<FullScreenAd>& FullScreen() const { return fullScreen; }
  // Closes the ad early; a reward is then not earned.
  void Skip();

  void AskConsent(std::function<void()> answered);
  bool AsksConsent() const { return static_cast<bool>(consentAnswered); }
  void AnswerConsent();

 private:
  Routine Play(AdFormat format, ShowHandlers handlers);
  Routine CountDown();

  std::vector<Ref<PlaceholderView>> views;
  std::optional<FullScreenAd> fullScreen;
  std::function<void()> consentAnswered;
};

}  // namespace Tillory

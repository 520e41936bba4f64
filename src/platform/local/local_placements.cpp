/*
 * Serves ads on boards in the world. Each registered board gets its own routine, which waits for
 * Initialize, tries once to load, and then looks again and again whether the camera sees the
 * board, raising an impression when it does. Load keeps the number of boards with content within
 * the maximum. The offline ads beside it only write to the log.
 */
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "platform/local/local_ads.h"
#include "platform/local/stand_in.h"
#include "platform/placement_ads.h"
#include "platform/service.h"

namespace Tillory {
namespace {

constexpr float kLookSeconds = 1;
constexpr float kSecondsBetweenImpressions = 60;
constexpr float kReadableMetres = 15;
// About 37 degrees to either side of where the camera looks.
constexpr float kLeastFacing = 0.8f;  // A cosine.

class LocalPlacements : public PlacementService {
 public:
  // Also switches placements on, undoing an earlier SetPlacementsOn(false).
  void Initialize() override { initialized = placementsOn = true; }
  bool IsInitialized() const override { return initialized; }
  void Register(AdPlacement* placement) override { placement->StartAsync(Serve(placement)); }
  void SetCamera(Object* value) override { camera = value; }
  // A placeholder leads nowhere, so there is nothing to tap.
  void SetInteractions(bool /*on*/) override {}
  void SetMaxActiveContents(int count) override { maxActive = count; }
  void SetPlacementsOn(bool on) override { placementsOn = on; }

 private:
  Routine Serve(AdPlacement* placement) {
    co_await Until([this] { return initialized; });
    co_await RealSeconds(kLookSeconds);
    // There is no second try: a board left without an ad stays so until it is registered again.
    if (!Load(placement)) co_return;
    while (true) {
      co_await Seconds(kLookSeconds);
      if (!placementsOn || !InView(placement->Owner())) continue;
      impression.Raise(placement->format, 0);
      // With the look that follows, a board in steady view counts an impression about every 61
      // seconds.
      co_await Seconds(kSecondsBetweenImpressions);
    }
  }

  bool Load(AdPlacement* placement) {
    const PlacementContent content{placement->format, placement->channelNumber, "Placeholder"};
    // Boards that are gone give up their places before the count.
    std::erase_if(active, [](const Ref<AdPlacement>& board) { return !board; });
    if (std::ssize(active) >= maxActive || !StandIn::Fills(ServiceFault::PlacementFill, content.format.name)) {
      noAd.Raise(content);
      return false;
    }
    if (StandIn::Fails(ServiceFault::PlacementContent)) {
      contentFailed.Raise(content);
      placement->contentFailed.Raise();
      return false;
    }
    active.emplace_back(placement);
    // Switched on before the events, so that their listeners find the content showing.
    placement->content->SetActive(true);
    contentLoaded.Raise(content);
    placement->contentLoaded.Raise();
    return true;
  }

  bool InView(const Object* board) const {
    if (!camera) return false;
    const Vec3 toBoard = board->Position() - camera->Position();
    // Forward points away from the ad, so a positive product means that the camera is on the ad's
    // side. With the camera at the origin looking along +Z, a board 10 m ahead that faces +Z is in
    // view; one 6 m ahead and 8 m aside is not, as its cosine is 0.6. At zero distance the second
    // test fails, so no zero vector is normalized.
    return glm::length(toBoard) < kReadableMetres && glm::dot(toBoard, board->Forward()) > 0 &&
           glm::dot(Normalized(toBoard), camera->Forward()) > kLeastFacing;
  }

  bool initialized = false;
  bool placementsOn = false;
  // Until SetMaxActiveContents raises it, every load ends in noAd.
  int maxActive = 0;
  Ref<Object> camera;
  std::vector<Ref<AdPlacement>> active;
};

class LocalOfflineAds : public OfflineAdService {
 public:
  void ShowRewarded() override { Log::Info("Offline ads: a rewarded ad would show"); }
  void ShowInterstitial() override { Log::Info("Offline ads: an interstitial would show"); }
  void ClaimRewards() override { Log::Info("Offline ads: rewards would be claimed"); }
};

}  // namespace

void ProvideLocalPlacements() {
  Provide<PlacementService>(std::make_unique<LocalPlacements>());
  Provide<OfflineAdService>(std::make_unique<LocalOfflineAds>());
}

}  // namespace Tillory

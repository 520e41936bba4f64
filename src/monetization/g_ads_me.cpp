/*
 * Brings up the placement service and turns its events into log lines and a ByteBrew event.
 * OnEnable attaches the listeners; Start hands over the camera, initializes the service and sets
 * its limits. An impression is sent with its revenue and running ad counts, while the static
 * methods pass changes of camera, interaction and placement on to the same service.
 */
#include "monetization/g_ads_me.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "monetization/ad_network_base.h"
#include "monetization/events_tracker.h"
#include "platform/placement_ads.h"
#include "platform/service.h"

namespace Tillory::Quornfield {
namespace {

constexpr int kMaxActiveContents = 15;

PlacementService& Placements() { return Service<PlacementService>(); }

// Builds a listener for one event name. The lambda keeps the bare pointer, so the name must
// outlive the subscription, as the string literals passed in OnEnable do.
auto ContentLogger(const char* eventName) {
  return [eventName](const PlacementContent& content) {
    if (!Placements().IsInitialized()) return;
    Log::Info("Gadsme {0} AdFormat: {1}, ChannelNumber: {2}, LineItemType: {3}, Id: {4}, Name: {1}, String: {1}",
              eventName, content.format.name, content.channelNumber, content.lineItemType, content.format.id);
  };
}

}  // namespace

void GAdsMe::SetPlacementsOn(bool on) {
  // A call made too early is dropped, not remembered, so the caller has to repeat it once the
  // service has started.
  if (Instance() && Placements().IsInitialized()) Placements().SetPlacementsOn(on);
}

void GAdsMe::OnGamePhaseChange(Object* newCamera) { Placements().SetCamera(newCamera); }

void GAdsMe::ToggleInteractions(bool status) { Placements().SetInteractions(status); }

void GAdsMe::OnEnable() {
  Log::Info("Gadsme: subscribing to its events");
  Listen(Placements().impression, &GAdsMe::OnImpression);
  Listen(Placements().contentFailed, ContentLogger("AdContentFailedEvent"));
  Listen(Placements().noAd, ContentLogger("AdContentNoAdEvent"));
  Listen(Placements().contentLoaded, ContentLogger("AdContentLoadedEvent"));
}

void GAdsMe::OnDisable() { Log::Info("Gadsme: unsubscribing from its events"); }

void GAdsMe::Start() {
  // A camera set beforehand wins. With no main camera either, the ref stays empty and is passed on
  // as it is.
  if (!mainCamera && Camera::Main()) mainCamera = Camera::Main()->Owner();
  Placements().SetCamera(mainCamera);
  Placements().Initialize();
  _adjustAdRevenue = {.source = "Gadsme"};
  Placements().SetInteractions(true);
  Placements().SetMaxActiveContents(kMaxActiveContents);
}

void GAdsMe::OnImpression(const PlacementFormat& format, double netRevenue) {
  Log::Info("Gadsme IMPRESSION EVENT:");
  // Both counters go up before they are sent, so this object's first impression carries an
  // adTypeCount of 1. adCount lives in AdNetworkBase, whereas countBanner belongs to this object
  // alone.
  SendStraightToByteBrew("adImpressionCompleted",
                         EventsTracker::Instance()->WithProgress({{"revenue", netRevenue},
                                                                  {"location", "auto"},
                                                                  {"adCount", ++*AdNetworkBase::adCount},
                                                                  {"adTypeCount", ++countBanner},
                                                                  {"network", "gadsme"},
                                                                  {"type", "immersive"}}));
  Log::Info("Gadsme ImpressionEvent AdFormat: {}", format.name);
}

}  // namespace Tillory::Quornfield

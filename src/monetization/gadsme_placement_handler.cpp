/*
 * Registers a board's ad placement with the placement service on Awake, and on enable listens to
 * that placement so that loaded and failed content is logged under the board's bannerName.
 */
#include "monetization/gadsme_placement_handler.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "platform/placement_ads.h"
#include "platform/service.h"

namespace Tillory::Quornfield {

void GadsmePlacementHandler::Awake() {
  // A placement assigned beforehand is kept; the lookup only fills an empty ref. One of the two
  // must exist, since OnEnable and LogContent use it without a check.
  if (!placementBanner) placementBanner = Owner()->Get<AdPlacement>();
  Service<PlacementService>().Register(placementBanner);
}

void GadsmePlacementHandler::OnEnable() {
  LogStep("Enable 0");
  Listen(placementBanner->contentLoaded, [this] { LogContent("ContentLoadedEvent"); });
  Listen(placementBanner->contentFailed, [this] { LogContent("ContentFailedEvent"); });
  LogStep("Enable 1");
}

void GadsmePlacementHandler::OnDisable() {
  LogStep("Disable 0");
  LogStep("Disable 1");
}

void GadsmePlacementHandler::LogStep(std::string_view step) const {
  Log::Info("Gadsme Placement Handler {} Name: {} ", step, bannerName);
}

void GadsmePlacementHandler::LogContent(std::string_view eventName) const {
  Log::Info("Gadsme {} AdFormat: {}, ChannelNumber: {}, Name: {} ", eventName, placementBanner->format.name,
            placementBanner->channelNumber, bannerName);
}

}  // namespace Tillory::Quornfield

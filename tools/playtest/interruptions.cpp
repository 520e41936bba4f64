#include "playtest/interruptions.h"

#include "hub/offer_panel.h"
#include "hub/offers_manager.h"
#include "hub/out_off_resource_handler.h"
#include "monetization/ads_caller.h"
#include "platform/local/placeholder_stage.h"
#include "playtest/driver.h"
#include "store/shop_manager.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr float kLongestAdSeconds = 60;
constexpr float kPatienceSeconds = 10;
// A network may report the end of an ad this much later.
constexpr float kReportSeconds = 2;
constexpr float kSlideSeconds = 1;

bool AdShows() { return PlaceholderStage::Get().FullScreen().has_value(); }
bool OnBreak() { return AdShows() || AdsCaller::Instance()->adBreakPanel->ActiveSelf(); }

// The name of the panel's object; its close button is named after it.
std::optional<std::string> OpenOffer() {
  for (const OfferPanel* offer : OffersManager::Instance()->_priorityViseOffers) {
    if (offer->IsOpen()) return std::string(EnumName(offer->offerTypeForEvents));
  }
  for (const auto& panel : {ShopManager::Instance()->outOfCashPanel, ShopManager::Instance()->outOfEneryPanel}) {
    if (panel->Owner()->ActiveSelf()) return panel->Owner()->name;
  }
  return std::nullopt;
}
}  // namespace

bool ClearAdsAndOffers(Driver& driver) {
  if (!OnBreak() && !OpenOffer()) return false;
  driver.WaitUntil("the ad to end", kLongestAdSeconds, [] { return !OnBreak(); });
  if (OpenOffer()) driver.Wait(kSlideSeconds);
  if (const std::optional<std::string> offer = OpenOffer()) {
    driver.Tap(*offer + "Close");
    driver.Wait(kSlideSeconds);
  }
  return true;
}

void WatchAd(Driver& driver) {
  driver.WaitUntil("an ad", kPatienceSeconds, AdShows);
  driver.WaitUntil("the ad to end", kLongestAdSeconds, [] { return !AdShows(); });
  driver.Wait(kReportSeconds);
}

}  // namespace Tillory::Playtest

/*
 * Keeps ads and offers from spoiling what a bot does, and checks that the banner hides nothing it
 * needs. Whether something is in the way is read anew from the game at each question, so nothing
 * is remembered between calls. An ad or ad break is waited out first, and only then is an offer
 * closed through its own button. The banner check works on screen rectangles.
 */
#include "playtest/interruptions.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "hub/offer_panel.h"
#include "hub/offers_manager.h"
#include "hub/out_off_resource_handler.h"
#include "monetization/ads_caller.h"
#include "platform/local/placeholder_stage.h"
#include "playtest/driver.h"
#include "playtest/targets.h"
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

// What is left to scroll is turned into screen pixels: with 200 units left at a scale of 2, a
// control can move 400. Without a list around it, or in a horizontal one, it cannot be cleared.
bool CanScrollClear(const Object* control, float pixels) {
  const ScrollView* list = control->GetInParent<ScrollView>();
  return list && !list->horizontal && (list->MaxOffset() - list->Offset()) * Canvas::ScreenScale() >= pixels;
}
}  // namespace

bool ClearAdsAndOffers(Driver& driver) {
  if (!OnBreak() && !OpenOffer()) return false;
  driver.WaitUntil("the ad to end", kLongestAdSeconds, [] { return !OnBreak(); });
  if (OpenOffer()) driver.Wait(kSlideSeconds);
  // Asked again, since the offer may have gone during the wait.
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

void ExpectBannerCoversNothing() {
  Object* banner = Find("AdBanner");
  const Rect place = RectTransform::Of(banner)->ScreenRect();
  // The controls are listed with the banner away, as if it were not there. It is back before any
  // failure can leave the function.
  banner->SetActive(false);
  const std::vector<Object*> controls = UI::Touchable();
  banner->SetActive(true);
  for (Object* control : controls) {
    const Rect rect = RectTransform::Of(control)->ScreenRect();
    if (control->Get<Button>() && rect.Overlaps(place) && !CanScrollClear(control, place.max.y - rect.min.y)) {
      Fail("the banner covers \"{}\"", control->name);
    }
  }
}

}  // namespace Tillory::Playtest

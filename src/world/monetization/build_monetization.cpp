/*
 * Puts the ad, analytics, splash and offer objects into the scene in two passes. BuildMonetization
 * makes the managers and then the screens; BuildOffers loads the tuning once, builds the panels on
 * one shared pop-up screen and hands them to the offers manager and the shop manager. The second
 * pass uses the splash manager made in the first and the ShopManager, so both have to exist before
 * it runs.
 */
#include "world/monetization/build_monetization.h"

#include "core/notification_manager.h"
#include "hub/double_timed_profit_handler.h"
#include "hub/offers_manager.h"
#include "hub/out_off_resource_handler.h"
#include "monetization/ad_network_admob.h"
#include "monetization/ad_network_app_lovin.h"
#include "monetization/ads_manager.h"
#include "monetization/events_tracker.h"
#include "monetization/play_gap.h"
#include "monetization/remote_config_ab_manager.h"
#include "monetization/splash_screen_manager.h"
#include "store/shop_manager.h"
#include "world/monetization/ad_boards.h"
#include "world/monetization/ad_breaks.h"
#include "world/monetization/offer_panels.h"
#include "world/monetization/offer_tuning.h"
#include "world/monetization/placeholder_ads.h"
#include "world/monetization/splash_screen.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

void BuildAdsManager() {
  AdsManager* ads = Object::Create("AdsManager")->Add<AdsManager>();
  // Both networks live on the manager's own object, so they share its lifetime.
  ads->admob = ads->Owner()->Add<AdNetworkAdmob>();
  ads->applovin = ads->Owner()->Add<AdNetworkAppLovin>();
  ads->playInterstitialAdAfterThisTime = true;
}

void BuildDoubleProfitCycle(const OfferTuning::DoubleProfit& tuning) {
  auto* cycle = Object::Create("DoubleTimedProfit")->Add<DoubleTimedProfitHandler>();
  cycle->waitTimer = tuning.waitTimer;
  cycle->stayTimer = tuning.stayTimer;
  cycle->useTimer = tuning.useTimer;
}

}  // namespace

void BuildMonetization() {
  // These three are made only when no instance is there yet, so a repeated call keeps the old
  // ones; the remote config and PlayGap are made anew on each call.
  if (!EventsTracker::Instance()) Object::Create("EventsTracker")->Add<EventsTracker>();
  if (!AdsManager::Instance()) BuildAdsManager();
  if (!NotificationManager::Instance()) Object::Create("NotificationManager")->Add<NotificationManager>();
  Object::Create("RemoteConfig")->Add<RemoteConfig_ABManager>();
  Object::Create("PlayGap")->Add<PlayGap>();

  BuildSplashScreen();
  BuildLoadingScreen();
  BuildAdBreaks();
  BuildPlaceholderAds();
  BuildAdBoards();
}

void BuildOffers() {
  const OfferTuning tuning = OfferTuning::Load();
  const Node screen = Kit::Screen("OffersScreen", ScreenOrder::kPopUp);

  OffersManager* offers = screen.Owner()->Add<OffersManager>();
  offers->showOffersAtStart = tuning.showOffersAtStart;
  offers->_priorityViseOffers = {BuildDiscordPanel(screen, tuning.discord), BuildRateUsPanel(screen, tuning.rateUs)};
  // The instance is the one BuildSplashScreen adds, so the splash must be built before this
  // subscription.
  SplashScreenManager::instance->onSplashScreenEnded.Add(offers, &OffersManager::SplashScreenEnded);

  ShopManager::Instance()->outOfCashPanel = BuildOutOfCashPanel(screen, tuning.outOfCashAmount);
  ShopManager::Instance()->outOfEneryPanel = BuildOutOfEnergyPanel(screen, tuning.outOfEnergyAmount);
  BuildDoubleProfitCycle(tuning.doubleProfit);
}

}  // namespace Tillory::Quornfield

#include <filesystem>
#include <set>

#include "core/firebase_file_storage_handler.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "monetization/ad_network_app_lovin.h"
#include "monetization/ads_test.h"
#include "monetization/rewarded_ad_button.h"
#include "platform/service.h"
#include "world/ui/theme.h"

namespace Tillory::Quornfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A mediation SDK that starts at once, keeps the key it was given and shows nothing. `readyAnswers` says how many
// questions it answers with "ready" before it finds that the ad has expired.
class ExpiringMax : public MaxService {
 public:
  std::string key;
  // Mutable because IsReady is const and still counts it down.
  mutable int readyAnswers = 0;
  int shows = 0;

  void SetTestDevices(const std::vector<std::string>& /*advertisingIds*/) override {}
  void Initialize(const std::string& sdkKey) override {
    key = sdkKey;
    initialized.Raise();
  }
  ScreenMetrics Screen() const override { return {.pixels = {1280, 720}, .safeHeight = 720}; }
  void CreateView(AdFormat /*format*/, const std::string& /*unitId*/, Place /*place*/) override {}
  void SetViewVisible(AdFormat /*format*/, bool /*visible*/) override {}
  void DestroyView(AdFormat /*format*/) override {}
  void Load(AdFormat /*format*/, const std::string& /*unitId*/) override {}
  // With 1 left, the first question compares 1 > 0 and says ready, and the second compares 0 > 0
  // and says no.
  bool IsReady(AdFormat /*format*/) const override { return readyAnswers-- > 0; }
  // Whatever it said a moment ago, the ad has expired by now.
  void Show(AdFormat format) override {
    ++shows;
    failedToShow.Raise(format);
  }
};

// Each of these runs once with every kind of ad on either network.
class EachNetwork : public AdsTest, public testing::WithParamInterface<AdSdkType> {
 protected:
  void SetUp() override { Setting().OverrideAllPrioritiesTo(GetParam()); }

  // The names of those events, in the order in which they reached any service.
  std::vector<std::string> ReportsInOrder(const std::set<std::string>& events) const {
    // The file holds one JSON record a line in the order of writing. The service is not looked at,
    // so the order between two services can be compared, which Sent cannot do.
    std::vector<std::string> names;
    std::ifstream file(driver.DataPath() / StandIns().analyticsFile);
    for (std::string line; std::getline(file, line);) {
      const Json record = Json::Parse(line);
      const std::string* event = record.Find("event")->If<std::string>();
      if (event && events.contains(*event)) names.push_back(*event);
    }
    return names;
  }

  void OfferAppOpenAds() {
    Setting().appOpenIds = {"admob-app-open"};
    Setting().maxAppOpen = "max-app-open";
  }
};

TEST_P(EachNetwork, RewardedAdPaysOnceWhenWatchedAndNothingWhenSkipped) {
  StartNetworks();
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  EXPECT_EQ(Time::Scale(), 0);
  Play("bot watch-ad");
  Ads().PlayRewardedAd(AdCallLocation::FreeEnergy, Noting());
  Play("tap AdClose\n wait 2");

  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_EQ(Time::Scale(), 1);
  const std::string network = GetParam() == AdSdkType::Admob ? "Simple_Admob" : "Placeholder";
  EXPECT_THAT(Sent("ByteBrew", "adImpressionCompleted"),
              ElementsAre(With({{"location", "freeCash"}, {"type", "rewarded"}, {"network", network}}),
                          With({{"location", "freeEnergy"}, {"adCount", "2"}, {"adTypeCount", "2"}})));
  EXPECT_THAT(Sent("AudienceLab", "customAdEvent"),
              testing::Each(With({{"name", "Admob_rewarded"}, {"reward", "true"}})));
  EXPECT_THAT(Sent("ByteBrew", "adImpressionExpected"), SizeIs(2));
  EXPECT_THAT(Sent("Firebase", "ad_impression"), SizeIs(2));
  EXPECT_THAT(Sent("Adjust", "adRevenue"), SizeIs(2));
  // The networks report in opposite orders: AdMob gives the completed impression and then the
  // custom event, MAX the custom event first. With two ads the pair must come twice, unmixed.
  const std::vector<std::string> reports = ReportsInOrder({"adImpressionCompleted", "customAdEvent"});
  const std::vector<std::string> byAdmob{"adImpressionCompleted", "customAdEvent"};
  const std::vector<std::string> byMax{"customAdEvent", "adImpressionCompleted"};
  const std::vector<std::string>& each = GetParam() == AdSdkType::Admob ? byAdmob : byMax;
  EXPECT_THAT(reports, ElementsAre(each[0], each[1], each[0], each[1]));
}

TEST_P(EachNetwork, AnAdAskedForRightAfterAnotherStillPays) {
  StartNetworks();
  for (int i = 0; i < 2; ++i) {
    Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
    // This returns as soon as the ad is gone, and the loop asks for the next one with no wait
    // between, so anything still pending from the first ad must not swallow the second answer.
    Play("until ad == None");
  }
  EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_P(EachNetwork, AFailedShowAnswersEveryCallerAndTheNextAdWorks) {
  ABTestData::SetValue(ABTestType::InterstitialAppOpen, 5);
  StartNetworks();
  StandIns().failing = {ServiceFault::AdShow};
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  Ads().isRewardedInterstitial = true;
  Ads().PlayRewardedInterstitialAd(AdCallLocation::AppUnpause, Noting());
  driver.Wait(1);
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_EQ(Time::Scale(), 1);

  StandIns().failing = {};
  Ads().isRewardedInterstitial = true;
  Ads().PlayRewardedInterstitialAd(AdCallLocation::AppUnpause, Noting());
  Play("bot watch-ad");
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(AdsTest, ACloseThatComesNoLaterThanTheRewardedInterstitialPaysNothingYet) {
  ABTestData::SetValue(ABTestType::InterstitialAppOpen, 5);
  StartNetworks();
  Ads().isRewardedInterstitial = true;
  Ads().PlayRewardedInterstitialAd(AdCallLocation::AppUnpause, Noting());
  // No frame passes between the request and this close, so the game clock stands still and the
  // close cannot belong to the new ad. The callback has to be kept for the real close that
  // follows.
  Ads().AdClosed(AdFormat::Interstitial);
  EXPECT_THAT(answers, IsEmpty());
  Play("bot watch-ad");
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_P(EachNetwork, AppOpenAdSkipsTheFirstLaunchsSplashAndLetsGoEvenWhenItFails) {
  OfferAppOpenAds();
  Play("expect ad == None\n wait 4\n pause\n resume 60\n expect ad == AppOpen\n bot watch-ad");
  EXPECT_TRUE(*AdsManager::ShowingAppOpen);
  driver.Wait(5);

  StandIns().failing = {ServiceFault::AdShow};
  // The flag is still up right after the failed show and must come down by itself within 6
  // seconds, or the game would go on believing that an app-open ad is showing.
  Play("pause\n resume 60");
  EXPECT_TRUE(*AdsManager::ShowingAppOpen);
  driver.Wait(6);
  EXPECT_FALSE(*AdsManager::ShowingAppOpen);
}

TEST_P(EachNetwork, AppOpenRequestFallsBackToTheOtherNetwork) {
  OfferAppOpenAds();
  // The network that was put first gets no fill, so the ad that shows can only come from the other
  // one.
  StandIns().failing = {GetParam() == AdSdkType::Admob ? ServiceFault::AdMobFill : ServiceFault::MaxFill};
  Preferences::SetInt("ShowAppOpenAfterwards", 1);
  Play("wait 4\n pause\n resume 60\n expect ad == AppOpen");
}

TEST_P(EachNetwork, MrecTakesTheBannersPlaceAndGivesItBack) {
  StartNetworks();
  Ads().ShowBanner(AdCallLocation::Banner);
  // AdMob's first request only loads it.
  for (int i = 0; i < 2; ++i) {
    Ads().ShowMrec(AdCallLocation::LoadingScreen);
    driver.Wait(0.5f);
  }
  EXPECT_TRUE(Shows(AdFormat::Mrec));
  EXPECT_FALSE(Shows(AdFormat::Banner));
  // No second ShowBanner follows: hiding the mrec alone has to bring the banner back.
  Ads().HideMrec();
  EXPECT_FALSE(Shows(AdFormat::Mrec));
  EXPECT_TRUE(Shows(AdFormat::Banner));
}

// gtest allows only letters, digits and underscores in the names made here.
INSTANTIATE_TEST_SUITE_P(Ads, EachNetwork, testing::Values(AdSdkType::Admob, AdSdkType::Applovin),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

// An upload of every file stops the world until it ends. When it ends during an ad, the ad must not stop it again.
TEST_F(AdsTest, AnUploadThatEndsDuringAnAdLeavesTheWorldRunning) {
  Play("bot start\n wait 16");
  FirebaseFileStorageHandler::Instance()->UploadDataToServer();
  // An ad that noted this 0 as the speed to return to would leave the world stopped for good,
  // hence the 1 expected at the end.
  ASSERT_EQ(Time::Scale(), 0);
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  Play("bot watch-ad");
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, WithoutANetworkTheGameStartsAndCallersWaitUntilItComesBack) {
  Settings::Get<DeviceSettings>().offline = true;
  Play("bot start");
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  Ads().PlayRewardedInterstitialAd(AdCallLocation::AppUnpause, Noting());
  EXPECT_FALSE(AdShows());
  // Empty, not false: requests without a network are left open rather than refused.
  EXPECT_THAT(answers, IsEmpty());

  Settings::Get<DeviceSettings>().offline = false;
  driver.Wait(5);
  EXPECT_TRUE(Ads().RewardedAdAvailable());
}

TEST_F(AdsTest, AnAdThatFailsToShowLeavesTheStoreAsItWas) {
  Play("stage level 3\n remember cash\n remember energy\n tap ShopButton\n tap OffersButton");
  StandIns().failing = {ServiceFault::AdShow};
  Play(R"(tap FreeCash
          wait 1
          expect ad == None
          tap FreeEnergy
          wait 1
          expect cash == $cash
          expect energy == $energy
          tap GoodsButton
          tap StoreClose
          touchable ShopButton)");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, NoFillLeavesTheCallerWaitingAndTheMissStartsALoad) {
  StandIns().failing = {ServiceFault::AdMobFill, ServiceFault::MaxFill};
  StartNetworks();
  // The faults are lifted before the request, so that the load started by the miss can succeed and
  // have an ad ready half a second later.
  StandIns().failing = {};
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(AdShows());
  driver.Wait(0.5f);
  EXPECT_TRUE(Ads().RewardedAdAvailable());
}

TEST_F(AdsTest, ARewardedButtonSpinsWhileThereIsNoAdAndStopsOnceOneIsReady) {
  StandIns().failing = {ServiceFault::AdMobFill, ServiceFault::MaxFill};
  // The click pauses the checks for 3 s, so the spinner comes with the first check after that.
  Play("stage level 3\n tap ShopButton\n tap OffersButton\n tap FreeCash\n wait 4");
  const Image& icon = *Object::FindByName("FreeCash")->Get<RewardedAdButton>()->adIconImage;
  EXPECT_EQ(icon.GetSprite(), Pictures::Get(Setting().adLoadingIcon));

  StandIns().failing = {};
  Play("wait 3\n tap FreeCash\n expect ad == None\n wait 4");
  EXPECT_EQ(icon.GetSprite(), Pictures::Get(Theme::kAdIcon));
  // The spinner turns the icon, so stopping it must also set the rotation back to none, or the ad
  // icon would stay tilted.
  EXPECT_EQ(icon.Owner()->LocalRotation(), Quat(1, 0, 0, 0));
}

TEST_F(AdsTest, ADeviceWithLittleMemoryUsesAdMobAndWalksItsUnits) {
  Settings::Get<DeviceSettings>().memoryMegabytes = 1536;
  Setting().rewardedIds = Setting().bannerIds = {"first", "second", "third"};
  // Both formats have to pass over two units that do not fill before the third answers, and its
  // name is the one that the paid impressions must carry.
  StandIns().failingUnits = {"first", "second"};
  StartNetworks();
  EXPECT_FALSE(Ads().applovin->isInitialized);

  Ads().ShowBanner(AdCallLocation::Banner);
  driver.Wait(0.5f);
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  Play("bot watch-ad");
  EXPECT_THAT(Sent("Firebase", "ad_impression"),
              ElementsAre(With({{"ad_format", "Admob_Banner"}, {"ad_unit_name", "third"}}),
                          With({{"ad_format", "Admob_Rewarded"}, {"ad_unit_name", "third"}})));
}

TEST_F(AdsTest, ASecondRequestReplacesTheFirstAndAnAdOpenForLongPays) {
  StandIns().rewardedSeconds = 60;
  StartNetworks();
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  // At 26 of its 60 seconds the ad is far from its end, and closing it still pays.
  Play("wait 26\n tap AdClose\n wait 2");
  EXPECT_THAT(answers, ElementsAre(true));

  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, [](bool) {});
  Play("wait 26\n tap AdClose\n wait 2");
  EXPECT_THAT(answers, ElementsAre(true)) << "the first of the two is never answered";
}

TEST_F(AdsTest, TheGapHoldsInterstitialsBackAndALongFrameCannotJumpItsEnd) {
  Setting().interstitialGap = 5;
  StartNetworks();
  Ads().PlayInterstitialAd(AdCallLocation::Auto);
  EXPECT_THAT(Sent("ByteBrew", "adImpressionExpected"), IsEmpty());

  // At 600 times the speed one step moves the game clock far beyond the 5-second gap. A step of
  // 1/60 s, for example, counts as 10 s. The gap must still be seen to end, and the ad shown next
  // starts it anew.
  Time::SetScale(600);
  driver.Step();
  Time::SetScale(1);
  Ads().PlayInterstitialAd(AdCallLocation::Auto);
  Play("bot watch-ad");
  EXPECT_FALSE(Ads().adsGapOver);
}

TEST_F(AdsTest, AFailingCollapsibleBannerTriesItsUnitAgainUntilItLoads) {
  Setting().useAdmobCollapsableBanner = true;
  StandIns().failing = {ServiceFault::AdMobFill};
  StartNetworks();
  driver.Wait(1);
  EXPECT_FALSE(Shows(AdFormat::Banner));
  StandIns().failing = {};
  driver.Wait(1);
  EXPECT_TRUE(Shows(AdFormat::Banner));

  Ads().HideBanner();
  EXPECT_FALSE(Shows(AdFormat::Banner));
  EXPECT_TRUE(*AdsManager::BannerIsVisible) << "it is to come back at the next show";
}

TEST_F(AdsTest, AFormatThatTheGameCannotPlaceEndsItsReportEarly) {
  StartNetworks();
  // These revenue reports come without any ad. Both reach Adjust, but only one of them is counted,
  // and the unknown format ends in the logged error.
  for (const char* format : {"LEADER", "HOLOGRAM"}) Service<MaxService>().paid.Raise({"Net", "unit", format, 0.25});
  driver.Wait(2);
  EXPECT_THAT(Sent("Adjust", "adRevenue"),
              ElementsAre(With({{"unit", "LEADER_unit"}, {"revenue", "0.25"}}), testing::_));
  EXPECT_THAT(Sent("ByteBrew", "adImpressionCompleted"), IsEmpty());
  EXPECT_EQ(*AdNetworkBase::adCount, 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("HOLOGRAM wasn't converted")));
}

TEST_F(AdsTest, TheMaxKeyComesFromThePrivateSettingsAndIsNeverWrittenDown) {
  EXPECT_EQ(AdsSetting().maxSDKKey, "");
  EXPECT_EQ(Setting().maxSDKKey, "") << "the shipped settings hold no key";
  const std::string kKey = "Private-max-key_0123456789";
  Setting().maxSDKKey = kKey;
  Setting().debugLogs = Setting().showLogsOnDevice = true;
  auto max = std::make_unique<ExpiringMax>();
  // The reference is taken before ownership moves to Provide, since max is null afterwards. The
  // service has to be in place before StartNetworks, which is when it is handed the key.
  const ExpiringMax& sdk = *max;
  Provide<MaxService>(std::move(max));
  StartNetworks();
  EXPECT_EQ(sdk.key, kKey);
  // Saves everything there is to save.
  Play("bot start\n pause\n resume 5\n wait 2");

  EXPECT_FALSE(log.Logged(kKey));
  for (const auto& file : std::filesystem::recursive_directory_iterator(driver.DataPath())) {
    if (!file.is_regular_file()) continue;
    EXPECT_EQ(Files::Read(file.path()).value_or("").find(kKey), std::string::npos) << file.path();
  }
  log.TakeErrors();
}

TEST_F(AdsTest, AMaxRewardedAdThatExpiredBeforeItsShowAnswersFalse) {
  Setting().debugLogs = true;
  auto max = std::make_unique<ExpiringMax>();
  ExpiringMax& sdk = *max;
  Provide<MaxService>(std::move(max));
  StartNetworks();
  log.TakeErrors();

  // One ready answer gets the request as far as Show, where the ad turns out to have expired. No
  // frame is stepped before the checks, so the false comes within the call itself.
  sdk.readyAnswers = 1;
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(sdk.shows, 1);
  EXPECT_FALSE(AdShows());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Rewarded Ad is not available"));
}

TEST_F(AdsTest, ANetworkThatStartsLateStartsTheCountsPerKindAgain) {
  Settings::Get<DeviceSettings>().memoryMegabytes = 1536;
  StartNetworks();
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  Play("bot watch-ad");
  // The low memory kept this network from starting, so it is started by hand after one ad has been
  // shown. The total goes on to 2, while the count for the rewarded kind is 1 again.
  Ads().applovin->Initialize();
  driver.Wait(1);
  Ads().PlayRewardedAd(AdCallLocation::FreeCash, Noting());
  Play("bot watch-ad");
  EXPECT_THAT(Sent("ByteBrew", "adImpressionCompleted"),
              ElementsAre(With({{"adTypeCount", "1"}}), With({{"adCount", "2"}, {"adTypeCount", "1"}})));
}

TEST(CustomMrecPoint, FollowsTheScreenPointItsDensityAndItsSafeArea) {
  const ScreenMetrics phone{.pixels = {2400, 1080}, .density = 21.0f / 8, .safeHeight = 1080};
  // At density 2.625 the screen measures 2400 / 2.625 = 914.29 by 1080 / 2.625 = 411.43. The
  // expected x is half the width less 75, 457.14 - 75, and the expected y is 411.43 + 250.
  const Vec2 point = AdNetworkAppLovin::CustomMrecPoint(phone, {0.5f, 1});
  EXPECT_NEAR(point.x, 382.14f, 0.01f);
  EXPECT_NEAR(point.y, 661.43f, 0.01f);
}

}  // namespace
}  // namespace Tillory::Quornfield

// The one front for analytics. An event reaches a back end when both the call and the settings name it. Also counts
// launches and play time. Process-wide.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/abstract_singleton.h"
#include "monetization/ad_call_location.h"
#include "monetization/ad_type.h"
#include "monetization/event_parameters.h"
#include "monetization/event_types.h"
#include "monetization/namespaces.h"

namespace Tillory::Quornfield {
enum class LanguageType;
enum class SocialMediaType;
}  // namespace Tillory::Quornfield

namespace Tillory::QuornfieldMonetization::EventsTracking {

class EventsTracker : public AbstractSingleton<EventsTracker> {
 public:
  using SDKType = Quornfield::SDKType;

  // Whole seconds over all launches.
  int totalPlayTime = 0;
  // 1 during the first launch.
  int sessionCount = 0;

  // Android toasts are not the tracker's: that switch is taken and left.
  void SetSettings(SDKType eventsSdkType, bool showLogsOnEditor, bool showLogsOnDevice, bool showLogsOnAndroidToast);
  bool LogOnByteBrew() const;
  bool LogOnGoogleAnalytics() const;
  static int UserCash();
  static int UserLevel();
  static int UserEnergy();
  // The launches saved so far.
  static int SessionCountPrefs();

  void TrackEvent(std::string_view eventName, const EventParameters& parameters, SDKType sdkType);
  void TrackEvent(std::string_view eventName, SDKType sdkType) { TrackEvent(eventName, {}, sdkType); }
  void SetUserProperty(std::string_view key, const EventValue& value);

  // "level", "currencyBalanceCash" (whole), "currencyBalanceEnergy" and "playtime", then `rest`.
  EventParameters WithCommonParameters(EventParameters rest) const;
  // "level", "currencyBalanceCash" (whole) and "playtime", then `rest`.
  EventParameters WithProgress(EventParameters rest) const;

  // Progress and choices.
  void TrackLevelProgressionStatus(LevelProgStatusType status, int levelNumber);
  void TrackTutorialStepStatus(TutorialStepType step);
  void TrackOfferInteractionStatus(InteractionStatusType status, OfferTypeForEvents offer);
  void SocialMediaClicked(SocialMediaType platform);
  void TrackUpdatedLanguageEvent(LanguageType language);
  void LogDebuggingEvent(std::string_view debugMessage);

  // Purchases and balances.
  void TrackGameItemPurchased(PurchasableGameItemType type, PurchasableGameItemCategory category,
                              GameItemPurchaseSources source, float itemCost, int itemLevel);
  void TrackItemUnlocking(int stageID, PurchasableGameItemCategory upgradeType,
                          PurchasableGameItemType purchasableUpgrade, int upgradeLevel, int upgradeCost,
                          GameItemPurchaseSources source);
  void TrackSpendingTransaction(GameItemPurchaseSources transactionSource, int amount, int currencyBalanceAfterSpent,
                                PurchasableGameItemType purchasedGameItem, int stageId);
  void TrackEarningTransaction(GameItemPurchaseSources transactionSource, int amount, int currencyBalanceAfterEarning,
                               GameEarningSource earningSource, int stageId);

  // Ads.
  void AdShown(AdType type, AdCallLocation location, std::string adUnitId, std::string networkName);
  void TrackAdImpressionCompletedStatus(AdType type, AdCallLocation location, double revenue, std::string network,
                                        std::string adUnitId);

  // The install.
  void CheckInstallerSource(std::string installerSource);
  static std::string GetInstallerPackageName();
  static std::string CheckDevice();

 private:
  struct Transaction;

  void OnAwake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void SaveCounters() const;
  Routine SetPropertiesWhenReady();
  void SetFirstLaunchProperties();
  void SetGameStartProperties();
  void ReportAttribution(const std::string& network);
  void TrackTransaction(const Transaction& transaction);
  // Logs an error for a cost that came with a rewarded ad, which is then reported as 0.
  bool IsPaidByAd(GameItemPurchaseSources source, bool hasCost) const;

  void LogEventSent(SDKType backEnd, std::string_view eventName, const EventParameters& parameters) const;
  void LogError(std::string_view message) const;

  SDKType _sdkType = SDKType::None;
  bool _showLogsOnEditor = false;
  bool _showLogsOnDevice = false;
  int _adCount = 0;
  // Indexed by the position of the kind in `AdType`.
  std::array<int, 9> _adCountsPerType{};
  int _userTransactionCountSoFar = 0;
  float _oneSecondTimer = 0;
};

}  // namespace Tillory::QuornfieldMonetization::EventsTracking

namespace Tillory::Quornfield {

using QuornfieldMonetization::EventsTracking::EventsTracker;

}  // namespace Tillory::Quornfield

// The game's typed events.
#include "core/language_type.h"
#include "core/prefs.h"
#include "core/social_media_type.h"
#include "engine/io/preferences.h"
#include "monetization/ads_setting.h"
#include "monetization/events_tracker.h"
#include "platform/service.h"

namespace Tillory::QuornfieldMonetization::EventsTracking {

namespace {

// Completing a level divisible by this is a milestone: 5, 10 and 15 are, 7 is not.
constexpr int kMilestoneLevels = 5;

// Keeps the capital letter, unlike LoweredName: RateUsPanel stays "RateUsPanel" here and becomes
// "rateUsPanel" there. The two are not interchangeable, since the names reach the reports.
template <class E>
std::string NameAsIs(E value) {
  return std::string(EnumName(value));
}

// Looks the level up in the settings. The first entry with that number wins, so a later duplicate
// is ignored, and a level without an entry sends nothing.
void TrackAdjustLevelEvent(int levelNumber) {
  const auto& tokens = AdsSetting::Instance()->adjustLevelTokenDatas;
  const auto found = std::ranges::find(tokens, levelNumber, &AdjustLevelTokenData::levelNumber);
  if (found != tokens.end()) Service<AdjustService>().TrackEvent(found->token);
}

}  // namespace

// What spending and earning have in common. Each sets either `item` or `earningSource` and leaves
// the other at None, which is then sent as "none". The callers use designated initializers, so the
// order of the fields here must match theirs.
struct EventsTracker::Transaction {
  std::string status;
  GameItemPurchaseSources currency;
  int amount;
  int balanceAfter;
  PurchasableGameItemType item = PurchasableGameItemType::None;
  GameEarningSource earningSource = GameEarningSource::None;
  int stageId;
};

// Goes to the services directly and not through TrackEvent, since each back end takes progress in
// a form of its own. Only the settings decide who gets it.
void EventsTracker::TrackLevelProgressionStatus(LevelProgStatusType status, int levelNumber) {
  if (status == LevelProgStatusType::Quit) return;
  const bool completed = status == LevelProgStatusType::Completed;
  const std::string level = std::to_string(levelNumber);

  if (LogOnByteBrew()) Service<ByteBrewService>().SendProgression(EnumName(status), "city", level, level);
  if (LogOnGoogleAnalytics()) {
    const TypedParameters parameters{{"ProgressionType", NameAsIs(status)}, {"LevelNumber", level}};
    Service<FirebaseService>().SendEvent("levelProgression", parameters);
    // A milestone counts twice.
    if (completed && levelNumber % kMilestoneLevels == 0) {
      Service<FirebaseService>().SendEvent("levelProgression", parameters);
    }
  }
  // The Adjust event depends on the token list alone, not on which analytics back ends are
  // switched on.
  if (completed) TrackAdjustLevelEvent(levelNumber);
}

// The step number is the position in the enumeration plus one, so that the first step is 1.
// StoryViewed, the second member, goes out as stepID 2 with the name "storyViewed". A step
// inserted in the middle would shift the numbers of those after it.
void EventsTracker::TrackTutorialStepStatus(TutorialStepType step) {
  TrackEvent("tutorialInProgress",
             WithProgress({{"stepID", QF_Extensions::EnumIndex(step) + 1}, {"stepName", LoweredName(step)}}),
             SDKType::Both);
}

void EventsTracker::TrackOfferInteractionStatus(InteractionStatusType status, OfferTypeForEvents offer) {
  // The count is kept per offer under the member's name, for example "DiscordPanel_shownCount".
  // Renaming the member would start a new count.
  const std::string key = NameAsIs(offer) + "_shownCount";
  // Raised before the event is built, so a showing includes itself. After two showings, a click
  // reports an offerCount of 2.
  if (status == InteractionStatusType::Shown) Preferences::SetInt(key, Prefs::Plus(Preferences::GetInt(key), 1));
  TrackEvent("offerInteraction" + NameAsIs(status),
             WithCommonParameters({{"offerCount", Preferences::GetInt(key)},
                                   {"offerID", LoweredName(offer)},
                                   {"interactionSTATUS", LoweredName(status)}}),
             SDKType::Both);
}

void EventsTracker::SocialMediaClicked(SocialMediaType platform) {
  TrackEvent("socialMediaClicked", {{"platform", LoweredName(platform)}}, SDKType::Both);
}

void EventsTracker::TrackUpdatedLanguageEvent(LanguageType language) {
  TrackEvent("languageSelected", {{"language", NameAsIs(language)}}, SDKType::Both);
}

// The message becomes part of the event's name and not a parameter, so each different text makes a
// different event.
void EventsTracker::LogDebuggingEvent(std::string_view debugMessage) {
  TrackEvent(fmt::format("DebugEvent: {}", debugMessage), SDKType::Both);
}

// The answer depends on the source alone. A cost only adds an error to the log, and the caller
// still replaces it with 0.
bool EventsTracker::IsPaidByAd(GameItemPurchaseSources source, bool hasCost) const {
  if (source != GameItemPurchaseSources::RewardedAd) return false;
  if (hasCost) LogError("no need to spend coins if user watching rewarded ad");
  return true;
}

void EventsTracker::TrackGameItemPurchased(PurchasableGameItemType type, PurchasableGameItemCategory category,
                                           GameItemPurchaseSources source, float itemCost, int itemLevel) {
  // The level is added only when it is above 0: Trolley at level 3 gives "trolley_3", at level 0
  // just "trolley".
  const std::string itemName = LoweredName(type) + (itemLevel > 0 ? fmt::format("_{}", itemLevel) : "");
  TrackEvent("itemPurchased",
             WithCommonParameters({{"itemType", LoweredName(category)},
                                   {"itemID", QF_Extensions::EnumIndex(type)},
                                   {"itemName", itemName},
                                   {"itemSystem", LoweredName(source)},
                                   {"itemCost", IsPaidByAd(source, itemCost != 0) ? 0.0f : itemCost}}),
             SDKType::Both);
}

// The level is a parameter of its own here, while TrackGameItemPurchased joins it to the item's
// name.
void EventsTracker::TrackItemUnlocking(int stageID, PurchasableGameItemCategory upgradeType,
                                       PurchasableGameItemType purchasableUpgrade, int upgradeLevel, int upgradeCost,
                                       GameItemPurchaseSources source) {
  TrackEvent("itemUnlocked",
             WithProgress({{"stageID", stageID},
                           {"upgradeType", LoweredName(upgradeType)},
                           {"upgradeID", LoweredName(purchasableUpgrade)},
                           {"upgradeLevel", upgradeLevel},
                           {"upgradeSystem", LoweredName(source)},
                           {"upgradeCost", IsPaidByAd(source, upgradeCost != 0) ? 0 : upgradeCost}}),
             SDKType::Both);
}

// Amounts are passed on as given. The direction shows in the status, "Sink" here and "Source" for
// earnings, so a spent amount needs no minus sign.
void EventsTracker::TrackSpendingTransaction(GameItemPurchaseSources transactionSource, int amount,
                                             int currencyBalanceAfterSpent, PurchasableGameItemType purchasedGameItem,
                                             int stageId) {
  TrackTransaction({.status = "Sink",
                    .currency = transactionSource,
                    .amount = amount,
                    .balanceAfter = currencyBalanceAfterSpent,
                    .item = purchasedGameItem,
                    .stageId = stageId});
}

void EventsTracker::TrackEarningTransaction(GameItemPurchaseSources transactionSource, int amount,
                                            int currencyBalanceAfterEarning, GameEarningSource earningSource,
                                            int stageId) {
  TrackTransaction({.status = "Source",
                    .currency = transactionSource,
                    .amount = amount,
                    .balanceAfter = currencyBalanceAfterEarning,
                    .earningSource = earningSource,
                    .stageId = stageId});
}

// The status ends the event's name, as in "transactionSink", and the currency ends the name of the
// balance, as in "CurrencyBalanceCash". The transaction count is raised while the parameters are
// built, before TrackEvent looks at the settings, so it grows even when ByteBrew is switched off.
void EventsTracker::TrackTransaction(const Transaction& transaction) {
  TrackEvent("transaction" + transaction.status,
             {{"currencySpentID", QF_Extensions::EnumIndex(transaction.currency)},
              {"currencySpentAmount", transaction.amount},
              {"currencyName", LoweredName(transaction.currency)},
              {"offerID", LoweredName(transaction.item)},
              {"currencySource", LoweredName(transaction.earningSource)},
              {"CurrencyBalance" + NameAsIs(transaction.currency), transaction.balanceAfter},
              {"level", Prefs::UserLevel()},
              {"stageID", transaction.stageId},
              {"Playtime", totalPlayTime},
              {"transactionCount", _userTransactionCountSoFar = Prefs::Plus(_userTransactionCountSoFar, 1)},
              {"transactionStatus", transaction.status},
              {"dayCount", std::to_string(Prefs::DayCount())}},
             SDKType::ByteBrew);
}

void EventsTracker::AdShown(AdType type, AdCallLocation location, std::string adUnitId, std::string networkName) {
  ++_adCount;
  // The array has nine slots and the access is not checked, so a kind added to AdType beyond the
  // ninth position needs a larger array.
  ++_adCountsPerType[QF_Extensions::EnumIndex(type)];
  TrackEvent("adShown",
             {{"type", NameAsIs(type)},
              {"location", LoweredName(location)},
              {"adUnitId", std::move(adUnitId)},
              {"network", std::move(networkName)}},
             SDKType::ByteBrew);
}

// AdShown has to run first because it raises the counters reported below. If two banners and then
// a first rewarded ad complete, the last one reports an adCount of 3 and an adTypeCount of 1.
void EventsTracker::TrackAdImpressionCompletedStatus(AdType type, AdCallLocation location, double revenue,
                                                     std::string network, std::string adUnitId) {
  // Without a unit id AdShown is skipped and the counters stay as they were, but the completed
  // impression is still sent.
  if (adUnitId.empty()) {
    LogError("Can't Log Ad Shown event as Ad unit is null ");
  } else {
    // The network is copied here because the next event needs it again; the unit id is not used
    // after this, so it can be moved.
    AdShown(type, location, std::move(adUnitId), network);
  }
  TrackEvent("adImpressionCompleted",
             WithProgress({{"revenue", revenue},
                           {"network", std::move(network)},
                           {"location", LoweredName(location)},
                           {"adCount", _adCount},
                           {"adTypeCount", _adCountsPerType[QF_Extensions::EnumIndex(type)]},
                           {"type", LoweredName(type)}}),
             SDKType::ByteBrew);
}

}  // namespace Tillory::QuornfieldMonetization::EventsTracking

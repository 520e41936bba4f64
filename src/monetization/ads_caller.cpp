#include "monetization/ads_caller.h"

#include "core/prefs.h"
#include "core/sound_manager.h"
#include "customers/cash_counter_manager.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_manager.h"
#include "monetization/simple_ad_break.h"
#include "player/interactable.h"
#include "player/interaction_system.h"
#include "store/shop_manager.h"

namespace Tillory {

using namespace Quornfield;

namespace {

constexpr int kCountDownFrom = 5;
constexpr float kPromptSeconds = 0.2f;
constexpr float kBlackCircleSeconds = 0.6f;
constexpr float kBlackCircleLingers = 1;

bool InterstitialsAllowed() { return Prefs::IntroduceAds() && !AdsManager::InterstitialsBlocked(); }

bool CarriesRack() {
  const Interactable* carried = InteractionSystem::Instance()->InteractionPicked;
  return carried && carried->interactionType == InteractionType::Rack;
}

}  // namespace

void AdsCaller::Start() { HidePrompt(true); }

void AdsCaller::ResetAdsGapTimer() {
  idleUntil = Time::Now() + static_cast<float>(ABTestData::IdleAdsIntervalValue());
  _autoAdInvoked = false;
}

bool AdsCaller::MayPlayAutoAd() const {
  if (Time::Now() < idleUntil) return false;
  if (CashCounterManager::Instance()->AnyCounterActivatedByUser() && !ABTestData::SimplifiedIntersValue()) return false;
  return AdsManager::Instance()->adsGapOver && InterstitialsAllowed();
}

void AdsCaller::PlayAutoInterstitial(bool fromCashCounter) {
  simplfiedInter = false;
  if (_autoAdInvoked) return;
  if (!MayPlayAutoAd()) return HidePrompt(false);

  _autoAdInvoked = true;
  if (!fromCashCounter) {
    countDown = StartRoutine(StartCountDown());
  } else if (CarriesRack()) {
    WaitForRack();
  } else {
    TriggerAddCalling();
    simplfiedInter = true;
  }
}

Routine AdsCaller::StartCountDown() {
  onCountDownStarted.Raise();
  for (int secondsLeft = kCountDownFrom; secondsLeft > 0; --secondsLeft) {
    ShowPrompt(secondsLeft);
    co_await Seconds(1);
  }
  ShowPrompt(0);
  if (CarriesRack()) co_return WaitForRack();
  if (!ABTestData::RewardsForInterstitial() || !AdsManager::Instance()->InterstitialAdAvailable()) {
    co_return TriggerAddCalling();
  }

  ShowBlackCircle(blackCircleAnimator, true);
  co_await Seconds(kBlackCircleSeconds);
  TriggerAddCalling();
  co_await Seconds(kBlackCircleLingers);
  ShowBlackCircle(blackCircleAnimator, false);
}

void AdsCaller::WaitForRack() {
  HidePrompt(false);
  rackWait = Lifetime::Begin();
  InteractionSystem& hands = *InteractionSystem::Instance();
  for (Event<>* putDown :
       {&hands.OnAssetPlaceCancel, &hands.OnAssetPlaceClick, &hands.OnInteractionPlaced, &hands.OnAssetSellClick}) {
    putDown->AddWhile(rackWait, this, [self = Ref(this)] { self->TriggerAddCalling(); });
  }
}

void AdsCaller::TriggerAddCalling() {
  StopWaitingForRack();
  ResetAdsGapTimer();
  HidePrompt(false);
  AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::Auto);
}

void AdsCaller::CancelInvokedAutoAd() {
  _autoAdInvoked = false;
  countDown.Stop();
  StopWaitingForRack();
  ShowBlackCircle(blackCircleAnimator, false);
  HidePrompt(true);
}

bool AdsCaller::CustomerCountOverForAds() const {
  return _customerCountForAds >= ABTestData::AdsAfterCustomersProcessValue();
}

bool AdsCaller::CustomerProcessed() {
  ++_customerCountForAds;
  AdsManager& ads = *AdsManager::Instance();
  return InterstitialsAllowed() && CustomerCountOverForAds() && ads.InterstitialAdAvailable() && ads.adsGapOver;
}

bool AdsCaller::NeedToPlayInterstitial(bool playAd) {
  if (!InterstitialsAllowed()) return false;
  AdsManager& ads = *AdsManager::Instance();
  const bool due = CustomerCountOverForAds() && ads.InterstitialAdAvailableIfNotDoRequest() && ads.adsGapOver;
  // Simplified pacing counts no customers: each try is a request on the idle timer, without a countdown.
  const bool simplified = ABTestData::SimplifiedIntersValue();
  if (!playAd || !(due || simplified)) return due && !simplified;

  _customerCountForAds = 0;
  ShopManager::Instance()->CollectGarbage();
  if (simplified) {
    PlayAutoInterstitial(true);
    return simplfiedInter;
  }
  PlayAnnounced(AdCallLocation::CustomerProcessed);
  return true;
}

bool AdsCaller::NeedToPlayInterstitialAfterGoal(bool playAd) {
  AdsManager& ads = *AdsManager::Instance();
  const bool due = ads.InterstitialAdAvailableIfNotDoRequest() && ads.adsGapOver && InterstitialsAllowed();
  if (due && playAd) PlayAnnounced(AdCallLocation::Auto);
  return due;
}

void AdsCaller::PlayAnnounced(AdCallLocation location) {
  if (ABTestData::RewardsForInterstitial()) {
    ShowAdBreakPanel(location);
  } else {
    AdsManager::Instance()->PlayInterstitialAd(location);
  }
}

void AdsCaller::ShowAdBreakPanel(AdCallLocation adCallLocation) {
  currentAdCallLocation = adCallLocation;
  adBreakPanel->SetActive(true);
}

const AdsCaller::Prompt& AdsCaller::CurrentPrompt() const {
  return ABTestData::RewardsForInterstitial() ? rewardPrompt : plainPrompt;
}

void AdsCaller::ShowPrompt(int secondsLeft) {
  const Prompt& prompt = CurrentPrompt();
  prompt.text->SetParameter("VALUE", secondsLeft);
  if (std::exchange(promptShown, true)) return;
  SoundManager::Instance()->PlaySound(SoundType::Prompt_Negative, hapticForce::Light);
  prompt.root->SetActive(true);
  Tween::StopAll(prompt.root);
  Tween::Scale(prompt.root, 1.0f, kPromptSeconds);
}

void AdsCaller::HidePrompt(bool forceHide) {
  if (!std::exchange(promptShown, false) && !forceHide) return;
  // Both, since the remote value that chooses between them can arrive while one is up.
  for (Object* root : {plainPrompt.root.Get(), rewardPrompt.root.Get()}) {
    Tween::StopAll(root);
    const Tween shrink = Tween::Scale(root, 0.0f, kPromptSeconds).OnComplete(root, [root] { root->SetActive(false); });
    if (forceHide) shrink.Complete();
  }
}

}  // namespace Tillory

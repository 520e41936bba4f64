/*
 * Paces automatic interstitials and hands them to AdsManager. Update runs down an idle timer; once
 * it is out, PlayAutoInterstitial plays at once for the counter or starts a countdown for other
 * callers, and both put the ad off while a rack is carried. NeedToPlayInterstitial goes by a
 * customer count instead, unless simplified pacing sends it through the idle timer too.
 * _autoAdInvoked keeps a second automatic request out until ResetAdsGapTimer or
 * CancelInvokedAutoAd clears it.
 */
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

constexpr int kCountDownFrom = 6;
constexpr float kPromptSeconds = 0.2f;
constexpr float kBlackCircleSeconds = 0.6f;
constexpr float kBlackCircleLingers = 1;
constexpr float kPanelScaleSeconds = 0.5f;

bool CarriesRack() {
  const Interactable* carried = InteractionSystem::Instance()->InteractionPicked;
  return carried && carried->interactionType == InteractionType::Rack;
}

// Compares squared distance, so a scale within about 0.00001 of the target counts as reached.
bool IsScale(const Object* prompt, float scale) {
  const Vec3 off = prompt->LocalScale() - Vec3(scale);
  return glm::dot(off, off) < 1e-10f;
}

}  // namespace

void AdsCaller::OnAwake() {
  _customerCountForAds = 0;
  _oneSecondTimer = 0;
  _autoAdsGapTimer = ABTestData::IdleAdsIntervalValue();
  _autoAdInvoked = false;
}

void AdsCaller::Start() {
  HidePrompt(false);
  const bool rewards = ABTestData::RewardsForInterstitial();
  promptDoubleRewardRt->SetActive(rewards);
  promptRt->SetActive(!rewards);
}

void AdsCaller::Update() {
  // The frame that ticks takes no time off and drops the overshoot, so ticks come slightly more
  // than a second apart, and one long frame still counts as a single tick.
  if (_oneSecondTimer < 0) {
    _autoAdsGapTimer -= 1;
    _oneSecondTimer = 1;
  } else {
    _oneSecondTimer -= Time::Delta();
  }
}

void AdsCaller::ResetAdsGapTimer() {
  _autoAdsGapTimer = ABTestData::IdleAdsIntervalValue();
  _autoAdInvoked = false;
}

bool AdsCaller::MayPlayAutoAd() const {
  if (_autoAdsGapTimer > 0) return false;
  if (CashCounterManager::Instance()->AnyCounterActivatedByUser() && !ABTestData::SimplifiedIntersValue()) return false;
  // The idle timer and the ad layer's gap run separately. Without this test a countdown could end
  // in PlayInterstitialAd returning with no ad.
  if (!AdsManager::Instance()->adsGapOver) return false;
  // Mends a countdown to an interstitial that the ad layer's own block (settings, developer panel) then refuses.
  return !AdsManager::InterstitialsBlocked() && Prefs::IntroduceAds();
}

void AdsCaller::PlayAutoInterstitial(bool fromCashCounter) {
  // Cleared before the early returns, because NeedToPlayInterstitial reads it right after the call
  // as the answer.
  simplfiedInter = false;
  if (_autoAdInvoked) return;
  if (!MayPlayAutoAd()) return HidePrompt(false);

  // Must be set before the routine starts, since the countdown loop runs only while it holds.
  _autoAdInvoked = true;
  if (!fromCashCounter) {
    countDown = StartRoutine(StartCountDown());
  } else if (CarriesRack()) {
    WaitForRack();
  } else {
    // Also clears _autoAdInvoked, set just above, so nothing stays pending after an ad asked for
    // at once.
    ResetAdsGapTimer();
    HidePrompt(false);
    AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::Auto);
    simplfiedInter = true;
  }
}

// Starting from 6 and subtracting first, it shows 5, 4, 3, 2 and 1 for a second each, then 0, and
// goes straight on to the ad, about five seconds after the start.
Routine AdsCaller::StartCountDown() {
  onCountDownStarted.Raise();
  int countDownTime = kCountDownFrom;
  while (countDownTime > 0 && _autoAdInvoked) {
    countDownTime -= 1;
    AdBreakCountDown(countDownTime);
    if (countDownTime != 0) {
      co_await Seconds(1);
      continue;
    }
    // A rack picked up during the countdown is noticed only here. _autoAdInvoked stays true, so
    // new requests are dropped while the ad waits.
    if (CarriesRack()) co_return WaitForRack();

    const bool rewards = ABTestData::RewardsForInterstitial();
    if (rewards && AdsManager::Instance()->InterstitialAdAvailable()) {
      ShowBlackCircleImage(true);
      co_await Seconds(kBlackCircleSeconds);
    }
    ResetAdsGapTimer();
    HidePrompt(false);
    AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::Auto);
    if (rewards) {
      co_await Seconds(kBlackCircleLingers);
      ShowBlackCircleImage(false);
    }
  }
}

void AdsCaller::WaitForRack() {
  HidePrompt(false);
  // One subscription at a time, so that a placement never asks for two interstitials.
  rackWait.End();
  rackWait = Lifetime::Begin();
  InteractionSystem& hands = *InteractionSystem::Instance();
  for (Event<>* putDown :
       {&hands.OnAssetPlaceCancel, &hands.OnAssetPlaceClick, &hands.OnInteractionPlaced, &hands.OnAssetSellClick}) {
    putDown->AddWhile(rackWait, this, [self = Ref(this)] { self->TriggerAddCalling(); });
  }
}

void AdsCaller::TriggerAddCalling() {
  // One End drops all four subscriptions, so a second event from the same placement does not get
  // here again.
  rackWait.End();
  ResetAdsGapTimer();
  HidePrompt(false);
  AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::Auto);
}

// A cancelled wait for a rack keeps its four subscriptions: the interstitial still follows the next placement.
void AdsCaller::CancelInvokedAutoAd() {
  _autoAdInvoked = false;
  // The loop reads the flag only once a pass; stopping the routine keeps it from going on after
  // its current wait.
  countDown.Stop();
  HidePrompt(true);
}

bool AdsCaller::CustomerCountOverForAds() const {
  return _customerCountForAds >= ABTestData::AdsAfterCustomersProcessValue();
}

// Does not reset the count. NeedToPlayInterstitial does that when it goes ahead, so an ad held
// back by the gap can still be due at the next customer.
bool AdsCaller::CustomerProcessed() {
  ++_customerCountForAds;
  AdsManager& ads = *AdsManager::Instance();
  return CustomerCountOverForAds() && ads.InterstitialAdAvailable() && ads.adsGapOver;
}

bool AdsCaller::NeedToPlayInterstitial(bool playAd) {
  // Mends a scan lost for an interstitial that the ad layer then refuses, or that comes before ads are introduced.
  if (!Prefs::IntroduceAds() || AdsManager::InterstitialsBlocked()) return false;
  AdsManager& ads = *AdsManager::Instance();
  // The count is tested first, so no load is requested here before enough customers have been
  // served.
  const bool due = CustomerCountOverForAds() && ads.InterstitialAdAvailableIfNotDoRequest() && ads.adsGapOver;
  // Simplified pacing counts no customers: each try is a request on the idle timer, without a countdown.
  const bool simplified = ABTestData::SimplifiedIntersValue();
  // Without playAd this only answers the question, and under simplified pacing the answer is no.
  // With playAd it is reached only when neither condition holds, which also gives false.
  if (!playAd || !(due || simplified)) return due && !simplified;

  _customerCountForAds = 0;
  ShopManager::Instance()->CollectGarbage();
  if (simplified) {
    PlayAutoInterstitial(true);
    // False when the request was refused or now waits for a rack, so the player's own action goes
    // ahead.
    return simplfiedInter;
  }
  PlayAnnounced(AdCallLocation::CustomerProcessed);
  return true;
}

bool AdsCaller::NeedToPlayInterstitialAfterGoal(bool playAd) {
  AdsManager& ads = *AdsManager::Instance();
  const bool due = ads.InterstitialAdAvailableIfNotDoRequest() && ads.adsGapOver && Prefs::IntroduceAds();
  if (due && playAd) PlayAnnounced(AdCallLocation::Auto);
  return due;
}

// With rewards on, no ad starts here: the panel opens, and the location is kept for it.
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
  Object* content = adBreakPanel->Child(0);
  content->SetLocalScale(0.0f);
  Tween::Scale(content, 1.0f, kPanelScaleSeconds);
}

void AdsCaller::ShowBlackCircleImage(bool show) { ShowBlackCircle(blackCircleAnimator, show); }

Object* AdsCaller::SelectedPrompt() const {
  return ABTestData::RewardsForInterstitial() ? promptDoubleRewardRt.Get() : promptRt.Get();
}

Text* AdsCaller::SelectedPromptText() const {
  return ABTestData::RewardsForInterstitial() ? promptDoubleRewardText.Get() : promptText.Get();
}

void AdsCaller::AdBreakCountDown(int value) { ShowPrompt(value); }

void AdsCaller::ShowPrompt(int secondsLeft) {
  Object* prompt = SelectedPrompt();
  // Mends a countdown nobody sees when the remote value arrives after play starts: the chosen variant is switched on.
  if (!prompt->ActiveSelf()) {
    promptRt->SetActive(prompt == promptRt.Get());
    promptDoubleRewardRt->SetActive(prompt == promptDoubleRewardRt.Get());
  }
  SelectedPromptText()->SetParameter("VALUE", secondsLeft);
  // At full size only the number changes. The tween takes 0.2 seconds and the countdown calls once
  // a second, so the sound normally comes once per countdown.
  if (IsScale(prompt, 1)) return;
  SoundManager::Instance()->PlaySound(SoundType::Prompt_Negative, hapticForce::Light);
  Tween::StopAll(prompt);
  Tween::Scale(prompt, 1.0f, kPromptSeconds);
}

void AdsCaller::HidePrompt(bool forceHide) {
  Object* prompt = SelectedPrompt();
  if (forceHide) {
    Tween::StopAll(prompt);
    prompt->SetLocalScale(0.0f);
    return;
  }
  if (IsScale(prompt, 0)) return;
  // A show tween still running would pull the scale the other way.
  Tween::StopAll(prompt);
  Tween::Scale(prompt, 0.0f, kPromptSeconds);
}

}  // namespace Tillory

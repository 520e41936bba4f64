/*
 * Runs a timed sequence around an interstitial when the panel is enabled and the rewards test is
 * on. If an ad is available, ShowBreakPanel waits 1.5 s, shows the black circle for 0.75 s, calls
 * for the ad, keeps the circle 0.25 s longer, then shrinks the content over 0.5 s and switches the
 * panel off.
 */
#include "monetization/simple_ad_break.h"

#include "engine/anim/animator.h"
#include "engine/async/wait.h"
#include "engine/tween/tween.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_caller.h"
#include "monetization/ads_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kReadingSeconds = 1.5f;
constexpr float kBlackCircleSeconds = 0.75f;
constexpr float kBlackCircleLingers = 0.25f;

}  // namespace

void ShowBlackCircle(Animator* circle, bool show) {
  circle->Owner()->SetActive(show);
  if (show) circle->SetTrigger("adPromptTrigger");
}

void SimpleAdBreak::OnEnable() {
  if (!ABTestData::RewardsForInterstitial()) return;
  // Enabling the panel again replaces the earlier routine, so that two sequences do not run side
  // by side and each call for an ad.
  showBreakPanelRoutine.Stop();
  showBreakPanelRoutine = StartRoutine(ShowBreakPanel());
}

Routine SimpleAdBreak::ShowBreakPanel() {
  // With nothing to show the panel stays open, for its close button.
  if (!ABTestData::RewardsForInterstitial() || !AdsManager::Instance()->InterstitialAdAvailable()) co_return;
  co_await Seconds(kReadingSeconds);
  ShowBlackCircle(blackCircleAnimator, true);
  co_await Seconds(kBlackCircleSeconds);
  // The location is read after the waits, so it is the one AdsCaller holds 2.25 s after the
  // routine began.
  AdsManager::Instance()->PlayInterstitialAd(AdsCaller::Instance()->currentAdCallLocation);
  co_await Seconds(kBlackCircleLingers);
  ShowBlackCircle(blackCircleAnimator, false);
  Object* content = Owner()->Child(0);
  // The tween below leaves the content at scale 0, so a panel that is used again needs its full
  // size back first.
  content->SetLocalScale(1.0f);
  // The panel is switched off only when the tween completes, so the shrinking can be seen.
  Tween::Scale(content, 0.0f, kScaleSeconds).OnComplete(this, [this] { Owner()->SetActive(false); });
}

}  // namespace Tillory::Quornfield

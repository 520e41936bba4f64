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

Routine SimpleAdBreak::RunBreak() {
  Object* content = Owner()->Child(0);
  content->SetLocalScale(0.0f);
  if (ABTestData::RewardsForInterstitial() && AdsManager::Instance()->InterstitialAdAvailable()) {
    Tween::Scale(content, 1.0f, kScaleSeconds).WithEase(Ease::OutBack);
    co_await PlayAd();
    co_await Tween::Scale(content, 0.0f, kScaleSeconds);
  } else {
    co_await NextFrame();  // The panel is still being switched on.
  }
  Owner()->SetActive(false);
}

Routine SimpleAdBreak::PlayAd() {
  co_await Seconds(kReadingSeconds);
  ShowBlackCircle(blackCircleAnimator, true);
  co_await Seconds(kBlackCircleSeconds);
  AdsManager::Instance()->PlayInterstitialAd(AdsCaller::Instance()->currentAdCallLocation);
  co_await Seconds(kBlackCircleLingers);
  ShowBlackCircle(blackCircleAnimator, false);
}

}  // namespace Tillory::Quornfield

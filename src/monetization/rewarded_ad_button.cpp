/*
 * Keeps a button's icon in step with whether a rewarded ad can be played. Start saves the icon's
 * normal look, and a click opens the checks. From then on Update repeats CheckAdAvailability every
 * recheckingTime seconds and turns the icon while no ad is ready, and ShowIcon switches between
 * the saved look and the loading one.
 */
#include "monetization/rewarded_ad_button.h"

#include "core/qf_extensions.h"
#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

void RewardedAdButton::Start() {
  Owner()->Get<Button>()->onClick.Add(this, &RewardedAdButton::EnableAdLoadingIcon);
  // Saved before anything here changes the icon, because ShowIcon goes back to these three values.
  _myDefaultAdIconSprite = adIconImage->GetSprite();
  _myDefaultAdIconColor = adIconImage->GetColor();
  _adIconDefaultRotation = adIconImage->Owner()->LocalRotation();
  _recheckingTimer = recheckingTime;
  CheckAdAvailability();
  if (useSameColor) loadingIconColor = _myDefaultAdIconColor;
  // The sign gives the direction. With the default of 10 the icon turns by -10 degrees a frame, a
  // full circle in 36 frames.
  if (clockWiseLoadingIconRotation) loadingAdRotationAngle = -loadingAdRotationAngle;
}

void RewardedAdButton::EnableAdLoadingIcon() {
  _canShowLoadingIcon = true;
  CheckAdAvailability();
}

void RewardedAdButton::Update() {
  if (!_canShowLoadingIcon) return;
  _recheckingTimer -= Time::Delta();
  if (_recheckingTimer <= 0) {
    _recheckingTimer = recheckingTime;
    CheckAdAvailability();
  }
  if (_adAvailable) return;
  adIconImage->Owner()->Rotate({0, 0, loadingAdRotationAngle});
}

void RewardedAdButton::CheckAdAvailability() {
  // Before the first click this returns here, also when called from Start, so the icon keeps its
  // normal look.
  if (!AdsManager::CanCheckAdButtonAdAvailability || !_canShowLoadingIcon) return;
  _adAvailable = QF_Extensions::InternetAvailable() && AdsManager::Instance()->RewardedAdAvailable();
  ShowIcon();
}

void RewardedAdButton::ShowIcon() {
  adIconImage->SetSprite(_adAvailable ? _myDefaultAdIconSprite : Pictures::Get(AdsSetting::Instance()->adLoadingIcon));
  adIconImage->SetColor(_adAvailable ? _myDefaultAdIconColor : loadingIconColor);
  // Restored only when an ad is ready; doing it while loading would make the spinner jump back at
  // each recheck.
  if (_adAvailable) adIconImage->Owner()->SetLocalRotation(_adIconDefaultRotation);
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

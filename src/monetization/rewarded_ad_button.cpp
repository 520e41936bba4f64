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
  _myDefaultAdIconSprite = adIconImage->GetSprite();
  _myDefaultAdIconColor = adIconImage->GetColor();
  _adIconDefaultRotation = adIconImage->Owner()->LocalRotation();
  _recheckingTimer = recheckingTime;
  if (useSameColor) loadingIconColor = _myDefaultAdIconColor;
  SetEnabled(false);  // Until the first click.
}

void RewardedAdButton::EnableAdLoadingIcon() {
  SetEnabled(true);
  CheckAdAvailability();
  ShowIcon();
}

void RewardedAdButton::Update() {
  _recheckingTimer -= Time::Delta();
  if (_recheckingTimer <= 0) {
    _recheckingTimer = recheckingTime;
    CheckAdAvailability();
  }
  if (_adAvailable) return;
  const float turn = loadingDegreesPerSecond * Time::Delta();
  adIconImage->Owner()->Rotate({0, 0, clockWiseLoadingIconRotation ? -turn : turn});
}

void RewardedAdButton::CheckAdAvailability() {
  if (!AdsManager::CanCheckAdButtonAdAvailability) return;
  _adAvailable = QF_Extensions::InternetAvailable() && AdsManager::Instance()->RewardedAdAvailable();
  ShowIcon();
}

void RewardedAdButton::ShowIcon() {
  adIconImage->SetSprite(_adAvailable ? _myDefaultAdIconSprite : Pictures::Get(AdsSetting::Instance()->adLoadingIcon));
  adIconImage->SetColor(_adAvailable ? _myDefaultAdIconColor : loadingIconColor);
  if (_adAvailable) adIconImage->Owner()->SetLocalRotation(_adIconDefaultRotation);
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

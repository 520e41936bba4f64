// On a button that plays a rewarded ad: from its first click on, its icon turns into a spinner while no ad is ready.
#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "monetization/namespaces.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

class RewardedAdButton : public Component {
 public:
  Ref<Image> adIconImage;
  bool useSameColor = true;
  Color loadingIconColor;
  bool clockWiseLoadingIconRotation = true;
  float recheckingTime = 1;
  // Degrees each frame.
  float loadingAdRotationAngle = 10;

 private:
  void Start() override;
  void Update() override;

  void EnableAdLoadingIcon();
  void CheckAdAvailability();
  void ShowIcon();

  Sprite _myDefaultAdIconSprite;
  Color _myDefaultAdIconColor;
  Quat _adIconDefaultRotation;
  float _recheckingTimer = 0;
  bool _adAvailable = false;
  // Set by the first click.
  bool _canShowLoadingIcon = false;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::RewardedAdButton;

}  // namespace Tillory::Quornfield

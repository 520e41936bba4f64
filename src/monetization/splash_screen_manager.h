// The start-up splash and the gate to play: it ends once its bar is full and all saved data is back in the world.
#pragma once

#include "engine/base/app_static.h"
#include "engine/scene/component.h"
#include "monetization/loading_bar.h"
#include "monetization/namespaces.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

class SplashScreenManager : public Component {
 public:
  // The splash on screen. Set as soon as it is added, so that any Awake can subscribe; empty once it has ended.
  static inline Ref<SplashScreenManager> instance;
  static inline AppStatic<bool> isLoading{false};

  LoadingBar bar;
  Ref<Text> versionText;
  bool invokeSplashScreenEndedOnSceneLoad = false;
  // Raised when `isLoading` is already false, before the splash fades.
  Event<> onSplashScreenEnded;

  // Hurries the bar of the splash on screen, if there is one.
  static void FillImmediately();
  void JoinDiscord();

 private:
  void OnAttached() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  float Speed() const;
  void ReportFunnel() const;
  void EndTheSplash();

  bool _fillImmediately = false;
  bool _firstTimeLoad = false;
  bool _needToLogSplashEvents = false;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::SplashScreenManager;

}  // namespace Tillory::Quornfield

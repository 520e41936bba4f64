// Covers a reload of the world with a loading bar and an MREC ad. It does not wait for the data: the splash does.
#pragma once

#include "engine/base/app_static.h"
#include "engine/scene/component.h"
#include "monetization/loading_bar.h"
#include "monetization/namespaces.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {

class MrecLoadingScreen : public Component {
 public:
  static inline Ref<MrecLoadingScreen> _instance;
  static inline AppStatic<bool> isLoading{false};

  LoadingBar bar;
  bool showMrec = false;
  bool invokeScreenEndFirstTime = false;
  Event<> onLoadingScreenEnded;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void EndTheScreen();

  bool _firstTimeLoad = false;
  bool _mrecShown = false;
};

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

namespace Tillory::Quornfield {

using QuornfieldMonetization::AdsManagement::MrecLoadingScreen;

}  // namespace Tillory::Quornfield

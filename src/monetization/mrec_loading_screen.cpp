#include "monetization/mrec_loading_screen.h"

#include "engine/application.h"
#include "monetization/ads_manager.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {
namespace {

bool IsFirstLoad() { return Application::WorldLoadCount() == 1; }

}  // namespace

void MrecLoadingScreen::Start() {
  if (IsFirstLoad()) return EndTheScreen();
  _mrecShown = showMrec;
  if (showMrec) AdsManager::Instance()->ShowMrec(AdCallLocation::LoadingScreen);
}

void MrecLoadingScreen::Update() {
  bar.Advance();
  if (bar.Full()) EndTheScreen();
}

void MrecLoadingScreen::EndTheScreen() {
  SetEnabled(false);
  isLoading = false;
  if (!IsFirstLoad() || invokeScreenEndFirstTime) onLoadingScreenEnded.Raise();
  if (_mrecShown) AdsManager::Instance()->HideMrec();
  Owner()->Destroy();
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

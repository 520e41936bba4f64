/*
 * Advances the bar each frame and closes the screen once it is full. On the first world load Start
 * closes it straight away. Both ways go through EndTheScreen, which clears the shared state,
 * raises the end event, hides the ad if one was asked for and destroys the object.
 */
#include "monetization/mrec_loading_screen.h"

#include <limits>

#include "engine/application.h"
#include "monetization/ads_manager.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {
void MrecLoadingScreen::Awake() {
  bar.ReadStartingPosition();
  _instance = this;
  isLoading = true;
  // Counted by loads, as the splash's is.
  _firstTimeLoad = Application::WorldLoadCount() == 1;
}

void MrecLoadingScreen::Start() {
  _mrecShown = false;
  // Leaves before the ad is asked for, so _mrecShown stays false and EndTheScreen has no ad to
  // hide.
  if (_firstTimeLoad) return EndTheScreen();
  Owner()->SetSiblingIndex(std::numeric_limits<int>::max());  // The last sibling, in front.
  if (!showMrec) return;
  _mrecShown = true;
  AdsManager::Instance()->ShowMrec(AdCallLocation::LoadingScreen);
}

void MrecLoadingScreen::Update() {
  bar.Advance();
  if (bar.Full()) EndTheScreen();
}

void MrecLoadingScreen::EndTheScreen() {
  SetEnabled(false);
  isLoading = false;
  _instance = nullptr;
  if (!_firstTimeLoad || invokeScreenEndFirstTime) onLoadingScreenEnded.Raise();
  if (_mrecShown) AdsManager::Instance()->HideMrec();
  Owner()->Destroy();
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

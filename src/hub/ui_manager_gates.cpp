// What opens with the player's level, and the way into the developer panel.
#include "core/prefs.h"
#include "core/qf_extensions.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/text_field.h"
#include "hub/developer_settings.h"
#include "hub/ui_manager.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/device.h"
#include "platform/service.h"
#include "platform/settings.h"

namespace Tillory::Quornfield {

using QuornfieldMonetization::QF_Extensions;
namespace {
// Sets what the player sees by the saved level: the basketball and arcade doors stay until their
// thresholds, and the ad banner starts at its own. A separate path, for test builds, counts quick
// taps to open a password panel, and a matching password closes the settings and swaps that panel
// for the main developer one.
constexpr int kBannerLevel = 3;
constexpr int kBasketBallLevel = 5;
constexpr int kArcadeLevel = 7;

// After the tap that starts the count.
constexpr int kQuickTapsToOpen = 10;
constexpr float kQuickTapSeconds = 1;

bool IsTestBuild() { return AdsSetting::Instance()->buildType == BuildType::Test; }
}  // namespace

void UIManager::CheckAndEnableBasketBall() { basketBallDoors->SetActive(Prefs::UserLevel() < kBasketBallLevel); }

void UIManager::StartArcade() { StartRoutine(CheckAndEnableArcade(true, 0)); }

Routine UIManager::CheckAndEnableArcade(bool isLvlUp, float waitTime) {
  // Only a call that is not a level-up waits. The level is read after the wait, so one gained
  // meanwhile counts.
  if (!isLvlUp) co_await Seconds(waitTime);
  arcadeDoors->SetActive(Prefs::UserLevel() < kArcadeLevel);
}

void UIManager::CheckAndShowBanner() {
  // From level 3 on, a phone shows the banner unless the test data blocks it; in the editor it is
  // neither shown nor hidden.
  if (Prefs::UserLevel() < kBannerLevel || Service<Device>().IsTablet() || ABTestData::BlockInterstitialValue()) {
    AdsManager::Instance()->HideBanner();
  } else if (!QF_Extensions::RunningInEditor()) {
    AdsManager::Instance()->ShowBanner(AdCallLocation::Banner);
  }
}

void UIManager::EnableCheatPanel() {
  if (!IsTestBuild()) return;
  // A tap after a pause sets 0 and the next ten quick ones count 1 to 10, so the eleventh opens
  // the panel.
  clickCount = Time::Now() - lastClickTime < kQuickTapSeconds ? clickCount + 1 : 0;
  lastClickTime = Time::Now();
  if (clickCount < kQuickTapsToOpen) return;
  clickCount = 0;
  developer.cheatPanel->SetActive(true);
  Log::Info("Action performed!");
}

void UIManager::CheckCheatPassword() {
  const std::string& password = Settings::Get<DeveloperSettings>().password;
  // With no password set the panel stays shut, since an empty field would otherwise match.
  if (!IsTestBuild() || password.empty() || developer.passwordInputField->GetText() != password) return;
  OnToggleSettings.Raise(false);
  developer.passwordInputField->SetText({});
  developer.cheatPanelMain->SetActive(true);
  CloseCheatPanel();
}

void UIManager::CloseCheatPanel() { developer.cheatPanel->SetActive(false); }

}  // namespace Tillory::Quornfield

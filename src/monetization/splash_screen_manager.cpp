#include "monetization/splash_screen_manager.h"

#include <limits>

#include "core/prefs.h"
#include "core/social_media_type.h"
#include "core/static_data_manager.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "monetization/events_tracker.h"
#include "platform/device.h"

namespace Tillory::QuornfieldMonetization::AdsManagement {
namespace {

constexpr float kWaitingSpeed = 0.2f;
constexpr float kHurriedSpeed = 15;
constexpr float kHurryUntilFill = 0.925f;
constexpr float kFadeSeconds = 1.25f;

struct FunnelMark {
  float fill;
  const char* event;
};
constexpr FunnelMark kFunnel[] = {
    {0.05f, "SplashScreen_Started"}, {0.5f, "SplashScreen_Half"}, {1, "SplashScreen_Completed"}};

// On the first launch, with nothing played yet: the tutorial is at its welcome or its first real step.
// Mends funnel events never sent: at the splash's first frame a new player's tutorial still stands at its welcome.
bool IsNewPlayer() {
  const AlertSystem* tutorial = AlertSystem::Instance();
  return Prefs::UserXp() <= 0 && tutorial && tutorial->activeAlert <= AlertName::Instruction &&
         EventsTracker::SessionCountPrefs() <= 1;
}

}  // namespace

void SplashScreenManager::OnAttached() {
  _fillImmediately = false;
  instance = this;
  isLoading = true;
  // Mends a first world made more than 3 s after launch (a slow phone) never starting play: counted by loads.
  _firstTimeLoad = Application::WorldLoadCount() == 1;
}

void SplashScreenManager::Awake() { bar.ReadStartingPosition(); }

void SplashScreenManager::Start() {
  Owner()->SetSiblingIndex(std::numeric_limits<int>::max());  // The last sibling, in front.
  versionText->SetText("V" + Service<Device>().AppVersion());
  _needToLogSplashEvents = Prefs::UserSplashScreenProgress() < 1 && IsNewPlayer();
}

void SplashScreenManager::FillImmediately() {
  if (instance) instance->_fillImmediately = true;
}

void SplashScreenManager::JoinDiscord() {
  Service<Device>().OpenLink(Prefs::SocialMediaLink(SocialMediaType::Discord));
  EventsTracker::Instance()->SocialMediaClicked(SocialMediaType::Discord);
}

void SplashScreenManager::Update() {
  bar.Advance(Speed());
  if (_needToLogSplashEvents) ReportFunnel();
  // Mends a first world frame that froze for most of a second after the bar: it waits for the world to be drawn ready.
  if (bar.Full() && StaticDataManager::AllDataLoaded() && Graphics::WorldPrepared()) EndTheSplash();
}

float SplashScreenManager::Speed() const {
  if (!StaticDataManager::AllDataLoaded()) return kWaitingSpeed;
  return _fillImmediately && bar._lastFill < kHurryUntilFill ? kHurriedSpeed : 1;
}

void SplashScreenManager::ReportFunnel() const {
  for (const FunnelMark& mark : kFunnel) {
    if (bar._lastFill < mark.fill || Prefs::UserSplashScreenProgress() >= mark.fill) continue;
    Prefs::SetUserSplashScreenProgress(mark.fill);
    EventsTracker::Instance()->TrackEvent(mark.event, SDKType::Both);
    Log::Info("{}", mark.event);
    return;
  }
}

void SplashScreenManager::EndTheSplash() {
  SetEnabled(false);
  Prefs::SetPreferServerData(false);
  isLoading = false;
  instance = nullptr;
  if (_firstTimeLoad || invokeSplashScreenEndedOnSceneLoad) onSplashScreenEnded.Raise();
  HUDPanelManager::Instance()->FadePanel(kFadeSeconds, [screen = Ref(Owner())] {
    if (screen) screen->Destroy();
  });
}

}  // namespace Tillory::QuornfieldMonetization::AdsManagement

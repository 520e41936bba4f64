/*
 * Applies the player's choices to sound, camera, graphics and haptics, and carries them between
 * the widgets and the preferences. Start schedules SetSavedValues, which sends the stored slider
 * values through the same change event that a moved slider raises. Until that has finished,
 * _settingInitialSliderValues keeps the handlers from counting a change and the sliders from being
 * stored. TogglePanel opens and closes the panel: closing saves the smooth sliders and reports the
 * settings if one was changed since opening.
 */
#include "hub/settings_panel.h"

#include "core/prefs.h"
#include "core/qf_extensions.h"
#include "core/sign_in_panel.h"
#include "core/sound_manager.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tween.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "monetization/events_tracker.h"
#include "monetization/g_ads_me.h"
#include "platform/device.h"
#include "platform/link_settings.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {

using QuornfieldMonetization::QF_Extensions;
namespace {

constexpr float kRestoreDelay = 0.2f;
constexpr float kStoreAfterSeconds = 4;
constexpr float kLittleMemoryGigabytes = 2;
constexpr float kLowRenderScale = 0.75f;
constexpr float kMidRenderScale = 0.85f;
constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;

// Where the words of the analytics event change.
constexpr float kMidFrom = 0.33f;
constexpr float kHighFrom = 0.66f;

// The bounds belong to the upper word: 0.2 gives Low, 0.33 Mid and 0.66 High.
std::string ShareWord(float value) { return value < kMidFrom ? "Low" : value < kHighFrom ? "Mid" : "High"; }
// Only exactly zero is Off; a slider at 0.01 already counts as Low.
std::string VolumeWord(float value) { return value == 0 ? "Off" : ShareWord(value); }
std::string LevelWord(float level) { return level == 0 ? "Low" : level == 1 ? "Mid" : "High"; }
std::string SwitchWord(bool on) { return on ? "On" : "Off"; }

// Not after a reload, which would undo what the player has chosen since.
void LightenFirstLaunchOnSmallDevice() {
  // Both counts are needed: the session count alone would still be 1 after a reload within the
  // first session.
  const bool firstLaunch = EventsTracker::Instance()->sessionCount == 1 && Application::WorldLoadCount() == 1;
  // The limit itself is enough memory: 1.9 is lightened, 2 is left alone.
  if (!firstLaunch || QF_Extensions::RamSize() >= kLittleMemoryGigabytes) return;
  Prefs::SetResolutionLevel(0);
  Prefs::SetFPS_LimitLevel(0);
  Prefs::SetShadowsEnabled(false);
}

}  // namespace

void SettingsPanel::OnAwake() {
  // Taken before ShadowsToggle can overwrite it, since turning shadows on again brings back this
  // mode.
  _defaultLightShadows = _light->shadows;
  content->SetAnchoredPosition(closePanelPos);
  backdrop->SetAlpha(0);
  backdrop->SetVisible(false);
  UIManager::Instance()->OnToggleSettings.Add(this, &SettingsPanel::TogglePanel);
}

void SettingsPanel::Start() {
  versionText->SetText("V" + Service<Device>().AppVersion());
  Invoke(kRestoreDelay, [this] { SetSavedValues(); });
}

void SettingsPanel::OnApplicationPause(bool paused) {
  // A paused app may be ended without further notice, so the smooth sliders are stored here and
  // not just on closing.
  if (paused) SavePrefs();
}

void SettingsPanel::SetSavedValues() {
  // Has to come before the reads below, so that the lightened values are the ones restored at this
  // same launch.
  LightenFirstLaunchOnSmallDevice();
  HapticsToggle(Prefs::HapticsEnabled());
  ShadowsToggle(Prefs::ShadowsEnabled());

  // Announced even when the slider stands there already: the game has not been told yet.
  const auto restore = [](Slider* slider, float value) {
    // Set silently and then raised by hand, so the listeners hear the value once whether or not
    // the slider moved. What is raised is the slider's own value, not the stored one.
    slider->SetValueWithoutNotify(value);
    slider->onValueChanged.Raise(slider->Value());
  };
  restore(soundSlider, Prefs::SoundVolLevel());
  restore(musicSlider, Prefs::MusicVolLevel());
  restore(camSensitivitySlider, Prefs::CamSensitivityLevel());
  restore(resolutionSlider, static_cast<float>(Prefs::ResolutionLevel()));
  restore(fpsSlider, static_cast<float>(Prefs::FPS_LimitLevel()));
  // Comes last: from here on a slider's movement counts as the player's and may be stored.
  _settingInitialSliderValues = false;
}

void SettingsPanel::SavePrefs() {
  // Before the restore the sliders do not yet hold the player's values, and storing them would
  // overwrite the saved ones. OnDisable and a pause can both call this that early.
  if (_settingInitialSliderValues || Time::Now() < kStoreAfterSeconds) return;
  Prefs::SetSoundVolLevel(soundSlider->Value());
  Prefs::SetMusicVolLevel(musicSlider->Value());
  Prefs::SetCamSensitivityLevel(camSensitivitySlider->Value());
}

void SettingsPanel::TogglePanel(bool enable) {
  InteractionSystem& interaction = *InteractionSystem::Instance();
  // This and the placements are set even when the panel is already in the wanted state; the rest
  // runs on a real change only.
  interaction.canInteract = !enable;
  // Opening turns the placements off wherever the player is. Closing turns them on again only
  // outside the shop; inside, they stay as they are.
  if (enable || !interaction.isPlayerInShop) GAdsMe::SetPlacementsOn(!enable);
  if (enable == _isActive) return;

  _isActive = enable;
  UIManager::Instance()->hasSettingsOpened = enable;
  HUDPanelManager::Instance()->fullScreenUIVisible = enable;
  UIManager::Instance()->PlayTapSound();
  if (enable) {
    // Starts a new tally, so the report on closing covers just what was changed during this visit.
    _languageChanged = _anySettingsChanged = false;
  } else {
    // _isActive is already false here, but the sliders still hold their values, so saving does not
    // depend on the slide below.
    SavePrefs();
    if (std::exchange(_anySettingsChanged, false)) SendSettingChangedEvents();
    AdsCaller::Instance()->PlayAutoInterstitial(false);
  }
  Slide();
}

void SettingsPanel::Slide() {
  // A panel toggled halfway through a slide turns back from where it stands; the old tweens would
  // otherwise pull against the new ones.
  Tween::StopAll(content);
  Tween::StopAll(backdrop);
  // Closing stops input at once, while the backdrop stays visible until the slide has ended.
  backdrop->interactable = _isActive;
  // Needed for opening, where the last close left it hidden; the completion below hides it again
  // if the panel is closed by then.
  backdrop->SetVisible(true);
  UITween::Alpha(backdrop, _isActive ? 1 : 0, openCloseTime);
  UITween::AnchoredPosition(content, _isActive ? Vec2() : closePanelPos, openCloseTime)
      .WithEase(_isActive ? Ease::OutCubic : Ease::InCubic)
      .OnComplete(this, [this] { backdrop->SetVisible(_isActive); });
}

// Changes add up: once set, the flag stays until the panel is next opened or the report is sent.
void SettingsPanel::NoteChange() { _anySettingsChanged |= !_settingInitialSliderValues; }

// A slider with whole steps clicks into each.
void SettingsPanel::NoteStep() {
  // Both levels are stored below whichever slider moved. During the restore, the resolution slider
  // is announced first, and storing then would replace the saved frame rate level with that of a
  // slider not yet restored.
  if (_settingInitialSliderValues) return;
  NoteChange();
  UIManager::Instance()->PlayTapSound();
  Prefs::SetResolutionLevel(static_cast<int>(resolutionSlider->Value()));
  Prefs::SetFPS_LimitLevel(static_cast<int>(fpsSlider->Value()));
}

void SettingsPanel::SoundSliderChanged(float value) {
  SoundManager::Instance()->SetSfxVolume(value);
  NoteChange();
}

void SettingsPanel::MusicSliderChanged(float value) {
  SoundManager::Instance()->SetMusicSoundsVolume(value);
  NoteChange();
}

void SettingsPanel::CamSensitivitySliderChanged(float value) {
  // With ends of 1 and 5, a slider at 0.5 gives a rotation speed of 3. The clamp keeps the speed
  // between the ends.
  ShopManager::Instance()->playerFPS->RotationSpeed =
      Lerp(camSensitivityMinMax.x, camSensitivityMinMax.y, Clamp01(value));
  NoteChange();
}

void SettingsPanel::ResolutionSliderChanged(float value) {
  const int level = static_cast<int>(value);
  // Level 0 renders at 0.75 of full size, level 1 at 0.85, and any other level at full size.
  Graphics::SetRenderScale(level == 0 ? kLowRenderScale : level == 1 ? kMidRenderScale : 1);
  NoteStep();
}

void SettingsPanel::FPS_SliderChanged(float value) {
  Application::SetTargetFrameRate(value == 0 ? kLowFrameRate : kFullFrameRate);
  NoteStep();
}

void SettingsPanel::HapticsToggle(bool on) {
  // Also called by the restore, so the switch is set here; silently, or setting it would call back
  // into the handler.
  hapticsSwitch->SetOnWithoutNotify(on);
  Prefs::SetHapticsEnabled(on);
  NoteChange();
}

void SettingsPanel::ShadowsToggle(bool on) {
  shadowsSwitch->SetOnWithoutNotify(on);
  Prefs::SetShadowsEnabled(on);
  // Gives back the light's own mode from start-up instead of a fixed one.
  _light->shadows = on ? _defaultLightShadows : ShadowMode::None;
  NoteChange();
}

// Sets the flags without asking whether the restore is over, unlike NoteChange.
void SettingsPanel::LanguageChanged() { _languageChanged = _anySettingsChanged = true; }

void SettingsPanel::SendSettingChangedEvents() {
  EventsTracker& tracker = *EventsTracker::Instance();
  // Read from the widgets, which already show the new state; the language has no widget here and
  // comes from the preferences.
  const EventParameters settings{{"music", VolumeWord(musicSlider->Value())},
                                 {"sounds", VolumeWord(soundSlider->Value())},
                                 {"haptics", SwitchWord(hapticsSwitch->IsOn())},
                                 {"resolution", LevelWord(resolutionSlider->Value())},
                                 {"shadows", SwitchWord(shadowsSwitch->IsOn())},
                                 {"fps", LevelWord(fpsSlider->Value())},
                                 {"camSensitivity", ShareWord(camSensitivitySlider->Value())},
                                 {"language", std::string(EnumName(Prefs::SelectedLanguage()))}};
  tracker.TrackEvent("settingsChanged", tracker.WithCommonParameters(settings), SDKType::Both);
  // The language gets an event of its own as well, and clearing the flag keeps a later report from
  // sending it again.
  if (std::exchange(_languageChanged, false)) tracker.TrackUpdatedLanguageEvent(Prefs::SelectedLanguage());
}

void SettingsPanel::SocialMediaButton(SocialMediaType network) {
  Service<Device>().OpenLink(Prefs::SocialMediaLink(network));
  EventsTracker::Instance()->SocialMediaClicked(network);
}

void SettingsPanel::SupportButton() { Service<Device>().OpenLink(Settings::Get<LinkSettings>().supportForm); }

void SettingsPanel::ConnectButton() {
  // Closes first, so the settings are saved and reported even when there is no sign-in panel to
  // open.
  TogglePanel(false);
  if (signInPanel) signInPanel->OpenPanel();
}

}  // namespace Tillory::Quornfield

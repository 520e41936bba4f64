// The player's settings. Each is applied at once, kept in the preferences and restored shortly after start-up.
#pragma once

#include "core/abstract_singleton.h"
#include "core/social_media_type.h"

namespace Tillory {
class CanvasGroup;
class Light;
class RectTransform;
class SignInPanel;
class Slider;
class Text;
class Toggle;
enum class ShadowMode;
}  // namespace Tillory

namespace Tillory::Quornfield {

class SettingsPanel : public AbstractSingleton<SettingsPanel> {
 public:
  // The backdrop fades while the content on it slides.
  Ref<CanvasGroup> backdrop;
  Ref<RectTransform> content;
  Vec2 closePanelPos;
  float openCloseTime = 0;

  Ref<Slider> soundSlider;
  Ref<Slider> musicSlider;
  Ref<Slider> camSensitivitySlider;
  Ref<Slider> resolutionSlider;
  Ref<Slider> fpsSlider;
  Ref<Toggle> hapticsSwitch;
  Ref<Toggle> shadowsSwitch;
  Ref<Text> versionText;

  Ref<Light> _light;
  Ref<SignInPanel> signInPanel;
  // The player's rotation speed at the two ends of the slider.
  Vec2 camSensitivityMinMax;

  void TogglePanel(bool enable);

  void SoundSliderChanged(float value);
  void MusicSliderChanged(float value);
  void CamSensitivitySliderChanged(float value);
  void ResolutionSliderChanged(float value);
  void FPS_SliderChanged(float value);
  void HapticsToggle(bool on);
  void ShadowsToggle(bool on);
  void LanguageChanged();

  void SocialMediaButton(SocialMediaType network);
  void SupportButton();
  void ConnectButton();

  void SetSavedValues();
  // Stores the three sliders that move smoothly; the other settings are stored as they change.
  void SavePrefs();
  void SendSettingChangedEvents();

 private:
  void OnAwake() override;
  void Start() override;
  void OnDisable() override { SavePrefs(); }
  void OnApplicationPause(bool paused) override;

  void Slide();
  void NoteChange();
  void NoteStep();

  ShadowMode _defaultLightShadows{};
  bool _isActive = false;
  bool _settingInitialSliderValues = true;
  bool _anySettingsChanged = false;
  bool _languageChanged = false;
};

}  // namespace Tillory::Quornfield

/*
 * Lays out the settings card and ties each control to the SettingsPanel component, which holds the
 * state and does the work. The screen gets that component first, then the card, then two columns
 * of rows and a row of links. A slider's change goes first to the reading under its name and then
 * to the panel's handler, while a switch reports to the panel alone. The controls are also stored
 * in the panel's fields, so that it can reach them later.
 */
#include "world/hub/settings_screen.h"

#include <fmt/core.h>

#include <array>

#include "core/sign_in_panel.h"
#include "engine/ui/canvas.h"
#include "hub/settings_panel.h"
#include "hub/ui_manager.h"
#include "world/hub/language_picker.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kCardWidth = 1180;
constexpr float kRowHeight = 80;
constexpr float kNameWidth = 168;
constexpr float kSlideSeconds = 0.28f;
// Handed to the panel as its closed position. Y counts up, so this lies 900 units down.
constexpr Vec2 kOffScreen{0, -900};
// The lowest and highest look speed, as x and y. The slider itself still reports 0 to 1.
constexpr Vec2 kLookSpeeds{0.1f, 0.7f};
// Light, so that the world shows what the picture settings do to it.
constexpr Color kVeil = Theme::kBackdrop.WithAlpha(0.35f);
// Between the HUD's row of cards and the banner, so that it cuts through neither.
constexpr Insets kBetweenHudAndBanner{24, 84, 24, Theme::kAboveBanner.bottom};

struct RowLook {
  std::string_view term;
  std::string_view icon;
  Color color;
};

using ShowReading = void (*)(Text* reading, float value);

// Rounds to the nearest whole, so 0.456 reads 46%.
void AsPercent(Text* reading, float value) { reading->SetText(fmt::format("{}%", RoundToInt(value * 100))); }
// The exact comparison with 0 holds because the slider that uses this moves in whole steps, 0 or
// 1.
void AsFrameRate(Text* reading, float level) { reading->SetText(level == 0 ? "30" : "60"); }
// The level is the index into the terms, so the slider's last step must be 2; a level of 3 would
// make at() throw. A new quality level needs a term here and a higher last step in
// BuildPictureAndLanguage.
void AsQuality(Text* reading, float level) {
  constexpr std::array kTerms{"SettingsLow", "SettingsMedium", "SettingsHigh"};
  reading->SetTerm(kTerms.at(static_cast<size_t>(level)));
}

struct RowParts {
  Object* tile;   // Add the control to this.
  Object* words;  // The name, with room for a reading under it.
};

// With a nameShare of 0 the name keeps its fixed width and the control takes the rest of the row.
// With 1 the name takes the spare room and pushes a small control to the far end.
RowParts SettingRow(Object* column, const RowLook& look, float nameShare = 0) {
  auto tile = Kit::Tile(column).Height(kRowHeight).AsRow(Theme::kGap, {14, 0});
  Kit::Icon(Kit::Circle(tile, look.color.Lighter(0.8f), 52), look.icon, 30, look.color.Darker(0.08f));
  auto words = Kit::Column(tile, 0).Align(Anchor::kCenter).Width(kNameWidth).Grow(nameShare);
  Kit::Label(words, look.term, Theme::kHeading.Sized(22)).Align(Anchor::kLeft).Height(30)->SetWraps(false);
  return {tile, words};
}

// Without steps it runs smoothly from 0 to 1.
Slider* SliderRow(Object* column, std::string name, const RowLook& look, void (SettingsPanel::*handler)(float),
                  ShowReading show = AsPercent, float lastStep = 0) {
  const auto [tile, words] = SettingRow(column, look);
  Slider* slider = Kit::SliderBar(tile, std::move(name), look.color).Grow();
  // The last step decides the kind of slider: 0 gives a smooth one from 0 to 1, 1 gives two stops,
  // 2 gives three. The range is kept at least 1 wide, or the smooth slider would have nowhere to
  // move.
  slider->wholeNumbers = lastStep > 0;
  slider->SetRange(0, std::max(lastStep, 1.0f));
  // Goes under the name: 30 for the name and 24 for this fit in the row's height of 80. It stays
  // blank until the slider first reports a value.
  Text* reading = Kit::PlainLabel(words, "", Theme::kCaption).Align(Anchor::kLeft).Height(24);
  slider->onValueChanged.Add(reading, [reading, show](float value) { show(reading, value); });
  slider->onValueChanged.Add(SettingsPanel::Instance().Get(), handler);
  return slider;
}

// Needs no reading, as the switch shows its own state, so only the tile is used from the row's
// parts.
Toggle* SwitchRow(Object* column, std::string name, const RowLook& look, void (SettingsPanel::*handler)(bool)) {
  Toggle* toggle = Kit::Switch(SettingRow(column, look, 1).tile, std::move(name));
  toggle->onValueChanged.Add(SettingsPanel::Instance().Get(), handler);
  return toggle;
}

// These sliders use the default reading, a percentage of the slider's travel. For the sensitivity
// this means that the middle reads 50%, not the look speed that results.
void BuildSoundAndTouch(Object* column, SettingsPanel* panel) {
  panel->soundSlider = SliderRow(column, "SoundSlider", {"SettingsSounds", "icon/speaker-high", Theme::kGreen},
                                 &SettingsPanel::SoundSliderChanged);
  // A sample of the new volume.
  panel->soundSlider->onRelease.Add(UIManager::Instance().Get(), &UIManager::PlayTapSound);
  panel->musicSlider = SliderRow(column, "MusicSlider", {"SettingsMusic", "icon/music-notes", Theme::kViolet},
                                 &SettingsPanel::MusicSliderChanged);
  panel->camSensitivitySlider =
      SliderRow(column, "SensitivitySlider", {"SettingsSensitivity", "icon/eye", Theme::kAmber},
                &SettingsPanel::CamSensitivitySliderChanged);
  panel->hapticsSwitch = SwitchRow(column, "HapticsSwitch", {"SettingsHaptics", "icon/vibrate", Theme::kRed},
                                   &SettingsPanel::HapticsToggle);
}

// The last step given to each slider must agree with its reading: 2 for the three terms of
// AsQuality, 1 for the two rates of AsFrameRate.
void BuildPictureAndLanguage(Object* column, SettingsPanel* panel) {
  panel->resolutionSlider = SliderRow(column, "ResolutionSlider", {"SettingsResolution", "icon/monitor", Theme::kBlue},
                                      &SettingsPanel::ResolutionSliderChanged, AsQuality, 2);
  panel->fpsSlider = SliderRow(column, "FrameRateSlider", {"SettingsFrameRate", "icon/gauge", Theme::kTeal},
                               &SettingsPanel::FPS_SliderChanged, AsFrameRate, 1);
  panel->shadowsSwitch =
      SwitchRow(column, "ShadowsSwitch", {"SettingsShadows", "icon/sun", Theme::kAmber}, &SettingsPanel::ShadowsToggle);

  const LanguagePickerParts picker =
      LanguagePicker(SettingRow(column, {"SettingsLanguage", "icon/globe-hemisphere-west", Theme::kBlue}).tile, true,
                     Theme::kHeading.Sized(22));
  picker.root.Grow()->SetGap(6);
  // Both arrows call the same handler, which is not told which of them was pressed.
  for (Button* arrow : {picker.previous, picker.next}) arrow->onClick.Add(panel, &SettingsPanel::LanguageChanged);
}

void BuildLinks(Object* row, SettingsPanel* panel) {
  Kit::TextButton(row, "ConnectButton", {.term = "SettingsAccount", .icon = "icon/cloud-arrow-up"})
      ->onClick.Add(panel, &SettingsPanel::ConnectButton);
  Kit::TextButton(row, "SupportButton",
                  {.term = "SettingsSupport", .icon = "icon/lifebuoy", .style = Theme::kQuietButton})
      ->onClick.Add(panel, &SettingsPanel::SupportButton);
  Kit::Label(row, "SettingsFollowUs", Theme::kBody.Colored(Theme::kSoftInk)).Align(Anchor::kRight).Grow();

  // Names the button after the enumerator, as in "FacebookLink". The click handler copies panel
  // and network, because it runs long after the references that addNetwork captures have gone.
  const auto addNetwork = [&](SocialMediaType network, std::string_view icon, ButtonStyle style) {
    Kit::IconButton(row, fmt::format("{}Link", EnumName(network)), icon, style)->onClick.Add(panel, [panel, network] {
      panel->SocialMediaButton(network);
    });
  };
  addNetwork(SocialMediaType::Facebook, "icon/facebook-logo", Theme::kInfoButton);
  addNetwork(SocialMediaType::Instagram, "icon/instagram-logo", Theme::kRefuseButton);
  addNetwork(SocialMediaType::Discord, "icon/discord-logo", Theme::kAdButton);
}

}  // namespace

void BuildSettingsScreen() {
  // Over the wallet and the tutorial, which would otherwise hang over the card.
  auto screen = Kit::Screen("SettingsScreen", ScreenOrder::kPopUp - 1);
  // Comes before the rows, because SliderRow and SwitchRow look the panel up through
  // SettingsPanel::Instance().
  auto* panel = screen.Owner()->Add<SettingsPanel>();
  panel->openCloseTime = kSlideSeconds;
  panel->closePanelPos = kOffScreen;
  panel->camSensitivityMinMax = kLookSpeeds;
  panel->_light = UIManager::Instance()->sunlight;
  panel->signInPanel = SignInPanel::Instance();

  const Kit::ModalParts modal = Kit::Modal(screen, "Settings", "SettingsTitle", kCardWidth);
  modal.root->SetColor(kVeil);
  // Only the card moves into the inset area. The veil stays on modal.root, so it is not cut down
  // to the space between the HUD and the banner.
  modal.card.Owner()->SetParent(Kit::SafeArea(modal.root, kBetweenHudAndBanner), false);
  modal.close->onClick.Add(panel, [panel] { panel->TogglePanel(false); });
  panel->backdrop = modal.root;
  modal.root.Owner()->Add<PaintedAhead>();
  panel->content = modal.card;
  panel->versionText = Kit::PlainLabel(modal.card, "", Theme::kCaption)
                           .Named("Version")
                           .Size(96, Theme::kTouchSize)
                           .At(Anchor::kTopLeft, {16, -14});

  // Both columns start from the same width and grow alike, so each gets half. Each holds four
  // rows; a fifth in one would make them uneven and the card taller.
  auto columns = Kit::Row(modal.body, Theme::kGap, {0, 8});
  BuildSoundAndTouch(Kit::Column(columns).Width(1).Grow(), panel);
  BuildPictureAndLanguage(Kit::Column(columns).Width(1).Grow(), panel);
  BuildLinks(Kit::Row(modal.body), panel);
}

}  // namespace Tillory::Quornfield

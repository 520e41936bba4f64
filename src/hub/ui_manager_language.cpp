// The language in use, and the panel that asks for it on the first start.
#include "core/item_manager.h"
#include "core/language_type.h"
#include "core/prefs.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tween.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "monetization/events_tracker.h"

namespace Tillory::Quornfield {
namespace {
// Settles the language at start-up and runs the panel that changes it. RestoreLanguage applies the
// saved language, or first stores the device's when there is none. A saved one leads straight to
// the alerts; otherwise the panel fades in, unless _setSystemLanguageInStart is set. Steps apply
// at once as a preview, and CloseLanguagePanel keeps or drops the result before the tutorial
// starts.
constexpr float kFadeInSeconds = 0.15f;
constexpr float kPopSeconds = 0.2f;

bool SameLetters(std::string_view a, std::string_view b) {
  // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
  // can hold.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A developer preset is a shop well past the tutorial.
void SkipTutorialForPreset() {
  // The flag is stored as 1 below, so a preset skips the alerts once.
  if (!ItemManager::loadSpecificData || Preferences::GetInt(ItemManager::loadDataSpecific) != 0) return;
  AlertSystem::Instance()->SkipAlerts();
  Preferences::SetInt(ItemManager::loadDataSpecific, 1);
}
}  // namespace

LanguageType UIManager::ConvertStringToEnum(std::string_view text) {
  for (const auto& entry : EnumEntries<LanguageType>()) {
    if (SameLetters(entry.name, text)) return entry.value;
  }
  // Empty text falls back to English silently, unknown text with a warning.
  if (!text.empty()) Log::Warning("Failed to convert string to enum: {}", text);
  return LanguageType::English;
}

void UIManager::RestoreLanguage() {
  // Read before the default is stored, or a first start could pass for a chosen one.
  const bool chosen = Preferences::HasKey("SelectedLanguage");
  if (!chosen) Prefs::SetSelectedLanguage(ConvertStringToEnum(Localization::DeviceLanguage()));
  language = Prefs::SelectedLanguage();
  ApplyLanguage(language);
  if (chosen) return AlertSystem::Instance()->StartCutom();
  if (_setSystemLanguageInStart) return StartTutorialInLanguage();

  const auto& [background, popUp] = languagePanel;
  background->SetAlpha(0);
  popUp->SetLocalScale(0);
  background->SetVisible(true);
  Sequence(this)
      .Chain(UITween::Alpha(background, 1, kFadeInSeconds))
      .Chain(Tween::Scale(popUp, 1.0f, kPopSeconds).WithEase(Ease::OutBack));
}

void UIManager::ApplyLanguage(LanguageType type) { Localization::SetLanguage(EnumName(type)); }

void UIManager::NextLanguage(bool save) { StepLanguage(1, save); }

void UIManager::PrevLanguage(bool save) { StepLanguage(-1, save); }

void UIManager::StepLanguage(int steps, bool save) {
  const int count = EnumCount<LanguageType>();
  // Adding count keeps the remainder from going negative: with 5 languages, one step back from 0
  // gives (0 - 1 + 5) % 5 = 4. The values must run from 0 without gaps.
  language = static_cast<LanguageType>((static_cast<int>(language) % count + steps + count) % count);
  ApplyLanguage(language);
  if (save) Prefs::SetSelectedLanguage(language);
}

void UIManager::CloseLanguagePanel(bool save) {
  SkipTutorialForPreset();
  if (save) {
    Prefs::SetSelectedLanguage(language);
  } else {
    // Undoes the preview by going back to the stored language.
    language = Prefs::SelectedLanguage();
    ApplyLanguage(language);
  }
  // Taps during the fade would otherwise close the panel again and start the tutorial twice.
  languagePanel.languagePanelBG->interactable = false;
  Tween::Scale(languagePanel.languagePanelPop, 0.0f, kPopSeconds);
  UITween::Alpha(languagePanel.languagePanelBG, 0, kPopSeconds).OnComplete(this, [this] {
    languagePanel.languagePanelBG->SetVisible(false);
  });
  StartTutorialInLanguage();
}

void UIManager::StartTutorialInLanguage() {
  AlertSystem::Instance()->StartCutom();
  EventsTracker::Instance()->TrackUpdatedLanguageEvent(language);
  EventsTracker::Instance()->TrackTutorialStepStatus(TutorialStepType::languageSelected);
}

}  // namespace Tillory::Quornfield

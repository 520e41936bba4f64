// The question that the first start asks.
#include "engine/text/localization.h"
#include "hub/ui_manager.h"
#include "world/hub/hub_screens.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

void BuildLanguagePanel(UIManager* hub, Object* screen) {
  auto modal = Kit::Modal(screen, "LanguagePanel", "LanguageTitle", 520);
  hub->languagePanel = {.languagePanelBG = modal.root, .languagePanelPop = modal.card};
  modal.close->onClick.Add(hub, [hub] { hub->CloseLanguagePanel(false); });
  Kit::Icon(Kit::Row(modal.body), "emoji/1f30d", 112);

  auto picker = Kit::Row(modal.body);
  Kit::IconButton(picker, "LanguagePrevious", "icon-bold/caret-left", Theme::kInfoButton, Key::Left)
      ->onClick.Add(hub, [hub] { hub->PrevLanguage(false); });
  Text* name = Kit::PlainLabel(Kit::Tile(picker).Height(Theme::kTouchSize).Grow(), "", Theme::kTitle).Fill({12, 4});
  Kit::IconButton(picker, "LanguageNext", "icon-bold/caret-right", Theme::kInfoButton, Key::Right)
      ->onClick.Add(hub, [hub] { hub->NextLanguage(false); });

  const auto showName = [name] { name->SetText(Localization::CurrentLanguage().nativeName); };
  showName();
  Localization::OnLanguageChanged().Add(name, showName);
  Kit::PrimaryButton(modal.body, "LanguageConfirm", "LanguageConfirm", Key::Enter)->onClick.Add(hub, [hub] {
    hub->CloseLanguagePanel(true);
  });
}

}  // namespace Tillory::Quornfield

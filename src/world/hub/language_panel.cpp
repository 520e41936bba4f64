// The question that the first start asks.
#include "hub/ui_manager.h"
#include "world/hub/hub_screens.h"
#include "world/hub/language_picker.h"

namespace Tillory::Quornfield {

void BuildLanguagePanel(UIManager* hub, Object* screen) {
  auto modal = Kit::Modal(screen, "LanguagePanel", "LanguageTitle", 520);
  // Both ways out go through CloseLanguagePanel: the close button passes false and the confirm
  // button true.
  hub->languagePanel = {.languagePanelBG = modal.root, .languagePanelPop = modal.card};
  modal.close->onClick.Add(hub, [hub] { hub->CloseLanguagePanel(false); });
  Kit::Icon(Kit::Row(modal.body), "emoji/1f30d", 112);

  // Without saving, since the choice is still open here: the arrows change the language in use,
  // and storing it is not part of each step.
  LanguagePicker(modal.body, false);
  Kit::PrimaryButton(modal.body, "LanguageConfirm", "LanguageConfirm", Key::Enter)->onClick.Add(hub, [hub] {
    hub->CloseLanguagePanel(true);
  });
}

}  // namespace Tillory::Quornfield

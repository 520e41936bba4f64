/*
 * Builds a row with two arrows that ask the hub for the previous or next language. The arrows
 * don't touch the name between them; it follows the change event of Localization, so it also keeps
 * up with changes made elsewhere.
 */
#include "world/hub/language_picker.h"

#include "engine/text/localization.h"
#include "hub/ui_manager.h"

namespace Tillory::Quornfield {

LanguagePickerParts LanguagePicker(Object* parent, bool save, TextStyle style) {
  auto root = Kit::Row(parent);
  auto previous = Kit::IconButton(root, "LanguagePrevious", "icon-bold/caret-left", Theme::kInfoButton, Key::Left);
  Text* name = Kit::PlainLabel(Kit::Tile(root).Height(Theme::kTouchSize).Grow(), "", style).Fill({12, 4});
  auto next = Kit::IconButton(root, "LanguageNext", "icon-bold/caret-right", Theme::kInfoButton, Key::Right);

  UIManager* hub = UIManager::Instance();
  previous->onClick.Add(hub, [hub, save] { hub->PrevLanguage(save); });
  next->onClick.Add(hub, [hub, save] { hub->NextLanguage(save); });

  const auto showName = [name] { name->SetText(Localization::CurrentLanguage().nativeName); };
  // The event reports only later changes, so the first name is set by hand.
  showName();
  Localization::OnLanguageChanged().Add(name, showName);
  return {root, previous, next};
}

}  // namespace Tillory::Quornfield

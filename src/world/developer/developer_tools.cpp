/*
 * Builds the developer screen of a Test build, and supplies the window and button that the
 * developer windows share. Taps on the version label go to the UIManager, which also checks the
 * password typed in the window made here. The group with the tools starts hidden and is handed to
 * the hub as cheatPanelMain. The hub, the settings panel, the ads setting and the
 * InteractionSystem must exist first.
 */
#include "world/developer/developer_tools.h"

#include "hub/settings_panel.h"
#include "hub/ui_manager.h"
#include "monetization/ads_setting.h"
#include "player/interaction_system.h"
#include "world/developer/developer_windows.h"

namespace Tillory::Quornfield {
namespace {

// The version label of the settings counts the taps, without a sound that would give it away.
void BuildEntry(UIManager* hub, Object* screen) {
  SettingsPanel::Instance()->versionText->Owner()->Add<Button>()->onClick.Add(hub, &UIManager::EnableCheatPanel);

  const Kit::ModalParts window = DeveloperWindow(screen, "DevPassword", "Developer password", 520);
  auto field = Kit::Field(window.body, "DevPasswordField");
  field->masked = true;
  // The submitted string is ignored: the check takes no argument, and the hub is given the field
  // itself below. Submitting the field and pressing Unlock therefore run the same check.
  field->onSubmit.Add(hub, [hub](const std::string&) { hub->CheckCheatPassword(); });
  DeveloperButton(window.body, "DevPasswordConfirm", "Unlock", Theme::kConfirmButton)
      ->onClick.Add(hub, &UIManager::CheckCheatPassword);
  hub->developer.cheatPanel = window.root;
  hub->developer.passwordInputField = field;
}

}  // namespace

Kit::ModalParts DeveloperWindow(Object* parent, const std::string& name, std::string_view title, float width) {
  const Kit::ModalParts window = Kit::Modal(parent, name, {}, width);
  Object* root = window.root;
  window.title->SetText(title);
  window.close->onClick.Add(root, [root] { root->SetActive(false); });
  // Once listed here, an open window counts as an extra panel, for which the HUD stands aside.
  InteractionSystem::Instance()->ExtraPanels.emplace_back(root);
  return window;
}

Node<Button> DeveloperButton(Object* parent, std::string name, std::string_view wording, ButtonStyle style) {
  const Node button = Kit::TextButton(parent, std::move(name), {.style = style});
  button->label->SetText(wording);
  return button;
}

void BuildDeveloperTools() {
  // Other builds leave hub->developer untouched, so code that reads it must allow for that.
  if (AdsSetting::Instance()->buildType != BuildType::Test) return;
  UIManager* hub = UIManager::Instance();
  auto screen = Kit::Screen("DeveloperScreen", ScreenOrder::kDeveloper);
  hub->developer.devCheats = screen;
  BuildEntry(hub, screen);

  // Once unlocked, a button at the edge of the screen brings the cheats back.
  auto unlocked = Kit::Group(screen, "DeveloperTools").Fill().Hidden();
  hub->developer.cheatPanelMain = unlocked;
  auto reopen =
      Kit::IconButton(unlocked, "DevOpen", "icon/wrench", Theme::kAdButton, Key::P).At(Anchor::kTopLeft, {24, -200});
  Object* tuning = BuildTuningWindow(unlocked);
  // Built last, since it takes the other two windows.
  Object* cheats = BuildCheatWindow(unlocked, tuning, BuildABTestWindow(unlocked));
  // Active inside a hidden group, it stays unseen until the group is shown, and then appears at
  // once.
  cheats->SetActive(true);
  reopen->onClick.Add(cheats, [cheats] { cheats->SetActive(true); });
}

}  // namespace Tillory::Quornfield

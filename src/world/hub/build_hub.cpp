#include "world/hub/build_hub.h"

#include "engine/render/lighting.h"
#include "engine/ui/canvas_group.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "world/hub/hub_screens.h"
#include "world/street/premises.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
// Over the splash too, which leaves behind it.
void BuildFade(HUDPanelManager* hud, Object* parent) {
  auto screen = Kit::Screen("FadeScreen", ScreenOrder::kSplash + 1, parent);
  hud->fade = Kit::Plate(screen, Theme::kBackdrop.WithAlpha(0), 0).Named("Fade").Fill().Hidden();
  hud->fade->Transform()->SetBlocksPointer(true);
}
// A panel's dim leaves the world in view, but the buttons of the hands and of the day would still show through it as if
// they could be pressed; while a panel is up they stand aside.
class StandAsideForPanels : public Component {
 public:
  std::vector<Ref<CanvasGroup>> screens;

 private:
  void LateUpdate() override {
    const float alpha = InteractionSystem::Instance()->IsAnyExtraGUIPanelOn() ? 0 : 1;
    for (const Ref<CanvasGroup>& screen : screens) {
      if (screen && screen->Alpha() != alpha) screen->SetAlpha(alpha);
    }
  }
};

void AddStandAside(Object* root) {
  auto* aside = root->Add<StandAsideForPanels>();
  for (const char* name : {"ActionPanelScreen", "HudScreen"}) {
    if (Object* screen = Object::FindByName(name)) aside->screens.emplace_back(screen->Add<CanvasGroup>());
  }
}
}  // namespace

void BuildHub() {
  Object* root = Object::Create("Hub");
  auto* hub = root->Add<UIManager>();
  hub->hudPanelManager = root->Add<HUDPanelManager>();

  const Premises& premises = ThePremises();
  hub->sky = premises.sky;
  hub->sunlight = premises.sun;
  hub->arcadeDoors = premises.arcadeDoors;
  hub->basketBallDoors = premises.basketBallDoors;

  BuildControlPanels(hub);
  BuildHud(hub);
  BuildFade(hub->hudPanelManager, root);
  AddStandAside(root);

  auto panels = Kit::Screen("HubPanels", ScreenOrder::kPanel, root);
  BuildSellPanel(hub, panels);
  BuildPricePanel(hub, panels);

  auto popUps = Kit::Screen("HubPopUps", ScreenOrder::kPopUp, root);
  BuildDaySummary(hub, popUps);
  BuildLevelUpPopUp(hub->hudPanelManager, popUps);
  BuildLanguagePanel(hub, popUps);
  BuildResumeOffer(hub, popUps);

  auto& modal = InteractionSystem::Instance()->ExtraPanels;
  modal.insert(modal.end(), {hub->SellRackPanel, hub->price.panel, hub->summary.panel,
                             hub->hudPanelManager->levelUpPanel, hub->languagePanel.languagePanelBG->Owner()});
}

}  // namespace Tillory::Quornfield

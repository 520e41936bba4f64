#include "engine/io/preferences.h"
#include "engine/ui/rect_transform.h"
#include "hub/action_panel_manager.h"
#include "hub/hub_test.h"
#include "hub/screen_arrow_handler.h"
#include "player/interaction_properties.h"

namespace Tillory::Quornfield {
namespace {

class ActionPanel : public HubTest {
 protected:
  static std::string ButtonsAfter(const InteractionProperties& report) {
    ActionPanelManager& panel = *Hub().actionPanelManager;
    panel.OnInteractionInView(report);
    std::string shown;
    for (const Object* button : {panel.BoxPlaceButton, panel.ThrowButton, panel.OpenButton, panel.CloseButton}) {
      if (button->ActiveSelf()) shown += button->name.substr(0, button->name.find("Button")) + " ";
    }
    return shown;
  }
};

TEST_F(ActionPanel, ShowsTheButtonsForWhatIsCarried) {
  using enum InteractionType;
  Play("stage level 1");
  const InteractionProperties closedBox{.isHolding = true, .isCloseable = true, .interactionType = Box};
  EXPECT_EQ(ButtonsAfter(closedBox), "Throw Open ");
  Preferences::SetInt("FirstTimeBoxOpen", 1);
  EXPECT_EQ(ButtonsAfter({.isHolding = true, .isOpen = true, .isCloseable = true, .interactionType = Shelf}),
            "BoxPlace Throw Close ");
  Hub().ShowStoreBuildPanel(BuildPanelType::Box);
  EXPECT_EQ(ButtonsAfter(closedBox), "Open ");
  Hub().CloseStoreBuildPanel(true);
  EXPECT_EQ(ButtonsAfter(closedBox), "BoxPlace Throw Open ");
  EXPECT_EQ(ButtonsAfter({.isHolding = true, .isOpen = true, .interactionType = Rack}), "");

  EXPECT_EQ(ButtonsAfter({.isHolding = true, .trolleyHasBoxes = true, .interactionType = Trolley}), "Throw ");
  EXPECT_EQ(ButtonsAfter({.hasInteraction = true, .isHolding = true, .isTrolleyInHand = true}), "Throw ");
  EXPECT_EQ(ButtonsAfter({.isHolding = true, .interactionType = Trolley}), "");
}

using EdgeArrow = HubTest;

TEST_F(EdgeArrow, PointsTheShortWayRoundUntilItsTargetIsInViewOrGone) {
  Play("stage level 1");
  Object* arrow = Playtest::Find("EdgeArrow");
  Object* target = Object::Create("Target");
  Tutorial()._ScreenArrowHandler->PointTowards(target);
  const auto scaleWithTargetAt = [&](Vec3 position) {
    target->SetPosition(position);
    driver.Wait(0.5f);
    return arrow->LocalScale().x;
  };

  for (const float ahead : {1.0f, -6.0f}) {
    EXPECT_EQ(scaleWithTargetAt({-5, 1.6f, ahead}), 1);
    EXPECT_LT(RectTransform::Of(arrow)->ScreenRect().Center().x, 100);
  }
  EXPECT_EQ(scaleWithTargetAt({0, 1.6f, 5}), 0);
  target->SetActive(false);
  EXPECT_EQ(scaleWithTargetAt({5, 1.6f, 1}), 0);
}

}  // namespace
}  // namespace Tillory::Quornfield

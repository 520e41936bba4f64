/*
 * Checks which carrying buttons the action panel shows for an interaction report, and where the
 * edge arrow sits on the screen. The panel tests stage a level, hand reports straight to the panel
 * and compare the visible buttons as one string. The arrow tests move a bare target object around
 * the player, give the arrow half a second to settle, then read its scale and screen rectangle.
 */
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hub/action_panel_manager.h"
#include "hub/hub_test.h"
#include "hub/screen_arrow_handler.h"
#include "player/interaction_properties.h"

namespace Tillory::Quornfield {
namespace {

class ActionPanel : public HubTest {
 protected:
  // Joins the names of the active buttons in the fixed order of the list, each cut before "Button"
  // and followed by a space, so ThrowButton and OpenButton give "Throw Open ". The trailing space
  // belongs in every non-empty expectation.
  static std::string ButtonsAfter(const InteractionProperties& report) {
    ActionPanelManager& panel = *Hub().actionPanelManager;
    panel.OnInteractionInView(report);
    std::string shown;
    for (const Object* button :
         {panel.PutBackButton, panel.BoxPlaceButton, panel.ThrowButton, panel.OpenButton, panel.CloseButton}) {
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
  // While the box is being set down only its panel's buttons act on it, so the carrying buttons are gone at once.
  Hub().ShowStoreBuildPanel(BuildPanelType::Box);
  // The flags are read directly here, because ButtonsAfter would send a fresh report and no longer
  // show that opening the build panel alone hid the buttons.
  const ActionPanelManager& panel = *Hub().actionPanelManager;
  EXPECT_FALSE(panel.PutBackButton->ActiveSelf() || panel.BoxPlaceButton->ActiveSelf() ||
               panel.ThrowButton->ActiveSelf());
  // A new report while the build panel is up may bring back Open, but neither BoxPlace nor Throw.
  // They return with the first report after the panel closes.
  EXPECT_EQ(ButtonsAfter(closedBox), "Open ");
  Hub().CloseStoreBuildPanel(true);
  EXPECT_EQ(ButtonsAfter(closedBox), "BoxPlace Throw Open ");
  EXPECT_EQ(ButtonsAfter({.isHolding = true, .isOpen = true, .interactionType = Rack}), "");

  // This report and the last one differ only in trolleyHasBoxes, and without boxes no button is
  // left.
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
  // Returns the arrow's scale along x once it has settled: 1 while it is shown, 0 while it is
  // hidden.
  const auto scaleWithTargetAt = [&](Vec3 position) {
    target->SetPosition(position);
    driver.Wait(0.5f);
    return arrow->LocalScale().x;
  };

  // The target is to the left both times, once a little ahead and once well behind, and the arrow
  // must stay near the left edge for both.
  for (const float ahead : {1.0f, -6.0f}) {
    EXPECT_EQ(scaleWithTargetAt({-5, 1.6f, ahead}), 1);
    EXPECT_LT(RectTransform::Of(arrow)->ScreenRect().Center().x, 100);
  }
  EXPECT_EQ(scaleWithTargetAt({0, 1.6f, 5}), 0);
  target->SetActive(false);
  // This place mirrors one that showed the arrow on the left, so it is the inactive target that
  // hides it, not a target in view.
  EXPECT_EQ(scaleWithTargetAt({5, 1.6f, 1}), 0);
}

TEST_F(EdgeArrow, KeepsOffTheHudAndPointsSidewaysAtWhatIsBehind) {
  Play("stage level 3\n until banner == true");
  ScreenArrowHandler& handler = *Tutorial()._ScreenArrowHandler;
  RectTransform& arrow = *RectTransform::Of(Playtest::Find("EdgeArrow"));
  Object* target = Object::Create("Target");
  handler.PointTowards(target);
  // With an empty list the overlap loop below would pass without checking anything.
  ASSERT_GE(handler.keepClearOf.size(), 4u);
  const auto arrowWithTargetAt = [&](Vec3 position) {
    target->SetPosition(position);
    driver.Wait(0.5f);
    // It is round, so its turn does not widen it.
    const Vec2 half = arrow.Size() * Canvas::ScreenScale() / 2.0f;
    return Rect{arrow.ScreenRect().Center() - half, arrow.ScreenRect().Center() + half};
  };

  // Low behind the player, it would mirror to the top of the screen; high ahead, up into a corner; at the feet, down
  // onto the banner.
  for (const Vec3& position :
       {Vec3{0.3f, 0, -4}, Vec3{-0.3f, 0, -4}, Vec3{-4, 14, 3}, Vec3{4, 14, 3}, Vec3{0.2f, -8, 1.5f}}) {
    SCOPED_TRACE(fmt::format("target at {} {} {}", position.x, position.y, position.z));
    const Rect rect = arrowWithTargetAt(position);
    for (const Ref<RectTransform>& other : handler.keepClearOf) {
      // A hint that is not up has shrunk to nothing.
      const Rect shown = other->ScreenRect();
      if (!other->Owner()->ActiveInHierarchy() || shown.Size().x <= 1) continue;
      EXPECT_FALSE(rect.Overlaps(shown)) << other->Owner()->name;
    }
    EXPECT_FALSE(rect.Overlaps(RectTransform::Of(Playtest::Find("AdBanner"))->ScreenRect()));
    if (position.z < 0) EXPECT_NEAR(rect.Center().y, Input::ScreenSize().y / 2, 2);
  }
  // Pointing sideways, each to its own side.
  const float left = arrowWithTargetAt({1, 0, -4}).Center().x;
  // Compares the two halves of the screen without fixing which target belongs to which.
  EXPECT_NE(left < Input::ScreenSize().x / 2, arrowWithTargetAt({-1, 0, -4}).Center().x < Input::ScreenSize().x / 2);
}

}  // namespace
}  // namespace Tillory::Quornfield

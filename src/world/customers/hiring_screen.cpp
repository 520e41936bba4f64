/*
 * Builds the hiring screen from Kit widgets and ties it to one CashierHiringPanel.
 * BuildHiringPanel adds that component first, because the helpers store the widgets they make in
 * its fields and bind the buttons and the slider to its methods. After that, a click, a key or a
 * move of the slider goes straight to the panel, and nothing is decided here.
 */
#include "customers/cashier_hiring_panel.h"
#include "customers/prompt_bubble.h"
#include "player/interaction_system.h"
#include "world/customers/checkout_screens.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
void AddCandidate(CashierHiringPanel* panel, Object* card) {
  auto row = Kit::Row(card, 20);
  auto frame = Kit::Plate(row, Theme::kBlue.Lighter(0.7f), 24).Size(124, 124);
  panel->facePictureImage = Kit::Icon(frame, "", 124).At(Anchor::kCenter, {0, -6});
  auto lines = Kit::Column(row, 2).Width(1).Grow();
  panel->displayingName = Kit::PlainLabel(lines, "", Theme::kDisplay).Align(Anchor::kLeft).Height(60);
  panel->workTimeLocText = Kit::Label(lines, "InterviewShift").Align(Anchor::kLeft).Height(36);
}

// Returns the blank label under the term, which AddTerms keeps in the panel; the icon and the term
// are settled here.
Text* AddCost(Object* row, std::string_view icon, std::string_view term) {
  auto tile = Kit::Tile(row).Width(1).Grow().AsRow(Theme::kGap, {16, 8});
  Kit::Icon(tile, icon, 48);
  auto lines = Kit::Column(tile, 0).Width(1).Grow();
  Kit::Label(lines, term, Theme::kCaption).Align(Anchor::kLeft).Height(24);
  return Kit::PlainLabel(lines, "", Theme::kTitle).Align(Anchor::kLeft).Height(40);
}

void AddTerms(CashierHiringPanel* panel, Object* card) {
  auto costs = Kit::Row(card);
  panel->consumeEnergyText = AddCost(costs, Theme::kEnergyIcon, "InterviewEnergy");
  panel->totalWageText = AddCost(costs, Theme::kCashIcon, "InterviewWage");

  auto stepper = Kit::Row(card);
  // Both step buttons call the same method, and the flag gives the direction: false for minus and
  // Left, true for plus and Right.
  Kit::IconButton(stepper, "WageMinus", "icon-bold/minus", Theme::kQuietButton, Key::Left)->onClick.Add(panel, [panel] {
    panel->AdjustValueButtonsClicked(false);
  });
  panel->priceAdjustmentSlider = Kit::SliderBar(stepper, "WageSlider").Grow();
  panel->priceAdjustmentSlider->onValueChanged.Add(panel, &CashierHiringPanel::WageAdjustmentSliderValueChanged);
  Kit::IconButton(stepper, "WagePlus", "icon-bold/plus", Theme::kQuietButton, Key::Right)->onClick.Add(panel, [panel] {
    panel->AdjustValueButtonsClicked(true);
  });
  Kit::Label(card, "InterviewSplit", Theme::kCaption).Height(24);
}
}  // namespace

void BuildHiringPanel() {
  auto screen = Kit::Screen("HiringScreen", ScreenOrder::kPanel);
  auto* panel = screen.Owner()->Add<CashierHiringPanel>();
  // Faint, because the candidate stands beside the card.
  panel->_bgImage = Kit::Backdrop(screen, "HiringBackdrop", Theme::kBackdrop.WithAlpha(0.04f));

  auto card = Kit::Card(screen, "HiringPanel").At(Anchor::kRight, {-48, -4}).Width(520);
  card.AsColumn(Theme::kGap, {Theme::kPadding, 16, Theme::kPadding, Theme::kPadding});
  panel->moveableContentRt = card;
  // From -48 to 560 is a move of 608, more than the card's width of 520 and its margin of 48
  // together. A wider card needs a larger x here.
  panel->closePanelPos = {560, -4};
  // The InteractionSystem must exist before this screen is built, since its instance is used at
  // once.
  InteractionSystem::Instance()->ExtraPanels.emplace_back(card.Owner());

  auto heading = Kit::Row(card);
  Kit::Label(heading, "InterviewTitle", Theme::kTitle.Colored(Theme::kTeal)).Align(Anchor::kLeft).Size(1, 56).Grow();
  Kit::IconButton(heading, "HiringClose", "icon-bold/x", Theme::kQuietButton, Key::Escape)
      ->onClick.Add(panel, &CashierHiringPanel::ClosePanelClicked);
  AddCandidate(panel, card);
  AddTerms(panel, card);

  auto decision = Kit::Row(card);
  Kit::TextButton(decision, "RejectCashier", {.term = "InterviewReject", .style = Theme::kRefuseButton, .key = Key::R})
      .Width(1)
      .Grow()
      ->onClick.Add(panel, &CashierHiringPanel::RejectCashierClicked);
  // Both buttons start from a width of 1 and share the spare room 1 to 1.5, so this one gets about
  // three fifths of the row.
  Kit::TextButton(decision, "HireCashier", {.term = "InterviewHire", .icon = "icon/handshake", .key = Key::Enter})
      .Width(1)
      .Grow(1.5f)
      ->onClick.Add(panel, &CashierHiringPanel::HiredCashierClicked);
  panel->prompt = AddPromptBubble(screen, 0);
}

}  // namespace Tillory::Quornfield

// The day's figures, and the way into the next day.
#include "hub/ui_manager.h"
#include "world/hub/hub_screens.h"
#include "world/monetization/rewarded_button.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr Color kNightTop = Color::Hex(0x1B2050, 0.96f);
constexpr Color kNightBottom = Color::Hex(0x6A4486, 0.92f);
constexpr float kButtonHeight = 76;

// Builds one row of icon, wording and figure, and returns the figure's text, still empty, for the
// caller to keep. The row also joins dayEndSeq, so the order of the calls is the order of that
// sequence: customers, income, expenses, profit.
Text* AddLine(SummaryWidgets& summary, Object* card, std::string_view icon, std::string_view term) {
  auto line = Kit::Tile(card).Height(62).AsRow(Theme::kGap, {14, 0, 10, 0});
  summary.dayEndSeq.push_back(line);
  Kit::Icon(line, icon, 42);
  // The width of 1 is only a start; Grow stretches the wording over what the icon and the readout
  // leave free.
  Kit::Label(line, term, Theme::kHeading.Sized(22)).Align(Anchor::kLeft).Size(1, 54).Grow();
  // The colours of gain and loss are bright ones, made for a dark ground.
  auto readout = Kit::Plate(line, Theme::kInk, 12).Size(170, 44);
  return Kit::PlainLabel(readout, "", Theme::kHeading.Colored(kWhite)).Fill({12, 0}).Align(Anchor::kRight);
}

// Its amount stands under its wording.
Text* AddRewardButton(Node<RectTransform> slot, std::string name, std::string_view term, ButtonStyle style, Key key) {
  auto button = Kit::TextButton(slot, std::move(name), {.style = style, .key = key, .height = kButtonHeight}).Fill();
  // The button's own label holds one line, so it is hidden and a column of two takes its place: 26
  // for the wording and 32 for the amount, 58 of the button's height of 76.
  button->label->SetVisible(false);
  auto lines = Kit::Column(button, 0).Width(1).Grow();
  Kit::Label(lines, term, Theme::kHeading.Sized(19).Colored(style.ink)).Height(26);
  return Kit::PlainLabel(lines, "", Theme::kHeading.Colored(style.ink)).Height(32);
}

// Either the first shows, or the other two side by side.
void AddButtons(UIManager* hub, Object* card) {
  SummaryWidgets& summary = hub->summary;
  auto footer = Kit::Row(card).Height(kButtonHeight);
  auto basic = Kit::Group(footer).Height(kButtonHeight).Grow();
  auto doubled = Kit::Group(footer).Height(kButtonHeight).Grow();
  // Fills the whole footer, while the other two split its width between them, so showing it along
  // with either would cover that one.
  auto plain = Kit::Group(footer).Fill();
  summary.basicRewardButton = basic;
  summary.doubleRewardButton = doubled;
  summary.newDayButton = plain;

  // This button and the new day button share the Enter key and the same handler, so Enter starts
  // the next day whichever of them shows. The doubling button has no key.
  summary.basicRewardText = AddRewardButton(basic, "BasicReward", "SummaryKeep", Theme::kQuietButton, Key::Enter);
  summary.doubleRewardText = AddRewardButton(doubled, "DoubleReward", "SummaryDouble", Theme::kAdButton, Key::None);
  // AddRewardButton returns only the amount's text, so the button is looked up under its slot.
  // This works only once AddRewardButton has filled that slot.
  basic.Owner()->GetInChildren<Button>()->onClick.Add(hub, &UIManager::StartNewDay);
  auto* watch = doubled.Owner()->GetInChildren<Button>();
  watch->onClick.Add(hub, &UIManager::DoubleIncome);
  AddAdBadge(watch);
  Kit::TextButton(plain, "NewDay", {.term = "SummaryNewDay", .icon = "icon/sun", .key = Key::Enter})
      .Fill()
      ->onClick.Add(hub, &UIManager::StartNewDay);
}
}  // namespace

void BuildDaySummary(UIManager* hub, Object* screen) {
  SummaryWidgets& summary = hub->summary;
  auto night = Kit::Backdrop(screen, "DaySummary", kNightTop).Hidden();
  night->SetGradient(kNightBottom);
  summary.panel = night;

  auto card = Kit::Card(night, "DaySummaryCard").Width(560).AsColumn(10, {24, 54, 24, 24});
  // Raised by 56, the icon of 104 reaches 48 into the card, and the card's top padding of 54 keeps
  // the title clear of it.
  Kit::Icon(card, "emoji/1f319", 104).At(Anchor::kTop, {0, 56});
  summary.dayText = Kit::Label(card, "SummaryTitle", Theme::kTitle).Height(48);
  summary.customersText = AddLine(summary, card, "emoji/1f6cd-fe0f", "SummaryCustomers");
  summary.incomeText = AddLine(summary, card, Theme::kCashIcon, "SummaryIncome");
  summary.expenseText = AddLine(summary, card, "emoji/1f9fe", "SummaryExpenses");
  summary.profitText = AddLine(summary, card, "emoji/1f4b0", "SummaryProfit");
  AddButtons(hub, card);
}

}  // namespace Tillory::Quornfield

/*
 * Builds the counter's two displays, the till's monitor and the small one of the card terminal,
 * and returns a CounterScreen that holds the pages and texts a sale changes. AddPage lays each
 * sale page over the idle page and stores it under its PanelType, then the texts added to it are
 * stored too. Nothing is updated here: whoever has the returned struct works the displays through
 * it.
 */
#include "customers/counter_screen.h"
#include "world/customers/checkout_screens.h"
#include "world/customers/counter_model.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
using namespace CounterShape;

// Layout units in a metre: a title bar 48 high comes out 48 / 800 = 0.06 m tall, so changing this
// rescales all the text.
constexpr float kUnitsInMetre = 800;
constexpr Color kGlow = Color::Hex(0x7CF0A8);
constexpr TextStyle kLine{36, kWhite, true};
constexpr TextStyle kFigure{46, kWhite, true};

Object* AddDisplay(Object* counter, std::string name, Vec3 position, Vec3 angles, Vec2 size) {
  Object* display = Kit::WorldScreen(counter, std::move(name), size * kUnitsInMetre, size.x);
  display->SetLocalPose(position, Euler(angles));
  return display;
}

// The column under the page's title.
Node<ColumnLayout> AddPage(CounterScreen& screen, PanelType type, Object* monitor, std::string_view title,
                           Color color) {
  auto page = Kit::Plate(monitor, Color::Hex(0x1C2748), 0).Fill().AsColumn(0);
  // The whole plate is stored, not the column returned below, so switching a page takes its title
  // bar along.
  screen.panelsWrtTypes.at(static_cast<size_t>(type)) = page;
  Kit::Label(Kit::Plate(page, color, 0).Height(48), title, kLine.Sized(32)).Fill();
  return Kit::Column(page, 0, {18, 8}).Grow();
}

// What the till shows between sales, under the pages: the shop's basket and a welcome.
void AddIdlePage(Object* monitor) {
  auto page = Kit::Plate(monitor, Color::Hex(0x1C2748), 0).Named("TillIdle").Fill().AsColumn(6, {18, 30});
  auto badge = Kit::Circle(page, Theme::kTeal, 124);
  badge->SetBorder(kGlow, 5);
  Kit::Icon(badge, "emoji/1f9fa", 84).At(Anchor::kCenter);
  Kit::Label(page, "TillWelcome", kLine.Sized(44).Colored(kGlow)).Height(64);
}

// Adds a row with a fixed term on the left and returns only the empty figure on the right, the
// part that changes. Rows start at height 1 and grow, so those of a page share its spare height.
Text* AddFigure(Object* page, std::string_view term, TextStyle style = kFigure) {
  auto line = Kit::Row(page, 8).Height(1).Grow();
  Kit::Label(line, term, kLine.Colored(kWhite.WithAlpha(0.8f))).Align(Anchor::kLeft).Size(1, 50).Grow();
  return Kit::PlainLabel(line, "", style).Align(Anchor::kRight);
}
}  // namespace

CounterScreen BuildCounterScreen(Object* counter) {
  CounterScreen screen{.lessChangeTextColor = Color::Hex(0xFF7B72),
                       .exactChangeTextColor = kGlow,
                       .extraChangeTextColor = Theme::kAmber};
  Object* monitor = AddDisplay(counter, "TillMonitor", kMonitor, kMonitorAngles, kMonitorSize);
  // Comes before the pages because each of them fills the monitor too; added later, it would lie
  // over them.
  AddIdlePage(monitor);

  auto scanning = AddPage(screen, PanelType::ScannedDetails, monitor, "TillCheckout", Theme::kTeal);
  screen.itemNameText = Kit::Label(scanning, "", kLine.Sized(40)).Align(Anchor::kLeft).Height(58);
  screen.itemPriceText = Kit::PlainLabel(scanning, "", kLine).Align(Anchor::kRight).Height(54);
  Kit::Plate(scanning, kWhite.WithAlpha(0.3f), 0).Height(3);
  // Nothing else on this page grows, so the total gets all the height left over.
  screen.scannedTotalText = AddFigure(scanning, "TillTotal", kFigure.Sized(66).Colored(kGlow));

  auto cash = AddPage(screen, PanelType::CashPayment, monitor, "TillCash", Theme::kGreen);
  screen.cashReceivedText = AddFigure(cash, "TillReceived", kLine);
  screen.cashTotalText = AddFigure(cash, "TillTotal", kLine);
  Kit::Plate(cash, kWhite.WithAlpha(0.3f), 0).Height(3);
  screen.cashChangeToGiveText = AddFigure(cash, "TillChange");
  screen.givenCashChangeText = AddFigure(cash, "TillGiving");

  auto card = AddPage(screen, PanelType::CardPayment, monitor, "TillCard", Theme::kBlue);
  Kit::Label(card, "TillTypeAmount", kLine.Colored(kWhite.WithAlpha(0.8f))).Height(80);
  screen.cardPaymentTotalText = Kit::PlainLabel(card, "", kFigure.Sized(92).Colored(kGlow)).Height(116);

  // Hangs on the counter, not on the monitor, so switching the till's pages leaves it alone.
  Object* terminal = AddDisplay(counter, "TerminalDisplay", kTerminal, kTerminalAngles, kTerminalDisplaySize);
  screen.counterPOSDisplayText = Kit::PlainLabel(terminal, "$ 0", Theme::kHeading).Fill({4, 0});
  return screen;
}

}  // namespace Tillory::Quornfield

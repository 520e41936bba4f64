/*
 * Lays out the till: a keypad and a cash tray that share the bottom right corner, a button to
 * leave and a prompt bubble. Each key or piece of money passes its type to CheckoutPanel, which
 * decides what it means, and stores a guide ring in one of the panel's arrays at the index of that
 * type. The panel therefore has to exist before the drawers are built, and its arrays need a slot
 * for every type, as at() throws beyond the end.
 */
#include <fmt/core.h>

#include "customers/checkout_maths.h"
#include "customers/checkout_panel.h"
#include "customers/prompt_bubble.h"
#include "engine/tween/tween.h"
#include "world/customers/checkout_screens.h"
#include "world/customers/props.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr Color kCasing = Color::Hex(0x39415A);
constexpr Color kWell = Color::Hex(0x232940);
constexpr Color kDisplayGlass = Color::Hex(0xCFF2DC);
constexpr Color kGuide = Color::Hex(0xFFE14D);
constexpr float kKeyGap = 10;
// The keypad and the tray rest in the same place and share many shortcut keys, so they are made to
// be out one at a time.
constexpr Vec2 kDrawerPlace{-Theme::kSafeMargins.right, Theme::kAboveBanner.bottom};

// Relies on the digit keys following one another in Key, so that 7 is Digit0 + 7.
Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

// A ring round a button, which throbs while the guide points at it.
Image* AddGuide(Object* button) {
  // The plate itself is see-through, so only the border shows, and the inset of -6 sets it outside
  // the button's edge.
  auto ring = Kit::Plate(button, kGuide.WithAlpha(0), 22).Named("Guide").Fill(-6);
  ring->SetBorder(kGuide, 6);
  // Runs without end from the moment it is made: 0.4 s up to 1.07 and 0.4 s back, so one throb
  // takes 0.8 s.
  Tween::Scale(ring, 1.07f, 0.4f).WithEase(Ease::InOutSine).WithCycles(Tween::kForever, CycleMode::Yoyo);
  return ring;
}

Node<Image> AddCasing(Object* screen, std::string name, float width) {
  auto casing = Kit::Card(screen, std::move(name)).At(Anchor::kBottomRight, kDrawerPlace).Width(width);
  casing->SetColor(kCasing);
  casing->SetLip(8);
  return casing.AsColumn(kKeyGap, {16, 16, 16, 22});
}

void AddPosKey(CheckoutPanel* panel, Object* row, PosKeyType type, Kit::ButtonOptions options,
               std::string_view face = {}) {
  options.silent = true;
  auto key = Kit::TextButton(row, fmt::format("Pos{}", EnumName(type)), options).Width(1).Grow();
  // Digits and the point are set as plain text with no term to look up. Keys with an icon leave
  // the face empty.
  key->label->SetText(face);
  key->label->SetFontSize(32);
  // Most keys say themselves which to press; a cross and a tick do not.
  const bool saysItself = type != PosKeyType::Clear && type != PosKeyType::Enter;
  if (Object* cap = key.Owner()->FindChild("KeyCap"); cap && saysItself) cap->Destroy();
  key->onClick.Add(panel, [panel, type] { panel->PosKeyPressed(type); });
  panel->enumWisePosGuideImages.at(static_cast<size_t>(type)) = AddGuide(key);
}

void AddKeypad(CheckoutPanel* panel, Object* screen) {
  auto terminal = AddCasing(screen, "Keypad", 330);
  panel->posRt = terminal;
  auto display = Kit::Plate(terminal, kDisplayGlass, 12).Height(72).AsRow(Theme::kGap, {16, 0});
  Kit::PlainLabel(display, "$", Theme::kTitle.Colored(Theme::kTeal));
  panel->displayedNumText = Kit::PlainLabel(display, "0", Theme::kDisplay).Align(Anchor::kRight).Size(1, 68).Grow();

  const auto addDigit = [&](Object* row, int digit) {
    // The cast needs the values 0 to 9 of PosKeyType to be the digits in order.
    AddPosKey(panel, row, static_cast<PosKeyType>(digit), {.style = Theme::kLightButton, .key = DigitKey(digit)},
              std::to_string(digit));
  };
  // The first digit of each row, which puts 1 2 3 at the top, as on a phone and not as on a
  // calculator.
  for (int first : {1, 4, 7}) {
    auto row = Kit::Row(terminal, kKeyGap);
    for (int digit = first; digit < first + 3; ++digit) addDigit(row, digit);
  }
  auto row = Kit::Row(terminal, kKeyGap);
  AddPosKey(panel, row, PosKeyType::Point, {.style = Theme::kLightButton, .key = Key::Period}, ".");
  addDigit(row, 0);
  AddPosKey(panel, row, PosKeyType::BackSpace,
            {.icon = "icon/backspace", .style = Theme::kEnergyButton, .key = Key::Backspace});
  auto last = Kit::Row(terminal, kKeyGap);
  AddPosKey(panel, last, PosKeyType::Clear, {.icon = "icon-bold/x", .style = Theme::kRefuseButton, .key = Key::Delete});
  AddPosKey(panel, last, PosKeyType::Enter, {.icon = "icon-bold/check", .key = Key::Enter});
}

// Shared by the money and the three command buttons, so each gets its name, its tap and its guide
// ring in the same way.
void WireTrayButton(CheckoutPanel* panel, Node<Button> button, CurrencyPanelButtonType type) {
  button.Named(fmt::format("Tray{}", EnumName(type)));
  button->onClick.Add(panel, [panel, type] { panel->CashPanelTapped(type); });
  panel->enumWiseCashTrayGuideImages.at(static_cast<size_t>(type)) = AddGuide(button);
}

// One compartment of the tray.
void AddMoney(CheckoutPanel* panel, Object* row, CurrencyPanelButtonType type, Key key) {
  const bool coin = IsCoin(type);
  auto well = Kit::Plate(row, kWell, 14).Size(1, coin ? 84 : 156).Grow();
  auto money = Kit::Icon(well, MoneyPicture(type), coin ? 74 : 142).At(Anchor::kCenter);
  // Notes stand on end, which is why their wells are 156 high and those of coins only 84.
  if (!coin) money.Owner()->SetLocalEuler({0, 0, 90});
  // Whole cents give exact labels: a five cent coin reads 5¢, and a five dollar note, at 500
  // cents, reads $5.
  const int cents = ToCents(CashValue(type));
  Kit::PlainLabel(well, coin ? fmt::format("{}¢", cents) : fmt::format("${}", cents / 100),
                  Theme::kHeading.Colored(MoneyColor(type).Darker(0.62f)))
      .Fill();

  // The whole well is the button, so a tap beside the picture counts too, though only the picture
  // pops.
  const Node button(well.Owner()->Add<Button>());
  button->SetShortcutKey(key);
  button->onClick.Add(panel, [picture = money.Owner()] { CheckoutPanel::PopDown(picture); });
  Kit::KeyCap(well, key).At(Anchor::kTopRight, {4, 6});
  WireTrayButton(panel, button, type);
}

void AddTray(CheckoutPanel* panel, Object* screen) {
  using enum CurrencyPanelButtonType;
  auto tray = AddCasing(screen, "CashTray", 490);
  panel->cashPanelRt = tray;
  // The number keys run along the notes and then along the coins.
  int number = 0;
  for (const auto& pieces :
       {std::array{Dollar1, Dollar5, Dollar10, Dollar20, Dollar50}, std::array{Cent1, Cent5, Cent10, Cent25, Cent50}}) {
    auto row = Kit::Row(tray, 8);
    // Notes take the keys 1 to 5 and coins 6 to 9 and then 0, as the tenth piece gives 10 % 10 =
    // 0.
    for (CurrencyPanelButtonType piece : pieces) AddMoney(panel, row, piece, DigitKey(++number % 10));
  }

  auto row = Kit::Row(tray, kKeyGap);
  const auto add = [&](CurrencyPanelButtonType type, Kit::ButtonOptions options, float share) {
    options.silent = true;
    WireTrayButton(panel, Kit::TextButton(row, "", options).Width(1).Grow(share), type);
  };
  add(Clear, {.icon = "icon-bold/x", .style = Theme::kRefuseButton, .key = Key::Delete}, 1);
  add(Undo, {.icon = "icon-bold/arrow-u-up-left", .style = Theme::kEnergyButton, .key = Key::Backspace}, 1);
  // With 2.8 shares out of 4.8 this gets more than half of the row, which leaves room for its text
  // beside the icon.
  add(Enter, {.term = "TrayGive", .icon = "icon-bold/check", .key = Key::Enter}, 2.8f);
}
}  // namespace

PromptBubble* AddPromptBubble(Object* screen, float heightAboveMiddle) {
  auto plate = Kit::Plate(screen, Theme::kRed, 28).Named("Prompt").At(Anchor::kCenter, {0, heightAboveMiddle});
  plate.AsRow(0, {28, 12})->SetShadow(Theme::kShadow, 8);
  auto* bubble = plate.Owner()->Add<PromptBubble>();
  // Starts empty, and the plate has no size of its own, so the bubble follows the text that is put
  // in later.
  bubble->promptText = Kit::Label(plate, "", Theme::kHeading.Colored(kWhite)).MaxSize(620, 0);
  return bubble;
}

void BuildCheckoutPanel() {
  auto screen = Kit::Screen("CheckoutScreen", ScreenOrder::kCheckout);
  auto* panel = screen.Owner()->Add<CheckoutPanel>();
  // Invisible, and made before the drawers and the leave button so that it lies beneath them and
  // not over them.
  panel->rayCastBlockImage = Kit::Backdrop(screen, "CheckoutBlocker", kClear);
  // Measured like the places of the drawers, from the bottom right corner. The leave button at
  // -32, 24 is inside the screen, so a y far below nought or an x far above it leads out of view.
  panel->outOfScreenBottomY = -520;
  panel->outOfScreenRightX = 320;
  AddKeypad(panel, screen);
  AddTray(panel, screen);

  auto leave = Kit::TextButton(screen, "LeaveCounter",
                               {.term = "LeaveCounter",
                                .icon = "icon-bold/sign-out",
                                .style = Theme::kLightButton,
                                .key = Key::X,
                                .height = 72});
  panel->leaveButtonRt = leave.At(Anchor::kBottomRight, {-32, 24});
  leave->onClick.Add(panel, &CheckoutPanel::LeaveCheckout);
  panel->prompt = AddPromptBubble(screen, 150);
}

}  // namespace Tillory::Quornfield

// What stays on screen during play.
#include "engine/tween/ease.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "world/hub/hub_screens.h"
#include "world/hub/loop_animation.h"
#include "world/hub/pointing_hand.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kPillHeight = 52;
// Shared by the level, the clock and the wallet, so that they line up although the wallet is on
// another screen. Heights grow upwards, so -6 is 6 below the top of the safe area.
constexpr float kTopInset = -6;
constexpr char kAdditionState[] = "AdditionState";

Node<Image> AddCapsule(Object* parent, std::string name) {
  auto capsule = Kit::Plate(parent, Theme::kCream, kPillHeight).Named(std::move(name)).Height(kPillHeight);
  capsule->SetShadow(Theme::kShadow, 10);
  return capsule;
}

void BuildLevelBar(HUDPanelManager* hud, Object* area) {
  // The icon ends at 4 + 48 = 52, so the label and the bar both start at 58 and are both 156 wide.
  // Change these numbers together.
  auto capsule = AddCapsule(area, "Level").Width(236).At(Anchor::kTopLeft, {0, kTopInset});
  Kit::Icon(capsule, Theme::kXpIcon, 48).At(Anchor::kLeft, {4, 1});
  hud->levelParamLocal = Kit::Label(capsule, "HudLevel", Theme::kHeading.Sized(19))
                             .Align(Anchor::kLeft)
                             .Size(156, 24)
                             .At(Anchor::kTopLeft, {58, -4});
  // A first value for the wording's parameter, so that it reads properly before the real level
  // arrives.
  hud->levelParamLocal->SetParameter("VALUE", 1);
  auto bar = Kit::Bar(capsule, Theme::kBlue, 13);
  bar.track.Size(156, 13).At(Anchor::kBottomLeft, {58, 9});
  bar.fill->SetFillAmount(0);
  hud->levelFill = bar.fill;
}

void BuildClock(UIManager* hub, Object* area) {
  // The level capsule is 236 wide, so starting at 248 leaves a gap of 12. A change to that width
  // has to be carried over here.
  auto capsule = AddCapsule(area, "Clock").Width(252).At(Anchor::kTopLeft, {248, kTopInset}).AsRow(8, {8, 0, 18, 0});
  hub->clock.sunIcon = Kit::Icon(capsule, "emoji/2600-fe0f", 38);
  // The sun and the moon stand for each other in the row: one shows while the other is hidden.
  hub->clock.moonIcon = Kit::Icon(capsule, "emoji/1f319", 38).Hidden();
  hub->clock.dayText = Kit::Label(capsule, "HudDay", Theme::kHeading.Sized(19).Colored(Theme::kSoftInk)).Size(74, 30);
  hub->clock.dayText->SetParameter("VALUE", 1);
  hub->clock.timeText = Kit::PlainLabel(capsule, "", Theme::kHeading.Sized(22)).Size(106, 30).Align(Anchor::kRight);
}

void BuildEndDayButton(UIManager* hub, Object* area) {
  auto button = Kit::TextButton(
      area, "EndDay", {.term = "EndDay", .icon = "icon/moon-stars", .style = Theme::kInfoButton, .key = Key::N});
  button->onClick.Add(hub, &UIManager::EndTheDay);
  hub->clock.dayEndBtn = button.At(Anchor::kTopRight, {-100, -98}).Hidden();
  // The same button as dayEndBtn, kept a second time for its alpha.
  hub->clock.dayEndBtnCanvasGroup = button;
}

// A change pops up under its counter; a gain then floats into the counter and a loss drops away from it.
AnimatorState IndicatorState(std::string name, float drift) {
  // Over 1.8 seconds the label pops up in the first 0.27, holds, and from 1.44 on shrinks while it
  // drifts. At phase 0.9, for example, `leaving` is 0.5, so the label is at half size and has
  // moved half of `drift`. It ends at scale 0, so nothing stays on screen although the state
  // doesn't loop.
  AnimatorState state{.name = std::move(name), .seconds = 1.8f, .loop = false};
  state.clip = [drift](const Animator&, float phase, std::span<JointPose> pose) {
    const float leaving = InverseLerp(0.8f, 1, phase);
    pose[0].scale = Vec3(Eased(Ease::OutBack, InverseLerp(0, 0.15f, phase)) * (1 - leaving));
    // Added to the height it is given, not set, so that the label keeps its place under the
    // counter.
    pose[0].position.y += drift * leaving;
  };
  return state;
}

Text* AddIndicator(Object* counter) {
  constexpr float kDrift = 30;
  auto label = Kit::PlainLabel(counter, "", Theme::kOverWorld.Sized(28)).Size(200, 34).Hidden();
  label.At(Anchor::kBottom, {0, -36});
  // Makes a condition that holds while the animator's integer equals `state`: 1 starts the gain,
  // -1 the loss, and 0 leaves the label at rest. Code that sets the integer must use the same name
  // and values.
  const auto is = [](int state) { return [state](const Animator& a) { return a.Int(kAdditionState) == state; }; };
  AddAnimator(
      label, {label},
      {.states = {{.name = "Rest", .loop = false}, IndicatorState("Gain", kDrift), IndicatorState("Loss", -kDrift)},
       .transitions = {{.from = "Rest", .to = "Gain", .when = is(1), .fadeSeconds = 0},
                       {.from = "Rest", .to = "Loss", .when = is(-1), .fadeSeconds = 0}}});
  return label;
}

void BuildWallet(HUDPanelManager* hud, Object* area) {
  // The shift by a touch size and 20 more keeps the corner free for the settings button, which is
  // on the action panel's screen.
  auto row = Kit::Row(area).At(Anchor::kTopRight, {-Theme::kTouchSize - 20, kTopInset});
  const auto cash = Kit::Pill(row, Theme::kCashIcon, "", Theme::kCream, kPillHeight);
  const auto energy = Kit::Pill(row, Theme::kEnergyIcon, "", Theme::kCream, kPillHeight);
  for (const Kit::PillParts& pill : {cash, energy}) pill.root->SetShadow(Theme::kShadow, 10);
  hud->cashCountText = cash.label;
  hud->energyCountText = energy.label;
  hud->cashAddDeductIndicationText = AddIndicator(cash.root.Named("Cash"));
  hud->energyAddDeductIndicationText = AddIndicator(energy.root.Named("Energy"));
}

void BuildBoxInfo(BoxInfoWidgets& info, Object* screen) {
  constexpr Vec2 kBesideCrosshair{270, 20};
  auto card = Kit::Plate(screen, Theme::kCream).Named("BoxInfo").AsRow(10, {10, 8, 18, 8});
  card.At(Anchor::kCenter, kBesideCrosshair)->SetShadow(Theme::kShadow, 10);
  info.infoPanel = card;
  info.infoImage = Kit::Icon(card, "", 60);
  auto lines = Kit::Column(card, 0).Width(160);
  info.infoName = Kit::PlainLabel(lines, "", Theme::kHeading.Sized(22)).Align(Anchor::kLeft).Height(30);
  info.infoCount = Kit::Label(lines, "BoxCount", Theme::kCaption).Align(Anchor::kLeft).Height(24);
  info.infoCount->SetParameter("VALUE", 0);
  // A child of the screen, not of the card, so it is placed and scaled separately from it.
  info.boxItemText = Kit::PlainLabel(screen, "", Theme::kOverWorld).At(Anchor::kCenter, {0, 48});
  // The card and the item text are put away by scale 0, not by being inactive, so whoever shows
  // them has to scale them up.
  info.infoPanel->SetLocalScale(0);
  info.boxItemText->Owner()->SetLocalScale(0);
}

Object* AddToastLook(Object* toast, Color face, std::string_view icon, Color iconTint) {
  auto look = Kit::Plate(toast, face, 26).Fill();
  // The icon ends at 13 + 30 = 43, inside the left padding of 52 that BuildToast gives the row, so
  // the text never runs under it.
  Kit::Icon(look, icon, 30, iconTint).At(Anchor::kLeft, {13, 0});
  return look;
}

constexpr Vec2 kToastAboveBanner{0, Theme::kAboveBanner.bottom + 4};
// A box in the hands fills the bottom of the view, so a hint then stands over it, under the crosshair.
constexpr Vec2 kToastOverTheBox{0, -110};

// Moves the toast between its two places as a box is picked up or put down.
class ToastSeat : public Component {
 public:
  Ref<RectTransform> toast;

 private:
  void LateUpdate() override {
    const InteractionSystem& hands = *InteractionSystem::Instance();
    // The price panel is looked at only while a box is held, so it need not exist before then.
    // While it is open, the toast goes back to the bottom.
    const bool overBox = hands.isBoxInHold && !UIManager::Instance()->price.panel->ActiveSelf();
    // The exchange stores the new state and yields the old one, so Place runs only on a change.
    // `placed` lets the first frame through: with no box, false equals false, yet the toast still
    // gets its place once.
    if (std::exchange(raised, overBox) == overBox && placed) return;
    placed = true;
    toast->Place(overBox ? Anchor::kCenter : Anchor::kBottom, overBox ? kToastOverTheBox : kToastAboveBanner);
  }

  bool raised = false;
  bool placed = false;
};

void BuildToast(ToastWidgets& toast, Object* screen) {
  auto panel = Kit::Row(screen, 0, {52, 11, 24, 11}).Named("Toast").At(Anchor::kBottom, kToastAboveBanner);
  toast.panel = panel;
  // Both looks fill the same row and neither is hidden here; the code that shows a hint picks one
  // of them.
  toast.positiveLook = AddToastLook(panel, Theme::kGlass.WithAlpha(0.78f), "icon/lightbulb", Theme::kAmber);
  toast.negativeLook = AddToastLook(panel, Color::Hex(0xFFF1EE), "icon/warning-circle", Theme::kRed);
  toast.negativeLook->Get<Image>()->SetBorder(Theme::kRed, 3);
  // Every hint in one size: a long one takes a second line rather than smaller letters.
  toast.text = Kit::PlainLabel(panel, "", Theme::kHeading.Sized(22)).MaxSize(560, 0);
  toast.text->SetMinScale(1);
  toast.panel->SetLocalScale(0);
  // Sits on the screen and not on the toast, so it keeps running whatever is done to the toast
  // itself.
  screen->Add<ToastSeat>()->toast = panel.Transform();
}
}  // namespace

// hub->hudPanelManager must be set before this call, since the level bar and the wallet store
// their widgets in it.
void BuildHud(UIManager* hub) {
  auto screen = Kit::Screen("HudScreen", ScreenOrder::kHud, hub->Owner());
  auto area = Kit::SafeArea(screen);
  BuildLevelBar(hub->hudPanelManager, area);
  BuildClock(hub, area);
  BuildEndDayButton(hub, area);
  BuildBoxInfo(hub->boxInfo, screen);
  // The wallet and the toast get screens with orders of their own, so that each can be stacked
  // apart from the rest of the HUD.
  BuildWallet(hub->hudPanelManager, Kit::SafeArea(Kit::Screen("WalletScreen", ScreenOrder::kWallet, hub->Owner())));
  BuildToast(hub->toast, Kit::Screen("ToastScreen", ScreenOrder::kToast, hub->Owner()));

  auto hands = Kit::Screen("CheckoutHandsScreen", ScreenOrder::kCheckout + 5, hub->Owner());
  hub->mainCanvas = hands;
  hub->itemPickHand = AddTappingHand(hands);
  hub->cashPickHand = AddTappingHand(hands);
  // A hand's origin is its fingertip, and an item's is its underside.
  InteractionSystem::Instance()->itemOffset = {0, 8};
}

}  // namespace Tillory::Quornfield

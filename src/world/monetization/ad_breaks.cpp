/*
 * Builds the screen for ad breaks and hands its parts to the components that run them.
 * BuildAdBreaks fills in an AdsCaller with two prompts, a black circle and a break panel, and the
 * panel has its own SimpleAdBreak and circle. The circles and the beating clock move through one
 * small helper, which makes an animator from a scale curve. The prompts, circles and panel start
 * hidden.
 */
#include "world/monetization/ad_breaks.h"

#include "engine/anim/animator.h"
#include "monetization/ads_break.h"
#include "monetization/ads_caller.h"
#include "monetization/ads_manager.h"
#include "monetization/simple_ad_break.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

// Covers the corners of the widest screen.
constexpr float kCircleDiameter = 2400;
constexpr float kCircleSeconds = 0.6f;
// Between the assistant's bubble and the crosshair, where there is no control.
constexpr Vec2 kPromptOffset{0, -228};

// An animator that does nothing but scale its own object, by a curve over the clip's phase.
Animator* AddScaleAnimator(Object* object, float seconds, bool loop, float (*scaleAt)(float),
                           std::string trigger = {}) {
  // The curve is a plain function pointer, so a lambda passed for it can't capture anything. The
  // object is the only joint, which is why the clip writes just the front of the pose.
  AnimatorController controller;
  controller.states = {{.name = "Scale",
                        .seconds = seconds,
                        .loop = loop,
                        .clip = [scaleAt](const Animator&, float phase, std::span<JointPose> pose) {
                          pose.front().scale = Vec3(scaleAt(phase));
                        }}};
  // Without a trigger there is no transition, and the one state simply plays, as the clock does.
  // With one, firing it starts the clip with no fade.
  if (!trigger.empty()) controller.transitions = {{.to = "Scale", .trigger = std::move(trigger), .fadeSeconds = 0}};

  Animator* animator = object->Add<Animator>();
  animator->SetJoints({object});
  animator->SetController(std::make_shared<const AnimatorController>(std::move(controller)));
  return animator;
}

Animator* AddBlackCircle(Object* parent) {
  Object* circle = Kit::Circle(parent, kBlack, kCircleDiameter).Named("BlackCircle").Hidden();
  // Squaring makes the circle start slowly and then rush outwards: halfway, after 0.3 s, it is at
  // a quarter of its size, 600 across.
  return AddScaleAnimator(circle, kCircleSeconds, false, [](float phase) { return phase * phase; }, "adPromptTrigger");
}

void AddRewardPill(Object* parent, float height) {
  // The amount is read from the constant, so the text follows when the reward changes.
  Kit::Pill(parent, Theme::kEnergyIcon, fmt::format("+{}", AdsManager::kInterstitialEnergy), Theme::kPaper, height);
}

// A disc that beats once a second, with the seconds left on it.
void AddBeatingClock(Object* prompt, AdsCaller* caller) {
  const Node disc = Kit::Circle(prompt, Theme::kViolet, 44).Hidden();
  // Moves the disc to the start of the row, ahead of the text and the pill that are already there.
  disc.Owner()->SetSiblingIndex(0);
  auto* clock = disc.Owner()->Add<AdsBreak>();
  clock->_TimeTxt = Kit::PlainLabel(disc, {}, Theme::kHeading.Colored(kWhite));
  // Jumps to 1.2 at the start of each second, is back to 1 after a third of it, and rests until
  // the next beat.
  clock->_Animator =
      AddScaleAnimator(disc, 1, true, [](float phase) { return 1 + 0.2f * (1 - SmoothStep(phase * 3)); });
  // Shows the disc, which starts hidden. Switching it off first lets one still on from an earlier
  // countdown begin afresh.
  caller->onCountDownStarted.Add(clock, [clock] {
    clock->Owner()->SetActive(false);
    clock->Owner()->SetActive(true);
  });
}

Node<Text> AddPrompt(Object* screen, std::string name) {
  const Node plate = Kit::Plate(screen, Theme::kInk.WithAlpha(0.92f), 30)
                         .Named(std::move(name))
                         .Height(60)
                         .AsRow(Theme::kGap, {20, 0})
                         .At(Anchor::kTop, kPromptOffset)
                         .Hidden();
  // Starts at nothing, so being made active is not enough to show the prompt: its scale must be
  // raised too.
  plate.Owner()->SetLocalScale(0.0f);
  // Gives back the label, not the plate. The caller reaches the plate as the label's parent, so
  // the label must stay its direct child.
  return Kit::Label(plate, "AdBreakCountDown", Theme::kHeading.Colored(kWhite));
}

Object* AddAdBreakPanel(Object* screen) {
  const Node panel = Kit::Backdrop(screen, "AdBreakPanel").Hidden();
  const Node card = Kit::Card(panel).Width(480).AsColumn(Theme::kGap, 32);
  Kit::Icon(Kit::Row(card), "emoji/2615", 128);
  Kit::Label(card, "AdBreakTitle", Theme::kTitle);
  Kit::Label(card, "AdBreakReward");
  AddRewardPill(Kit::Row(card), 56);
  // With no interstitial to play the panel stays open until the player closes it.
  Kit::IconButton(card.Owner(), "AdBreakClose", "icon-bold/x", Theme::kQuietButton, Key::Escape, 56)
      .At(Anchor::kTopRight, {-16, -16})
      ->onClick.Add(panel.Owner(), [panel = Ref(panel.Owner())] { panel->SetActive(false); });
  // A circle of its own inside the panel, apart from the one that AdsCaller uses.
  panel.Owner()->Add<SimpleAdBreak>()->blackCircleAnimator = AddBlackCircle(panel);
  return panel;
}

}  // namespace

void BuildAdBreaks() {
  // One step above the toasts, so they don't cover a prompt or the circle.
  const Node screen = Kit::Screen("AdBreaks", ScreenOrder::kToast + 1);
  auto* caller = screen.Owner()->Add<AdsCaller>();
  caller->promptText = AddPrompt(screen, "AdPrompt");
  caller->promptRt = caller->promptText->Owner()->Parent();
  caller->promptDoubleRewardText = AddPrompt(screen, "AdRewardPrompt");
  caller->promptDoubleRewardRt = caller->promptDoubleRewardText->Owner()->Parent();
  // The pill goes in after the text, and the clock then puts itself in front: the row reads clock,
  // text, reward.
  AddRewardPill(caller->promptDoubleRewardRt, 44);
  AddBeatingClock(caller->promptDoubleRewardRt, caller);
  caller->blackCircleAnimator = AddBlackCircle(screen);
  caller->adBreakPanel = AddAdBreakPanel(screen);
}

}  // namespace Tillory::Quornfield

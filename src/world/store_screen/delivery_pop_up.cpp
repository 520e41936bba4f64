// The card under the level bar that counts a delivery down.
#include "customers/cash_counter_manager.h"
#include "engine/anim/animator.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "hub/alert_system.h"
#include "store/next_delivery_pop_up.h"
#include "world/hub/loop_animation.h"
#include "world/hub/pointing_hand.h"
#include "world/monetization/rewarded_button.h"
#include "world/store_screen/pages.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kWidth = 236;
constexpr float kSlideSeconds = 0.35f;
// Under Vurir's corner, which is under the level bar.
constexpr float kTop = -212;
constexpr float kUnderTheBar = -86;

// At a counter the till, its keypad and its screen fill the left of the view, and Vurir may take that corner; the
// right under the wallet shows only the far wall, so there the card moves.
class DeliveryCardSeat : public Component {
 public:
  // The seat moves this area and not the card, because the slide animation already drives the
  // card's own position.
  Ref<RectTransform> area;
  Ref<RectTransform> card;

 private:
  void LateUpdate() override {
    // Without an active counter the shift stays zero, which brings the card back to the left. With
    // an area 1000 wide it becomes {764, 126}: the card's right edge meets the area's, and its top
    // goes from -212 to -86.
    Vec2 shift{};
    if (CashCounterManager::Instance()->AnyCounterActivatedByUser()) {
      shift = {area->Size().x - card->Size().x, kUnderTheBar - kTop};
    }
    // The position is written only when it is off by more than half a unit, so a card at rest is
    // not laid out again each frame.
    if (glm::distance(area->AnchoredPosition(), shift) > 0.5f) area->SetAnchoredPosition(shift);
  }
};

// The state runs a shown amount from one end to the other, 0 being away and 1 in place. Equal ends
// hold the card still.
AnimatorState Slide(std::string name, float from, float to) {
  AnimatorState state{.name = std::move(name), .seconds = kSlideSeconds, .loop = false};
  state.clip = [from, to](const Animator&, float phase, std::span<JointPose> pose) {
    const float shown = glm::mix(from, to, phase);
    // At 0 the card is 1.3 widths, or 306.8, to the left; at 1 it is in place. OutBack overshoots
    // on the way, so the card runs a little past its place and settles back.
    pose[0].position.x -= (1 - Eased(Ease::OutBack, shown)) * 1.3f * kWidth;
    // The offset alone would leave the card in view when the seat stands at the right, so a card
    // that is away also shrinks to nothing.
    pose[0].scale = Vec3(shown > 0 ? 1 : 0);
  };
  return state;
}

// Out can be entered only from In, so a card that has not been shown does not slide out while
// isPopIn is false. No blending is needed, as Out begins where In ends.
Animator* AddSlide(Object* card) {
  const auto poppedIn = [](bool wanted) { return [wanted](const Animator& a) { return a.Bool("isPopIn") == wanted; }; };
  return AddAnimator(card, {card},
                     {.states = {Slide("Away", 0, 0), Slide("In", 0, 1), Slide("Out", 1, 0)},
                      .transitions = {{.to = "In", .when = poppedIn(true), .fadeSeconds = 0},
                                      {.from = "In", .to = "Out", .when = poppedIn(false), .fadeSeconds = 0}}});
}

}  // namespace

void BuildDeliveryPopUp(Object* parent) {
  const Node screen = Kit::Screen("DeliveryScreen", ScreenOrder::kHud, parent);
  auto* popUp = screen.Owner()->Add<NextDeliveryPopUp>();
  const Node area = Kit::Group(Kit::SafeArea(screen), "DeliverySeat").Fill();
  const Node card = Kit::Card(area, "NextDelivery").Width(kWidth).AsColumn(8, 12);
  // The card gets its resting place before the animator is added, since the clip offsets the
  // position it is given.
  popUp->Anim = AddSlide(card.At(Anchor::kTopLeft, {0, kTop}));
  auto* seat = screen.Owner()->Add<DeliveryCardSeat>();
  seat->area = area.Transform();
  seat->card = card.Transform();

  const Node top = Kit::Row(card, 10);
  Kit::Icon(top, "emoji/1f69a", 54);
  const Node words = Kit::Column(top, -4).Grow();
  StoreParts::Caption(words, "NextDelivery")->SetWraps(false);
  popUp->nextDelivryTimeTxt = Kit::PlainLabel(words, {}, Theme::kTitle).Align(Anchor::kLeft);
  const Kit::PillParts waiting = Kit::Pill(card, {}, {}, Theme::kBlue, 34);
  // Hangs 10 units over the card's corner, to the right and above.
  waiting.root.At(Anchor::kTopRight, {10, 10});
  popUp->deliveriesInQueueTxt = waiting.label;

  const Node buttons = Kit::Row(card, 8);
  const Node energy = Kit::TextButton(
      buttons, "SkipForEnergy", {.icon = "icon/lightning", .style = Theme::kEnergyButton, .key = Key::K, .height = 52});
  // The flag tells the two ways of skipping apart: false from the energy button, true from the ad
  // button.
  energy.Grow()->onClick.Add(popUp, [popUp] { popUp->SpendEnergyClicked(false); });
  popUp->speedupEnergyTxt = energy->label;
  popUp->TutorialHand = AddPointingHand(energy);
  const Node ad = RewardedButton(buttons, "SkipForAd", {}, Key::L).Height(52).Grow();
  ad->onClick.Add(popUp, [popUp] { popUp->SpendEnergyClicked(true); });
  Kit::Icon(ad, "icon/fast-forward", 24);
}

}  // namespace Tillory::Quornfield

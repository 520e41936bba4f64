// How customers stand, walk, wait, reach, pay and react.
#include "world/customers/clip_kit.h"
#include "world/customers/gait.h"
#include "world/customers/person_clips.h"

namespace Tillory::Quornfield {
namespace {
using Rig::kLeft;
using Rig::kRight;

constexpr Vec3 kFingersForward{-90, 0, 0};

// Dips twice in each pass of the phase, at 0.25 and 0.75, since abs folds the lower half of the
// wave up.
void Nod(Stance& stance, float phase) { stance.head.x += 13 * std::abs(Wave(phase)); }

// The left hand holds the basket or the bag level, and clear of the legs.
void Carry(Stance& stance, const Animator& animator) {
  const auto load = Variant<CustomerWalkType>(animator, "WalkType");
  // With nothing to carry, or with the basket set down, the left hand keeps the place that
  // Stepping gave it.
  if (load == CustomerWalkType::Simple || animator.Bool("BasketDown")) return;
  const float sway = StrideSwing(animator);
  stance.hands[kLeft] = {{-0.33f, 0.84f, 0.03f - 0.04f * sway}, Vec3(4 * sway, 0, 0)};
  stance.chest.z -= 1.5f;
}

// The head tips back by 10 against the chest's 11, so the gaze stays nearly level. Only without a
// load does the right hand get a place of its own, which rises and sinks with the hips.
void Stoop(Stance& stance, const Animator& animator) {
  stance.chest.x += 11;
  stance.head.x -= 10;
  if (Variant<CustomerWalkType>(animator, "WalkType") != CustomerWalkType::Simple) return;
  stance.Reach(kRight, {0.27f, 0.93f + stance.hipsShift.y, 0.26f + 0.08f * StrideSwing(animator)}, 1,
               Vec3(-10 * StrideSwing(animator), 0, 0));
}

void Stroll(Stance& stance, const Animator& animator, float phase) {
  // A blend value of 0, 0.5 or 1 gives style 0, 1 or 2; style 0 adds nothing here.
  const int style = Variant(animator, "WalkStyleType", 3);
  if (style == 1) stance.head.y += 35 * Wave(phase) * Swell(phase);
  if (style == 2) stance.head.z += 5 * StrideSwing(animator) * Swell(phase);
  // Women walk with a little more hip.
  stance.hips.z += (1 - animator.Float("GenderType")) * 2.5f * StrideSwing(animator);
}

void ReadPhone(Stance& stance, const Animator& animator, float phase) {
  Breathe(stance, animator, phase);
  stance.MoveHand(kRight, {0.09f, 1.1f, 0.24f}, Swell(phase, 0.12f), Vec3(-125, -15, 0));
  stance.head += Vec3(20, 8, 0) * Swell(phase, 0.15f);
}

void Ponder(Stance& stance, const Animator& animator, float phase) {
  Breathe(stance, animator, phase);
  stance.MoveHand(kRight, {0.08f, 1.24f + 0.008f * Wave(phase, 8), 0.22f}, Swell(phase, 0.12f), Vec3(-160, -20, 0));
  stance.head += Vec3(-8, -14, 7) * Swell(phase);
}

void TapFoot(Stance& stance, const Animator& animator, float phase) {
  Breathe(stance, animator, phase);
  stance.MoveHand(kRight, {0.21f, 0.97f, 0.03f}, Swell(phase, 0.12f));
  stance.hipsShift.x -= 0.03f * Swell(phase);
  stance.head.z += 6 * Swell(phase);
  // Five cycles folded by abs make ten taps, two a second in the 5-second clip, and Swell quiets
  // the first and last ones.
  const float tap = std::abs(Wave(phase, 5)) * Swell(phase);
  stance.feet[kRight].ankle += Vec3(0.03f, 0, 0.08f) * Swell(phase) + kUp * (0.02f * tap);
  stance.feet[kRight].pitch -= 18 * tap;
}

// Shared by the curves of PickFromShelf and the events in CustomerController, so that the item
// changes hands when the arm is in place. Change one here and both follow.
constexpr float kGrabPhase = 0.4f;
constexpr float kDropPhase = 0.85f;

void PickFromShelf(Stance& stance, const Animator& animator, float phase) {
  struct Reach {
    float height;
    float crouch;
    float lean;
  };
  // By ShelfPickType.
  constexpr std::array<Reach, 5> kReaches{
      {{0.45f, 0.3f, 38}, {0.8f, 0.08f, 28}, {1.15f, 0, 12}, {1.5f, 0, 4}, {0.72f, 0.02f, 48}}};
  // Needs a row for every value of ShelfPickType: Variant scales the parameter by the enum's
  // count, and at() throws past the last row.
  const Reach& reach = kReaches.at(static_cast<size_t>(Variant<ShelfPickType>(animator, "PickType")));
  // Full from 0.35 to 0.5, so the hand is at the shelf when the grab event comes at 0.4; stow is
  // likewise full from 0.8 to 0.85, when the item drops. In the 1.5-second clip these events come
  // at 0.6 and 1.275 seconds.
  const float out = Ramp(phase, 0, kGrabPhase - 0.05f) * Ramp(phase, 0.75f, kGrabPhase + 0.1f);
  const float stow = Ramp(phase, 0.55f, kDropPhase - 0.05f) * Ramp(phase, 1, kDropPhase);
  stance.hipsShift += Vec3(0, -reach.crouch, -reach.lean * 0.002f) * out;
  stance.chest += Vec3(reach.lean, -12, 0) * out + Vec3(12, -28, 0) * stow;
  stance.head += Vec3(-reach.lean / 3, 10, 0) * out + Vec3(18, -20, 0) * stow;
  stance.Reach(kRight, {0.12f, reach.height, 0.58f}, out);
  stance.MoveHand(kRight, {-0.08f, 0.92f, 0.22f}, stow);
  // Lifts the left wrist by as much as the hips sink, and at the same pace.
  stance.hands[kLeft].wrist.y += reach.crouch * out;
}

// The hand is held out at full weight with no Swell, because the clip loops and the arm must not
// drop at each turn. Only whole waves move it, and these end where they start.
void HoldOutPayment(Stance& stance, const Animator& animator, float phase) {
  Breathe(stance, animator, phase);
  stance.chest += Vec3(6, -8, 0);
  stance.head += Vec3(-5, 8, 3);
  stance.Reach(kRight, {0.08f, 1.12f + 0.008f * Wave(phase), 0.44f}, 1, kFingersForward);
}

void CollectChange(Stance& stance, const Animator& animator, float phase) {
  const float out = Ramp(phase, 0, 0.22f) * Ramp(phase, 0.55f, 0.3f);
  stance.chest.x += 20 * out;
  stance.Reach(kRight, {0.08f, 0.98f, 0.52f}, out);
  // Gives the thanks a phase of their own over the rest of the clip: 0.4 becomes 0 and 0.7 becomes
  // 0.5. They begin while the arm is still drawing back, which ends at 0.55.
  const float thanks = InverseLerp(0.4f, 1, phase);
  if (Variant<CustomerReactionType>(animator, "ReactionType") == CustomerReactionType::Good)
    return Cheer(stance, thanks);
  Nod(stance, thanks);
}

void CustomerReacts(Stance& stance, const Animator& animator, float phase) {
  switch (Variant<CustomerReactionType>(animator, "ReactionType")) {
    case CustomerReactionType::Bad:
      return ShakeHead(stance, phase);
    case CustomerReactionType::Normal:
      stance.MoveHand(kRight, {0.33f + 0.04f * Wave(phase, 3), 1.36f, 0.2f}, Swell(phase, 0.3f));
      return Nod(stance, phase);
    case CustomerReactionType::Good:
      return Cheer(stance, phase);
  }
}

void AddWaiting(ControllerMaker& maker, bool hasPencil) {
  constexpr int kVariants = 3;
  constexpr float kSeconds = 5;
  const ClipEvent next{0.98f, "WaitingAnimSwitch", kVariants};
  const auto waitsLike = [](int variant) {
    return [variant, waiting = MainStateIs(CustomerAnimationType::Waiting)](const Animator& animator) {
      return waiting(animator) && Variant(animator, "WaitingType", kVariants) == variant;
    };
  };
  const char* prop = hasPencil ? "EnableCustomerProp" : "EnableCustomerSmartPhoneProp";
  maker.Loop("WaitLooking", kSeconds, LookAbout, waitsLike(0), {next});
  maker.Loop("WaitWithProp", kSeconds, hasPencil ? Ponder : ReadPhone, waitsLike(1),
             {{0.03f, prop, 1}, {0.96f, prop, 0}, next});
  maker.Loop("WaitTapping", kSeconds, TapFoot, waitsLike(2), {next});
}
}  // namespace

std::shared_ptr<const AnimatorController> CustomerController(CustomerSkinType look) {
  using enum CustomerAnimationType;
  const bool hasPencil = look == CustomerSkinType::Special_B;
  const auto elderly = [](Stance& stance, const Animator& animator) {
    Carry(stance, animator);
    Stoop(stance, animator);
  };
  // The plus turns the captureless lambda into a plain function pointer, which is what
  // ControllerMaker takes.
  ControllerMaker maker(look == CustomerSkinType::Special_E ? +elderly : Carry);

  // Walking may break off a wait before the event at 0.96 that hides the prop, so Walk hides it
  // again at its start.
  const ClipEvent putAway{0, hasPencil ? "EnableCustomerProp" : "EnableCustomerSmartPhoneProp", 0};
  maker.Loop("Idle", 3.5f, Breathe, MainStateIs(Idle));
  maker.Loop("Walk", 4, Stroll, MainStateIs(Walk), {putAway, {0.98f, "WalkAnimSwitch", 3}});
  AddWaiting(maker, hasPencil);
  maker.Loop("Pay", 2.5f, HoldOutPayment, MainStateIs(Pay));
  // As a loop, Pay waits for a one-off to end; this adds a second way in, from any state.
  maker.Jump("Pay_Trigger", "Pay");
  maker.OneOff("Pick", 1.5f, PickFromShelf, "PickBlend_Trigger",
               {{kGrabPhase, "PickItemInHand"}, {kDropPhase, "DropItemInBag"}});
  maker.OneOff("Reaction", 1.3f, CustomerReacts, "ReactionBlend_Trigger");
  maker.OneOff("CashCollect", 1.45f, CollectChange, "CashCollect_Trigger");
  return maker.Finish();
}

}  // namespace Tillory::Quornfield

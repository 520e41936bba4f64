/*
 * Poses people by arithmetic instead of recorded keyframes, and gathers the poses into animator
 * controllers. For each pose, Posed starts from Stepping, which follows the stride that Gait
 * writes to the Animator, then adds the controller's posture, then the clip, and applies the
 * result to the joints. Clips read the blend parameters to choose their variant and change the
 * Stance they are given. CustomerController and CashierController name the states, their
 * conditions and their events, and must call Finish last to join the states up.
 */
#include "world/customers/person_clips.h"

#include "customers/cashier_types.h"
#include "world/customers/gait.h"

namespace Tillory::Quornfield {
namespace {
using Rig::kLeft;
using Rig::kRight;
using Clip = std::function<void(Stance&, const Animator&, float phase)>;

constexpr Vec3 kFingersDown{};
constexpr Vec3 kFingersForward{-90, 0, 0};
constexpr float kFadeSeconds = 0.22f;

// Whole and half numbers of cycles come back to 0 at phase 1, so a loop has no jump at its seam.
float Wave(float phase, float cycles = 1) { return std::sin(2 * kPi * phase * cycles); }
// `from` may be the larger, and then the ramp falls as the phase grows: Ramp(phase, 1, 0.8) is 1
// up to 0.8, one half at 0.9 and 0 at the end.
float Ramp(float phase, float from, float to) { return SmoothStep(InverseLerp(from, to, phase)); }
// Rises from 0 at the start of a clip, and is back there by its end.
float Swell(float phase, float edge = 0.2f) { return Ramp(phase, 0, edge) * Ramp(phase, 1, 1 - edge); }

// Which of `count` variants a blend parameter asks for.
int Variant(const Animator& animator, std::string_view parameter, int count) {
  // The parameter runs from 0 to 1 in even steps. With three variants, 0, 0.5 and 1 give 0, 1 and
  // 2.
  return RoundToInt(animator.Float(parameter) * static_cast<float>(count - 1));
}
template <class E>
E Variant(const Animator& animator, std::string_view parameter) {
  // The index is cast straight to the enum, so its values must run from 0 without gaps.
  return static_cast<E>(Variant(animator, parameter, EnumCount<E>()));
}

template <class E>
std::function<bool(const Animator&)> MainStateIs(E type) {
  return [type](const Animator& animator) { return animator.Int("MainState") == static_cast<int>(type); };
}

// Clips that both share.

void Breathe(Stance& stance, const Animator& /*animator*/, float phase) {
  stance.chest.x += 1.2f * Wave(phase);
  stance.head.x -= 1.5f * Wave(phase);
  stance.hipsShift.y += 0.003f * Wave(phase);
}

void LookAbout(Stance& stance, const Animator& animator, float phase) {
  Breathe(stance, animator, phase);
  stance.head.y += 38 * Wave(phase) * Swell(phase);
  stance.chest.y += 8 * Wave(phase) * Swell(phase);
  stance.hipsShift.x += 0.02f * Wave(phase);
}

// The absolute value turns one wave into two nods, both downwards.
void Nod(Stance& stance, float phase) { stance.head.x += 13 * std::abs(Wave(phase)); }

void ShakeHead(Stance& stance, float phase) {
  stance.head += Vec3(8, 26 * Wave(phase, 2.5f), 0) * Swell(phase);
  stance.chest.x -= 5 * Swell(phase);
  for (Rig::Side side : Rig::kSides) {
    stance.MoveHand(side, {0.36f * Rig::Sign(side), 1.1f, 0.22f}, Swell(phase, 0.3f));
  }
}

// Two bounces in a clip: the hips sink by up to 0.05 as the hands drop to 1.45, and are level
// again when the hands reach 1.57.
void Cheer(Stance& stance, float phase) {
  const float bounce = std::abs(Wave(phase));
  stance.hipsShift.y -= 0.05f * (1 - bounce) * Swell(phase);
  stance.head.x -= 10 * Swell(phase);
  for (Rig::Side side : Rig::kSides) {
    stance.MoveHand(side, {0.36f * Rig::Sign(side), 1.45f + 0.12f * bounce, 0.2f}, Swell(phase, 0.3f));
  }
}

// Customers.

// The left hand holds the basket or the bag level, and clear of the legs.
void Carry(Stance& stance, const Animator& animator) {
  // This replaces the left hand's pose, and with it the arm swing from Stepping. It runs before
  // the clip, so a clip can still move that hand.
  const auto load = Variant<CustomerWalkType>(animator, "WalkType");
  if (load == CustomerWalkType::Simple || animator.Bool("BasketDown")) return;
  const float sway = StrideSwing(animator);
  stance.hands[kLeft] = {{-0.33f, 0.84f, 0.03f - 0.04f * sway}, Vec3(4 * sway, 0, 0)};
  stance.chest.z -= 1.5f;
}

void Stoop(Stance& stance, const Animator& animator) {
  stance.chest.x += 11;
  stance.head.x -= 10;
  // The right hand goes to the stick only when there is no load to carry.
  if (Variant<CustomerWalkType>(animator, "WalkType") != CustomerWalkType::Simple) return;
  stance.Reach(kRight, {0.27f, 0.93f + stance.hipsShift.y, 0.26f + 0.08f * StrideSwing(animator)}, 1,
               Vec3(-10 * StrideSwing(animator), 0, 0));
}

void Stroll(Stance& stance, const Animator& animator, float phase) {
  const int style = Variant(animator, "WalkStyleType", 3);
  if (style == 1) stance.head.y += 35 * Wave(phase) * Swell(phase);
  if (style == 2) stance.head.z += 5 * StrideSwing(animator) * Swell(phase);
  // Women walk with a little more hip.
  stance.hips.z += (1 - animator.Float("GenderType")) * 2.5f * StrideSwing(animator);
}

// The hand is up from 0.12 to 0.88 of the clip. AddWaiting shows the phone at 0.03 and hides it at
// 0.96, while the hand is still low.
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
  // Five waves make ten taps, which is two a second over the five seconds of the clip.
  const float tap = std::abs(Wave(phase, 5)) * Swell(phase);
  stance.feet[kRight].ankle += Vec3(0.03f, 0, 0.08f) * Swell(phase) + kUp * (0.02f * tap);
  stance.feet[kRight].pitch -= 18 * tap;
}

// The clip and its events share these two phases, so that the item changes place just when the
// hand is there. In a clip of 1.5 seconds they fall at 0.6 and 1.275 seconds.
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
  // A pick type beyond the table makes at() throw, so a new ShelfPickType needs a row of its own.
  const Reach& reach = kReaches.at(static_cast<size_t>(Variant<ShelfPickType>(animator, "PickType")));
  // The arm is fully out from 0.35 to 0.5, around the grab at 0.4, and back by 0.75.
  const float out = Ramp(phase, 0, kGrabPhase - 0.05f) * Ramp(phase, 0.75f, kGrabPhase + 0.1f);
  // Stowing begins at 0.55, while the arm is still coming back, so the two blend. It is complete
  // from 0.8 to 0.85, where the item drops, and has faded by the end.
  const float stow = Ramp(phase, 0.55f, kDropPhase - 0.05f) * Ramp(phase, 1, kDropPhase);
  stance.hipsShift += Vec3(0, -reach.crouch, -reach.lean * 0.002f) * out;
  stance.chest += Vec3(reach.lean, -12, 0) * out + Vec3(12, -28, 0) * stow;
  stance.head += Vec3(-reach.lean / 3, 10, 0) * out + Vec3(18, -20, 0) * stow;
  stance.Reach(kRight, {0.12f, reach.height, 0.58f}, out);
  stance.MoveHand(kRight, {-0.08f, 0.92f, 0.22f}, stow);
  stance.hands[kLeft].wrist.y += reach.crouch * out;
}

void HoldOutPayment(Stance& stance, const Animator& animator, float phase) {
  Breathe(stance, animator, phase);
  stance.chest += Vec3(6, -8, 0);
  stance.head += Vec3(-5, 8, 3);
  // The weight stays at 1 for the whole loop, so the payment never dips while the customer waits;
  // the fade between states brings the arm up and down.
  stance.Reach(kRight, {0.08f, 1.12f + 0.008f * Wave(phase), 0.44f}, 1, kFingersForward);
}

void CollectChange(Stance& stance, const Animator& animator, float phase) {
  const float out = Ramp(phase, 0, 0.22f) * Ramp(phase, 0.55f, 0.3f);
  stance.chest.x += 20 * out;
  stance.Reach(kRight, {0.08f, 0.98f, 0.52f}, out);
  // The thanks get a phase of their own: at 0.7 of the clip they are halfway. They begin at 0.4,
  // before the hand is fully back at 0.55.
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

// Cashiers.

void HoldCv(Stance& stance) { stance.hands[kLeft] = {{-0.17f, 1.05f, 0.23f}, kFingersDown}; }

void CashierIdles(Stance& stance, const Animator& animator, float phase) {
  const auto type = Variant<CashierIdleType>(animator, "IdleType");
  // JustBreathing never varies, whatever IdleVariation says. With variation on, CV_Holding waves
  // the right hand and Normal looks about.
  const bool restless = type != CashierIdleType::JustBreathing && animator.Bool("IdleVariation");
  if (type != CashierIdleType::Normal) HoldCv(stance);
  if (restless && type == CashierIdleType::CV_Holding) {
    stance.MoveHand(kRight, {0.37f + 0.06f * Wave(phase, 7), 1.52f, 0.14f}, Swell(phase));
  }
  (restless && type == CashierIdleType::Normal ? LookAbout : Breathe)(stance, animator, phase);
}

// The phase is not needed, since the legs already follow the real pace through Stepping.
void CashierWalks(Stance& stance, const Animator& animator, float /*phase*/) {
  const auto type = Variant<CashierWalkType>(animator, "WalkType");
  if (type == CashierWalkType::CV_Holding_Simple) HoldCv(stance);
  if (type != CashierWalkType::CV_Holding_Passive) return;
  stance.chest.x += 12;
  stance.head.x += 22;
  stance.hands[kLeft] = {{-0.25f, 0.82f, 0.12f}, Vec3(150, -70, 0)};
}

void Scan(Stance& stance, const Animator& /*animator*/, float phase) {
  const float sweep = Wave(phase);
  stance.chest += Vec3(12, 16 * sweep, 0);
  stance.head += Vec3(12, 8 * sweep, 0);
  stance.Reach(kRight, {0.2f + 0.16f * sweep, 1.03f + 0.03f * Wave(phase, 2), 0.42f}, 1);
  stance.Reach(kLeft, {-0.2f + 0.14f * sweep, 1.03f - 0.03f * Wave(phase, 2), 0.42f}, 1);
}

void CashierReacts(Stance& stance, const Animator& animator, float phase) {
  if (animator.Float("ReactionType") > 0) return Cheer(stance, phase);
  ShakeHead(stance, phase);
  // This has to come after ShakeHead, which raises both hands; here the left one is put back to
  // hold the CV.
  HoldCv(stance);
}

// Collects the states of one controller. `posture` underlies them all.
class ControllerMaker {
 public:
  explicit ControllerMaker(void (*basePosture)(Stance&, const Animator&)) : posture(basePosture) {}

  // Played for as long as `when` holds, unless a one-off is running.
  void Loop(std::string name, float seconds, Clip clip, std::function<bool(const Animator&)> when,
            std::vector<ClipEvent> events = {}) {
    // The name is copied here and moved on the next line, so the two must keep this order. The
    // entry waits for Finish, when all states are known.
    controller.states.push_back({name, seconds, true, Posed(std::move(clip)), std::move(events)});
    entries.push_back({.to = std::move(name), .when = std::move(when), .fadeSeconds = kFadeSeconds});
  }

  void OneOff(std::string name, float seconds, Clip clip, std::string trigger, std::vector<ClipEvent> events = {}) {
    controller.states.push_back({name, seconds, false, Posed(std::move(clip)), std::move(events)});
    Jump(std::move(trigger), std::move(name));
  }

  void Jump(std::string trigger, std::string to) {
    // `from` is left unset, as a trigger is not tied to the state it interrupts.
    controller.transitions.push_back({.to = std::move(to), .trigger = std::move(trigger), .fadeSeconds = kFadeSeconds});
  }

  // Joins each state to each loop but itself. The customers' nine states and six loops give 6 * 5
  // + 3 * 6 = 48 transitions, added behind the four jumps. The controller is moved out, so call
  // this once.
  std::shared_ptr<const AnimatorController> Finish() {
    for (const AnimatorState& state : controller.states) {
      for (AnimatorTransition entry : entries) {
        if (entry.to == state.name) continue;
        entry.from = state.name;
        // A one-off plays to its end before a loop takes over, except that walking may cut it
        // short. The name must match the "Walk" given to Loop.
        entry.atClipEnd = !state.loop && entry.to != "Walk";
        controller.transitions.push_back(std::move(entry));
      }
    }
    return std::make_shared<const AnimatorController>(std::move(controller));
  }

 private:
  decltype(AnimatorState::clip) Posed(Clip clip) const {
    // Clip and posture are captured by value, because the maker is gone by the time the pose is
    // drawn.
    return [clip = std::move(clip), base = posture](const Animator& animator, float phase, std::span<JointPose> pose) {
      Stance stance = Stepping(animator);
      if (base) base(stance, animator);
      clip(stance, animator, phase);
      stance.Apply(pose);
    };
  }

  void (*posture)(Stance&, const Animator&);
  AnimatorController controller;
  std::vector<AnimatorTransition> entries;
};

void AddWaiting(ControllerMaker& maker, bool hasPencil) {
  constexpr int kVariants = 3;
  constexpr float kSeconds = 5;
  const ClipEvent next{0.98f, "WaitingAnimSwitch", kVariants};
  const auto waitsLike = [](int variant) {
    return [variant, waiting = MainStateIs(CustomerAnimationType::Waiting)](const Animator& animator) {
      // Testing the variant as well lets only one of the three waiting loops hold at a time.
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
  // The plus turns the lambda into a plain function pointer, which gives both branches one type.
  // It works only while the lambda captures nothing.
  ControllerMaker maker(look == CustomerSkinType::Special_E ? +elderly : Carry);

  // Leaving a wait before 0.96 skips the event that hides the prop, so walking hides it at its
  // first moment.
  const ClipEvent putAway{0, hasPencil ? "EnableCustomerProp" : "EnableCustomerSmartPhoneProp", 0};
  maker.Loop("Idle", 3.5f, Breathe, MainStateIs(Idle));
  maker.Loop("Walk", 4, Stroll, MainStateIs(Walk), {putAway, {0.98f, "WalkAnimSwitch", 3}});
  AddWaiting(maker, hasPencil);
  maker.Loop("Pay", 2.5f, HoldOutPayment, MainStateIs(Pay));
  // Pay is a loop with a trigger besides, so it can also be entered without waiting for a one-off
  // to end.
  maker.Jump("Pay_Trigger", "Pay");
  maker.OneOff("Pick", 1.5f, PickFromShelf, "PickBlend_Trigger",
               {{kGrabPhase, "PickItemInHand"}, {kDropPhase, "DropItemInBag"}});
  maker.OneOff("Reaction", 1.3f, CustomerReacts, "ReactionBlend_Trigger");
  maker.OneOff("CashCollect", 1.45f, CollectChange, "CashCollect_Trigger");
  return maker.Finish();
}

std::shared_ptr<const AnimatorController> CashierController() {
  using enum CashierAnimationType;
  // Cashiers have no posture beneath their clips, so Posed goes straight from Stepping to the
  // clip.
  ControllerMaker maker(nullptr);
  maker.Loop("Idle", 4, CashierIdles, MainStateIs(Idle), {{0.99f, "IdleAnimSwitch"}});
  maker.Loop("Walk", 1, CashierWalks, MainStateIs(Walk));
  maker.Loop("Working", 1.1f, Scan, MainStateIs(Working));
  maker.OneOff("Reaction", 0.95f, CashierReacts, "ReactionBlend_Trigger");
  return maker.Finish();
}

}  // namespace Tillory::Quornfield

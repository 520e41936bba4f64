// How cashiers wait, walk, work and take the news.
#include "customers/cashier_types.h"
#include "world/customers/clip_kit.h"
#include "world/customers/person_clips.h"

namespace Tillory::Quornfield {
namespace {
using Rig::kLeft;
using Rig::kRight;

constexpr Vec3 kFingersDown{};

void HoldCv(Stance& stance) { stance.hands[kLeft] = {{-0.17f, 1.05f, 0.23f}, kFingersDown}; }

// The CV stays in the left hand in every idle but Normal. An IdleVariation above 0.5 adds some
// life: Normal looks about and CV_Holding lifts the right hand while still breathing, but
// JustBreathing ignores it.
void CashierIdles(Stance& stance, const Animator& animator, float phase) {
  const auto type = Variant<CashierIdleType>(animator, "IdleType");
  const bool restless = type != CashierIdleType::JustBreathing && animator.Float("IdleVariation") > 0.5f;
  if (type != CashierIdleType::Normal) HoldCv(stance);
  if (restless && type == CashierIdleType::CV_Holding) {
    stance.MoveHand(kRight, {0.37f + 0.06f * Wave(phase, 7), 1.52f, 0.14f}, Swell(phase));
  }
  (restless && type == CashierIdleType::Normal ? LookAbout : Breathe)(stance, animator, phase);
}

void CashierWalks(Stance& stance, const Animator& animator, float /*phase*/) {
  const auto type = Variant<CashierWalkType>(animator, "WalkType");
  if (type == CashierWalkType::CV_Holding_Simple) HoldCv(stance);
  // From here on only the passive walk is left: it adds to the tilt of chest and head and lowers
  // the CV hand from 1.05 to 0.82.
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
  // Above nought is good news. Nought or less shakes the head, with the CV still in hand.
  if (animator.Float("ReactionType") > 0) return Cheer(stance, phase);
  ShakeHead(stance, phase);
  HoldCv(stance);
}
}  // namespace

std::shared_ptr<const AnimatorController> CashierController() {
  using enum CashierAnimationType;
  ControllerMaker maker;
  // The event comes at 0.99, just short of the end, so that a switch of idle falls between two
  // rounds.
  maker.Loop("Idle", 4, CashierIdles, MainStateIs(Idle), {{0.99f, "IdleAnimSwitch"}});
  maker.Loop("Walk", 1, CashierWalks, MainStateIs(Walk));
  maker.Loop("Working", 1.1f, Scan, MainStateIs(Working));
  maker.OneOff("Reaction", 0.95f, CashierReacts, "ReactionBlend_Trigger");
  return maker.Finish();
}

}  // namespace Tillory::Quornfield

#include "world/customers/gait.h"

#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {
namespace {
// Two steps at full pace, in metres.
constexpr float kFullStride = 1.15f;
constexpr float kFullPace = 1.3f;
constexpr float kStandingPace = 0.03f;
// Anything faster was a jump from place to place.
constexpr float kFastestPace = 4;
constexpr float kPaceResponse = 14;
constexpr float kFootLift = 0.085f;

// `cycle` runs from heel down, through toes off at one half, to heel down again.
Stance::Foot Step(Rig::Side side, float cycle, float stride) {
  const float effort = stride / kFullStride;
  const float swing = std::max(2 * cycle - 1, 0.0f);
  const float ahead = cycle < 0.5f ? 1 - 4 * cycle : 2 * SmoothStep(swing) - 1;
  const float roll = ahead * std::abs(ahead) * effort;
  const float lift = kFootLift * effort * std::sin(kPi * swing) + (roll < 0 ? -0.06f * roll : 0.015f * roll);
  return {Rig::Ankle(side) + Vec3(0, lift, ahead * stride / 4), roll * (roll < 0 ? -26.0f : -14.0f)};
}
}  // namespace

void Gait::OnEnable() {
  animator = Owner()->Get<Animator>();
  lastPosition = Owner()->Position();
  speed = 0;
}

void Gait::Update() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  // Worked out and not kept, as the drawing does, so that the person's next move need not tell the model's parts.
  const Vec3 position(Owner()->WorldMatrixUnkept()[3]);
  const float pace = glm::distance(position, std::exchange(lastPosition, position)) / seconds;
  if (pace < kFastestPace) speed = Lerp(speed, pace, kPaceResponse * seconds);
  if (speed < kStandingPace) return animator->SetFloat("Stride", 0);

  const float effort = std::sqrt(Clamp01((speed - kStandingPace / 2) / kFullPace));
  const float stride = kFullStride * animator->Float("WalkSpeed", 1) * effort;
  cycle = Repeat(cycle + speed * seconds / stride, 1);
  animator->SetFloat("Stride", stride);
  animator->SetFloat("Cycle", cycle);
}

float StrideSwing(const Animator& animator) {
  return std::cos(2 * kPi * animator.Float("Cycle")) * animator.Float("Stride") / kFullStride;
}

Stance Stepping(const Animator& animator, float armSwing) {
  Stance stance;
  const float stride = animator.Float("Stride");
  if (stride == 0) return stance;

  const float cycle = animator.Float("Cycle");
  const float effort = stride / kFullStride;
  const float swing = StrideSwing(animator);
  stance.feet = {Step(Rig::kLeft, cycle, stride), Step(Rig::kRight, Repeat(cycle + 0.5f, 1), stride)};
  stance.hipsShift.y -= 0.04f * swing * swing;
  stance.hipsShift.x = -0.014f * effort * std::sin(2 * kPi * cycle);
  stance.hips.y = 6 * swing;
  stance.chest = {3 * effort, -11 * swing, 0};
  stance.head = {-2 * effort, 5 * swing, 0};
  for (Rig::Side side : Rig::kSides) {
    const float forward = Rig::Sign(side) * swing * armSwing;
    stance.hands[side].wrist += Vec3(0, 0.02f * effort + std::max(forward, 0.0f) * 0.4f, forward);
  }
  return stance;
}

}  // namespace Tillory::Quornfield

/*
 * Turns a stance, which gives places for wrists and ankles, into joint rotations. Each limb is
 * solved as two equal bones in the space of its parent, the chest for arms and the hips for legs,
 * and then written as turns relative to the joint before. Apply finds the joints by the order in
 * which Build makes them.
 */
#include "world/customers/person_rig.h"

#include "engine/scene/object.h"

namespace Tillory::Quornfield {
namespace {
struct Limb {
  Quat upper;
  Quat lower;
};

// Turns a bone that hangs down to point along `direction`, with its X axis on the hinge.
Quat Aim(Vec3 direction, Vec3 hinge) {
  // Both must be unit vectors at right angles. Straight down with the hinge on +X gives the
  // identity, which is the rest pose.
  return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(hinge, -direction)));
}

// Two equal bones that span `reach`, bending towards `pole`. `flip` is -1 for a joint that bends backwards.
Limb Bend(Vec3 reach, float bone, Vec3 pole, float flip) {
  const float length = glm::length(reach);
  const Vec3 along = reach / length;
  const Vec3 hinge = glm::normalize(glm::cross(pole, along));
  // A target out of range leaves the limb straight and short of it. With bones of 0.355 and a
  // reach of 0.568, half is 0.8, so the joint goes 0.284 along and 0.213 out. The reach must not
  // be zero or parallel to the pole.
  const float half = std::min(length / (2 * bone), 1.0f);
  const Vec3 out = glm::cross(along, hinge) * std::sqrt(1 - half * half);
  return {Aim(along * half + out, hinge * flip), Aim(along * half - out, hinge * flip)};
}

void SetLimb(std::span<JointPose> joints, const Limb& limb, Quat end) {
  joints[0].rotation = limb.upper;
  joints[1].rotation = glm::conjugate(limb.upper) * limb.lower;
  joints[2].rotation = glm::conjugate(limb.lower) * end;
}

void AddLimb(std::vector<Object*>& joints, Object* parent, const char* name, Vec3 socket, float bone) {
  // Hips and chest both sit at the waist, so one offset serves either parent.
  joints.push_back(parent->AddChild(name, socket - Rig::kWaist));
  for (int i = 0; i < 2; ++i) joints.push_back(joints.back()->AddChild(name, -kUp * bone));
}
}  // namespace

std::vector<Object*> Rig::Build(Object* model) {
  Object* hips = model->AddChild("Hips", kWaist);
  Object* chest = hips->AddChild("Chest");
  std::vector joints{hips, chest, chest->AddChild("Head", kNeck - kWaist)};
  for (Side side : kSides) AddLimb(joints, chest, "Arm", Shoulder(side), kArmBone);
  for (Side side : kSides) AddLimb(joints, hips, "Leg", HipSocket(side), kLegBone);
  return joints;
}

void Stance::MoveHand(Rig::Side side, Vec3 wrist, float amount, std::optional<Vec3> angles) {
  Hand& hand = hands[side];
  hand.wrist = Lerp(hand.wrist, wrist, amount);
  if (angles) hand.angles = Lerp(hand.angles.value_or(Vec3()), *angles, amount);
}

void Stance::Reach(Rig::Side side, Vec3 point, float amount, std::optional<Vec3> angles) {
  // Undoes the turns and the shift as they are now, so hips, chest and hipsShift must be final
  // before this call.
  const Quat toChest = glm::conjugate(Euler(hips) * Euler(chest));
  MoveHand(side, Rig::kWaist + toChest * (point - Rig::kWaist - hipsShift), amount, std::move(angles));
}

void Stance::Apply(std::span<JointPose> pose) const {
  const Quat hipsTurn = pose[Rig::kHips].rotation = Euler(hips);
  const Quat chestTurn = pose[Rig::kChest].rotation = Euler(chest);
  // Adds to what is there, so the pose must come in with its rest position.
  pose[Rig::kHips].position += hipsShift;
  pose[Rig::kHead].rotation = Euler(head);
  const Quat toHips = glm::conjugate(hipsTurn);
  const Quat toChest = glm::conjugate(hipsTurn * chestTurn);

  for (Rig::Side side : Rig::kSides) {
    const Hand& hand = hands[side];
    const Vec3 elbowOut{0.45f * Rig::Sign(side), -0.35f, -1};
    // With a pole to the back the hinge of a hanging arm comes out near -X. The -1 turns it round,
    // or the arm would roll by half a turn.
    const Limb arm = Bend(hand.wrist - Rig::Shoulder(side), Rig::kArmBone, elbowOut, -1);
    SetLimb(pose.subspan(Rig::Arm(side)), arm, hand.angles ? toChest * Euler(*hand.angles) : arm.lower);

    const Foot& foot = feet[side];
    const Vec3 ankle = Rig::kWaist + toHips * (foot.ankle - Rig::kWaist - hipsShift);
    const Vec3 kneeOut{0.12f * Rig::Sign(side), 0, 1};
    const Limb leg = Bend(ankle - Rig::HipSocket(side), Rig::kLegBone, kneeOut, 1);
    SetLimb(pose.subspan(Rig::Leg(side)), leg, toHips * AngleAxis(foot.pitch, kRight));
  }
}

}  // namespace Tillory::Quornfield

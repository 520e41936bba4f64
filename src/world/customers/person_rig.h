// The skeleton that every person shares. It faces +Z with its soles at height 0 and its arms hanging down.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/anim/animator.h"

namespace Tillory::Quornfield {
namespace Rig {

enum Side { kLeft, kRight };
inline constexpr std::array kSides{kLeft, kRight};
constexpr float Sign(Side side) { return side == kLeft ? -1 : 1; }

// A limb is three joints in a row, from the body outwards.
inline constexpr int kHips = 0;
inline constexpr int kChest = 1;
inline constexpr int kHead = 2;
constexpr int Arm(Side side) { return 3 + 3 * side; }
constexpr int Leg(Side side) { return 9 + 3 * side; }
constexpr int Hand(Side side) { return Arm(side) + 2; }

inline constexpr Vec3 kWaist{0, 0.86f, 0};
inline constexpr Vec3 kNeck{0, 1.34f, 0};
inline constexpr float kArmBone = 0.235f;
inline constexpr float kLegBone = 0.355f;
constexpr Vec3 Shoulder(Side side) { return {0.182f * Sign(side), 1.25f, 0}; }
constexpr Vec3 HipSocket(Side side) { return {0.085f * Sign(side), 0.8f, 0}; }
constexpr Vec3 Ankle(Side side) { return {0.095f * Sign(side), 0.09f, 0}; }
// Where a relaxed wrist hangs.
constexpr Vec3 Wrist(Side side) { return {0.265f * Sign(side), 0.8f, 0.035f}; }
// From the wrist to the middle of the fist.
inline constexpr Vec3 kGrip{0, -0.06f, 0};

// Makes the joints under `model`, in the order of their numbers.
std::vector<Object*> Build(Object* model);

}  // namespace Rig

// A pose, told by where the hands and feet are. Elbows and knees follow.
struct Stance {
  struct Hand {
    // Moves with the chest.
    Vec3 wrist;
    // In the person's space, from fingers down. Without it the hand continues the forearm.
    std::optional<Vec3> angles;
  };
  struct Foot {
    Vec3 ankle;
    float pitch = 0;
  };

  Vec3 hipsShift{0, -0.008f, 0};
  // Degrees, each on top of the one before.
  Vec3 hips;
  Vec3 chest;
  Vec3 head;
  std::array<Hand, 2> hands{{{Rig::Wrist(Rig::kLeft)}, {Rig::Wrist(Rig::kRight)}}};
  std::array<Foot, 2> feet{{{Rig::Ankle(Rig::kLeft)}, {Rig::Ankle(Rig::kRight)}}};

  // Takes a hand `amount` of the way to a place that moves with the chest, or to one that does not.
  void MoveHand(Rig::Side side, Vec3 wrist, float amount, std::optional<Vec3> angles = {});
  void Reach(Rig::Side side, Vec3 point, float amount, std::optional<Vec3> angles = {});

  void Apply(std::span<JointPose> pose) const;
};

}  // namespace Tillory::Quornfield

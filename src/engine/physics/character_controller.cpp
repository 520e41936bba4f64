#include "engine/physics/character_controller.h"

#include "engine/base/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace Tillory {

namespace {
constexpr float kSkin = 0.002f;
constexpr int kResolvePasses = 4;
constexpr int kMostStrides = 64;
// A face that points down more than this is a ceiling.
constexpr float kCeilingSlope = -0.5f;

bool IsLoose(const Collider* collider) {
  const RigidBody* const body = collider->Body();
  return body && body->IsSimulated();
}

// Loose things come first, so that the scenery has the last word and no box can press the player into a wall.
std::vector<Collider*> Obstacles(const CharacterController& character, const Bounds& reach) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  std::vector<Collider*> found = world.CollidersIn(reach);
  std::erase_if(found, [&](const Collider* other) {
    return other->IsTrigger() || !world.LayersCollide(character.Owner()->Layer(), other->Owner()->Layer()) ||
           other->Owner()->IsChildOf(character.Owner());
  });
  std::ranges::partition(found, IsLoose);
  return found;
}

// Ground and low steps lift the capsule straight up, so it neither slides down them nor is slowed by them.
// Walls push it back level, so it cannot creep up them.
Vec3 WayOut(const CharacterController& character, const Volume& capsule, const Gap& gap) {
  const float depth = -gap.distance;
  const float feet = capsule.center.y - capsule.halfExtents.y - capsule.radius;
  const bool isGround = gap.normal.y >= std::cos(Radians(character.slopeLimit));
  const bool isStep = gap.normal.y > 0 && gap.point.y - feet <= character.stepOffset;
  if (isGround || isStep) return kUp * std::min(depth / gap.normal.y, std::max(gap.point.y - feet, depth));
  if (gap.normal.y < kCeilingSlope) return gap.normal * depth;
  return Normalized(Flat(gap.normal)) * (depth / glm::length(Flat(gap.normal)));
}
}  // namespace

// Moves in strides too short to pass through anything, and after each pushes the capsule out of what it entered.
void CharacterController::Move(Vec3 motion) {
  if (!ActiveAndEnabled() || !IsFinite(motion)) return;
  Volume capsule = PhysicsWorld::Measure(*this);
  const Vec3 start = capsule.center;
  const float length = glm::length(motion);
  const std::vector<Collider*> obstacles = Obstacles(*this, capsule.WorldBounds(length + capsule.radius));
  const int strides = std::clamp(static_cast<int>(std::ceil(length / (capsule.radius / 3))), 1, kMostStrides);

  std::vector<ControllerHit> hits;
  grounded = false;
  for (int stride = 0; stride < strides; ++stride) {
    capsule.center += motion / static_cast<float>(strides);
    bool clear = false;
    for (int pass = 0; pass < kResolvePasses && !std::exchange(clear, true); ++pass) {
      for (Collider* obstacle : obstacles) {
        const Gap gap = GapBetween(capsule, PhysicsWorld::VolumeOf(obstacle));
        if (gap.distance > -kSkin / 2) continue;
        const Vec3 push = WayOut(*this, capsule, gap);
        if (push.y < 0 && IsLoose(obstacle)) continue;
        capsule.center += push;
        grounded = grounded || push.y > 0;
        clear = false;
        if (std::ranges::find(hits, obstacle, &ControllerHit::collider) == hits.end()) {
          hits.push_back({obstacle, gap.point, gap.normal});
        }
      }
    }
  }

  velocity = Time::Delta() > 0 ? (capsule.center - start) / Time::Delta() : Vec3();
  Owner()->SetPosition(Owner()->Position() + capsule.center - start);
  for (const ControllerHit& hit : hits) ComponentMessages::HitByController(Owner(), hit);
}

}  // namespace Tillory

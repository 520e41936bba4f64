#include "engine/render/gpu/effects.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

constexpr Color kShade = Color::Hex(0x1B1830, 0.36f);
// Just clear of the ground and of what is painted on it.
constexpr float kLift = 0.012f;
// It lies at height 0, or on ground as low as this.
constexpr float kLowestGround = -0.1f;
// Gone once its owner is this high.
constexpr float kFadeHeight = 0.9f;
constexpr float kLeastCastingHeight = 0.8f;
constexpr float kCastStrength = 0.6f;
constexpr int kRoundSides = 12;
constexpr int kSquareSides = 8;

struct Footprint {
  Vec3 center;
  Quat turn;
  Vec2 half;
};

// An upright thing has its own outline; a tumbling one has that of its bounds.
Footprint FootprintOf(const MeshRenderer& renderer, const Bounds& world) {
  const Object& owner = *renderer.Owner();
  const Vec3 center = Flat(world.Center()) + kUp * (std::clamp(world.min.y, kLowestGround, 0.0f) + kLift);
  const bool upright = std::abs(owner.Up().y) > 0.95f;
  const Vec3 size = upright ? renderer.GetMesh()->Extent().Size() * glm::abs(owner.WorldScale()) : world.Size() * 0.8f;
  return {center, upright ? LookRotation(Flat(owner.Forward())) : Quat(), Vec2(size.x, size.z) / 2.0f};
}

// What moves is not in the sun's shadow map, so its shadow is suggested by a long, faint patch.
Footprint CastFrom(const Footprint& base, float height, Vec3 sunlight) {
  const Vec3 reach = Flat(sunlight) * (height / -sunlight.y);
  return {
      base.center + reach / 2.0f, LookRotation(reach), {std::max(base.half.x, base.half.y), glm::length(reach) * 0.8f}};
}

bool IsInTheOpen(const Light& sun, Vec3 point) {
  return std::ranges::none_of(sun.rooms, [point](const Bounds& room) { return room.Contains(point); });
}

// A dark core and a rim that fades to nothing.
void AddPatch(std::vector<GpuVertex>& to, const Footprint& print, ContactShadow kind, float strength) {
  const bool round = kind == ContactShadow::Round;
  const int sides = round ? kRoundSides : kSquareSides;
  const float spread = std::clamp(std::min(print.half.x, print.half.y) * 0.7f, 0.04f, 0.2f);
  const auto vertex = [&](Vec2 at, float alpha) {
    return GpuVertex{print.center + print.turn * Vec3(at.x, 0, at.y), {}, Pixel::From(kShade.WithAlpha(alpha))};
  };
  const auto spoke = [&](int side) {
    const float angle = 2 * kPi * (side % sides + 0.5f) / sides;
    const Vec2 out(std::cos(angle), std::sin(angle));
    const Vec2 core = round ? out * print.half * 0.55f : glm::sign(out) * (print.half - spread * 0.3f);
    return std::pair{vertex(core, kShade.a * strength), vertex(core + out * spread * (round ? 1.9f : 1.3f), 0)};
  };
  const GpuVertex hub = spoke(0).first;
  for (int side = 0; side < sides; ++side) {
    const auto [inner, outer] = spoke(side);
    const auto [nextInner, nextOuter] = spoke(side + 1);
    AddQuad(to, inner, outer, nextOuter, nextInner);
    if (inner.position != nextInner.position) to.insert(to.end(), {hub, inner, nextInner});
  }
}

// Both patches of one thing, if it is low enough to have any.
void AddShadow(std::vector<GpuVertex>& vertices, const MeshRenderer& renderer, const Light* castingSun) {
  const Bounds bounds = renderer.WorldBounds();
  const float strength = InverseLerp(kFadeHeight, 0, bounds.min.y);
  if (strength <= 0) return;
  const Footprint print = FootprintOf(renderer, bounds);
  AddPatch(vertices, print, renderer.contactShadow, strength);
  if (!castingSun || bounds.Size().y < kLeastCastingHeight || !IsInTheOpen(*castingSun, print.center)) return;
  const Footprint cast = CastFrom(print, bounds.Size().y, castingSun->Owner()->Forward());
  AddPatch(vertices, cast, ContactShadow::Round, strength * kCastStrength * castingSun->intensity);
}

}  // namespace

void DrawContactShadows(GpuDevice& device, std::span<MeshRenderer* const> renderers, const Light* castingSun,
                        const ScreenAreas* touching) {
  std::vector<GpuVertex> vertices;
  for (const MeshRenderer* renderer : renderers) {
    const size_t first = vertices.size();
    AddShadow(vertices, *renderer, castingSun);
    if (!touching || vertices.size() == first) continue;
    Bounds patches{vertices[first].position, vertices[first].position};
    for (size_t i = first; i < vertices.size(); ++i) {
      patches = {glm::min(patches.min, vertices[i].position), glm::max(patches.max, vertices[i].position)};
    }
    if (!touching->Touches(patches)) vertices.resize(first);
  }
  device.SetState(Depth::Test, true, false);
  device.Draw({}, vertices);
}

}  // namespace Tillory

/*
 * Draws the sky behind the world: a dome of blended colours, then stars, then clouds. The shapes
 * are rebuilt on each call as directions around the eye; DrawSky sets a special matrix for them
 * and puts the view's own back afterwards. Fixed random seeds keep the pattern of stars and clouds
 * the same from frame to frame.
 */
#include "engine/base/random.h"
#include "engine/render/gpu/effects.h"
#include "engine/render/lighting.h"
#include "engine/render/painter.h"

namespace Tillory {
namespace {

constexpr int kDomeSides = 16;
constexpr std::array<float, 7> kDomeLatitudes{-90, 0, 10, 22, 36, 60, 90};
// The zenith's colour has taken over at this latitude.
constexpr float kHazeDegrees = 36;
constexpr int kCloudCount = 17;
constexpr int kStarCount = 140;

Vec3 Towards(float latitude, float longitude) { return Euler(-latitude, longitude, 0) * kForward; }

void PaintCloud(Painter& painter) {
  const Brush shaded = Brush::Linear({0, 50}, kWhite, {0, 122}, Color::Hex(0xDCE8F7));
  painter.softness = 2.5f;
  for (Vec3 puff : {Vec3(62, 82, 32), Vec3(112, 58, 48), Vec3(166, 68, 38), Vec3(206, 90, 26)}) {
    painter.Circle({puff.x, puff.y}, puff.z, shaded);
  }
  painter.Box({{12, 80}, {244, 120}}, shaded, 20);
}

void AddCard(std::vector<GpuVertex>& to, Quat facing, Vec2 halfSize, const TexturePlace& place, Color color) {
  // Maps u and v from 0..1 to -1..1 on a plane one unit ahead, so the half size is the tangent of
  // half the angle covered. A negative width mirrors the picture.
  const auto corner = [&](float u, float v) {
    return GpuVertex{facing * Vec3(Vec2(2 * u - 1, 1 - 2 * v) * halfSize, 1), place.At({u, v}), Pixel::From(color)};
  };
  AddQuad(to, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

std::vector<GpuVertex> Dome(const SkyColors& colors) {
  const auto at = [&](size_t band, int side) {
    const float latitude = kDomeLatitudes[band];
    const Color color = colors.horizon.Mixed(colors.zenith, Clamp01(latitude / kHazeDegrees));
    // Side 16 wraps to 0, so the last quad closes on exactly the vertices where the first began.
    return GpuVertex{Towards(latitude, 360.0f * (side % kDomeSides) / kDomeSides), {}, Pixel::From(color)};
  };
  std::vector<GpuVertex> vertices;
  for (size_t band = 1; band < kDomeLatitudes.size(); ++band) {
    for (int side = 0; side < kDomeSides; ++side) {
      AddQuad(vertices, at(band - 1, side), at(band, side), at(band, side + 1), at(band - 1, side + 1));
    }
  }
  return vertices;
}

void DrawStars(GpuDevice& device, const Sky& sky) {
  // Stars appear above a blend of 0.6; at 0.8 they have half their shine.
  const float shine = InverseLerp(0.6f, 1, sky.blendFactor);
  if (shine <= 0) return;
  Rng rng(2);
  std::vector<GpuVertex> vertices;
  for (int i = 0; i < kStarCount; ++i) {
    const Vec3 angles{-rng.Range(20.0f, 80.0f), rng.Range(0.0f, 360.0f), 45};
    const float brightness = rng.Range(0.4f, 1.0f);
    AddCard(vertices, Euler(angles), Vec2(0.0018f * brightness), {}, kWhite.WithAlpha(shine * brightness));
  }
  device.Draw({}, vertices);
}

void DrawClouds(GpuDevice& device, const Sky& sky) {
  const TexturePlace place = device.textures.Find(Pictures::Paint("sky/cloud", 256, 128, PaintCloud));
  const Color color = sky.Colors().cloud;
  Rng rng(5);
  std::vector<GpuVertex> vertices;
  for (int i = 0; i < kCloudCount; ++i) {
    // The middle term cycles through 0, 22 and 11, so neighbours start at 15, 37 and 26 degrees,
    // plus up to 7.
    const float latitude = 15 + (i * 2 % 3) * 11 + rng.Range(0.0f, 7.0f);
    const float longitude = sky.rotation + 360.0f * i / kCloudCount;
    const Vec2 size = Vec2(i % 2 == 0 ? 1 : -1, 0.46f) * rng.Range(0.08f, 0.17f);
    AddCard(vertices, Euler(-latitude, longitude, 0), size, place, color);
  }
  device.Draw({place.texture}, vertices);
}

}  // namespace

void DrawSky(GpuDevice& device, const View& view, const Sky& sky) {
  // Centred on the eye, and pressed against the far plane.
  Mat4 matrix = view.viewProjection;
  // Without the translation column a vertex counts as a direction, wherever the eye is.
  matrix[3] = Vec4(0);
  // Making z equal to w times 0.999999 puts every vertex just short of the far plane, so it is
  // neither clipped there nor in front of the world.
  device.shaders.viewProjection = glm::row(matrix, 2, glm::row(matrix, 3) * 0.999999f);
  device.SetState(Depth::Test, false, false);
  device.Draw({}, Dome(sky.Colors()));
  device.SetState(Depth::Test, true, false);
  // All layers share one depth, so the order of drawing puts clouds over stars.
  DrawStars(device, sky);
  DrawClouds(device, sky);
  device.shaders.viewProjection = view.viewProjection;
}

}  // namespace Tillory

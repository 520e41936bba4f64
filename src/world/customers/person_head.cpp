/*
 * Builds a head from simple solids around the middle of the skull: face, then hair, then hat.
 * Small features are placed by asking for the point of the skull's surface at a spot seen from the
 * front, so they follow its curve. One half of the face is drawn, and then drawn again through a
 * mirrored kit. Face, hair and hat each take their kit by value, so paint set in one does not
 * carry over into the next.
 */
#include "world/customers/person_model.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {
constexpr Vec3 kSkull{0.178f, 0.18f, 0.17f};
constexpr Color kLips = Color::Hex(0x9C3F3A);

// The point of the face at that place, as seen from the front.
Vec3 OnFace(float x, float y, float lift = 0) {
  // The spot must lie inside the skull's outline, or the root gets a negative number. The eye at
  // (0.064, 0.005) uses up 0.13 of the unit circle, which gives 0.17 * sqrt(0.87) - 0.002, a depth
  // of about 0.157.
  const Vec2 unit = Vec2(x, y) / Vec2(kSkull);
  return {x, y, kSkull.z * std::sqrt(1 - glm::dot(unit, unit)) - 0.002f + lift};
}

// Half a ball, with a rim that turns in.
void Dome(MeshKit kit, float radius, float height) {
  std::vector<Vec2> profile{{radius * 0.8f, 0}};
  for (float degrees : {0, 22, 45, 68, 90}) {
    // The cosine of 90 degrees can round to just below zero, so the radius is held at zero or
    // more.
    profile.emplace_back(std::max(radius * std::cos(Radians(degrees)), 0.0f), height * std::sin(Radians(degrees)));
  }
  kit.Lathe({}, profile, 14);
}

void AddHalfFace(MeshKit kit, const Outfit& outfit) {
  kit.Paint(Palette::kInk).Ellipsoid(OnFace(0.064f, 0.005f), {0.019f, 0.027f, 0.011f}, 8);
  if (!kit.Fine()) return;
  kit.Paint(kWhite).Sphere(OnFace(0.069f, 0.015f, 0.008f), 0.0065f, 4);
  kit.Paint(outfit.skin).Ellipsoid({0.174f, -0.015f, 0}, {0.022f, 0.038f, 0.028f}, 6);
  kit.Paint(outfit.skin.Mixed(Palette::kRed, 0.25f))
      .At(OnFace(0.1f, -0.048f, -0.003f), {14, 36, 0})
      .Ellipsoid({}, {0.028f, 0.019f, 0.007f}, 6);
  const float browWeight = outfit.gender == GenderType::Male ? 0.0085f : 0.0055f;
  kit.Paint(outfit.hairColor.Darker(0.2f))
      .Tube({OnFace(0.04f, 0.053f), OnFace(0.066f, 0.06f), OnFace(0.092f, 0.051f)}, browWeight, 4);
  if (outfit.gender == GenderType::Female) {
    kit.Paint(Palette::kInk).Tube({OnFace(0.074f, 0.02f, 0.003f), OnFace(0.095f, 0.028f, 0.003f)}, 0.004f, 3);
  }
  if (outfit.whiskers != Whiskers::None) {
    kit.Paint(outfit.hairColor)
        .At(OnFace(0.03f, -0.056f, 0.008f), {0, 12, -14})
        .Ellipsoid({}, {0.038f, 0.015f, 0.016f}, 6);
  }
  if (outfit.glasses) {
    std::vector<Vec3> rim;
    // Eleven points for ten sides: the last repeats the first and closes the ring.
    for (int i = 0; i <= 10; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / 10;
      rim.emplace_back(0.064f - 0.047f * std::cos(angle), 0.005f + 0.043f * std::sin(angle), 0.178f);
    }
    kit.Paint(Palette::kDarkWood.Darker(0.4f)).Tube(rim, 0.006f, 3);
    // Half a bridge, from the middle line to the rim's inner edge at 0.017. The mirrored half
    // completes it.
    kit.Tube({{0, 0.014f, 0.18f}, {0.018f, 0.012f, 0.178f}}, 0.005f, 3);
    kit.Tube({{0.11f, 0.01f, 0.178f}, {0.165f, 0.012f, 0.1f}, {0.182f, 0.012f, 0}}, 0.005f, 3);
  }
}

void AddFace(MeshKit kit, const Outfit& outfit) {
  kit.Paint(outfit.skin).Ellipsoid({}, kSkull, 16);
  AddHalfFace(kit, outfit);
  AddHalfFace(kit.MirroredX(), outfit);
  const bool bearded = outfit.whiskers == Whiskers::Beard;
  if (bearded) kit.Paint(outfit.hairColor).Ellipsoid({0, -0.108f, 0.05f}, {0.138f, 0.095f, 0.115f}, 10);
  if (!kit.Fine()) return;
  kit.Paint(outfit.skin.Mixed(Palette::kCoral, 0.2f).Darker(0.04f))
      .Ellipsoid(OnFace(0, -0.028f), {0.022f, 0.019f, 0.022f}, 6);
  std::vector<Vec3> smile;
  for (float x : {-0.04f, -0.021f, 0.0f, 0.021f, 0.04f}) {
    // In the middle of the mouth the face lies at about 0.146 and the beard reaches 0.162, so an
    // unlifted smile would be buried. The square of x raises the corners: 0.04 out gives 0.0176
    // up.
    smile.push_back(OnFace(x, -0.088f + 11 * x * x, bearded ? 0.012f : 0));
  }
  kit.Paint(bearded ? Palette::kCoral : kLips).Tube(smile, 0.006f, 4);
}

void AddHair(MeshKit kit, const Outfit& outfit) {
  kit.Paint(outfit.hairColor);
  if (outfit.hair == Hair::Balding) {
    // Wider than the skull but only 0.085 in half height, so the crown stays bare. The dome and
    // all other hair pieces are skipped.
    kit.Ellipsoid({0, 0.01f, -0.055f}, {0.192f, 0.085f, 0.14f}, 10);
    return;
  }
  // Under a hat the dome is flatter. The cap's radius of 0.196 leaves little room over the 0.194
  // here.
  Dome(kit.At({0, 0.005f, -0.004f}, {-34, 0, 0}), 0.194f, outfit.hat == Hat::None ? 0.2f : 0.18f);
  const bool framesFace = outfit.hair == Hair::Bob || outfit.hair == Hair::Long;
  if (outfit.gender == GenderType::Female && outfit.hat != Hat::Cap) {
    kit.At({-0.045f, 0.118f, 0.108f}, {-38, -10, 20}).Ellipsoid({}, {0.118f, 0.052f, 0.05f}, 8);
    kit.At({0.098f, 0.1f, 0.09f}, {-30, 30, -42}).Ellipsoid({}, {0.08f, 0.042f, 0.045f}, 8);
  }
  if (outfit.gender == GenderType::Male) {
    for (float x : {-0.166f, 0.166f}) kit.Ellipsoid({x, 0.035f, 0.042f}, {0.018f, 0.052f, 0.028f}, 6);
  }
  if (framesFace) kit.Ellipsoid({0, -0.025f, -0.045f}, {0.212f, 0.175f, 0.165f}, 12);

  switch (outfit.hair) {
    case Hair::Short:
      for (float x : {-0.085f, 0.0f, 0.085f}) {
        kit.At({x, 0.13f - 0.2f * std::abs(x), 0.125f - 0.25f * std::abs(x)}, {-35, 300 * x, -20})
            .Ellipsoid({}, {0.064f, 0.042f, 0.036f}, 6);
      }
      break;
    case Hair::Quiff:
      kit.At({0.015f, 0.158f, 0.085f}, {-15, 0, -10}).Ellipsoid({}, {0.125f, 0.06f, 0.095f}, 10);
      break;
    case Hair::Curly:
      kit.Sphere({0, 0.165f, -0.01f}, 0.085f, 6);
      // Seven steps of 51.4 degrees come to 359.8, a full ring around the tuft.
      for (int i = 0; i < 7; ++i)
        kit.At({}, {-22, 0, 0}).At({}, {0, 51.4f * i, 0}).Sphere({0, 0.11f, 0.125f}, 0.078f, 6);
      break;
    case Hair::Long:
      kit.Ellipsoid({0, -0.14f, -0.1f}, {0.175f, 0.21f, 0.095f}, 10);
      break;
    case Hair::Ponytail:
      kit.Capsule({0, 0.03f, -0.225f}, {0, -0.17f, -0.255f}, 0.062f, 0.03f);
      kit.Paint(outfit.accent).Sphere({0, 0.06f, -0.185f}, 0.045f, 6);
      break;
    case Hair::Bun:
      kit.Sphere({0, 0.195f, -0.085f}, 0.082f);
      break;
    // Bob ends up here, because the ellipsoid for framesFace is all it adds to the dome.
    default:
      break;
  }
}

void AddHat(MeshKit kit, const Outfit& outfit) {
  kit.Paint(outfit.accent);
  const MeshKit crown = kit.At({0, 0.07f, -0.005f}, {-12, 0, 0});
  switch (outfit.hat) {
    case Hat::None:
      break;
    case Hat::Cap:
      Dome(crown, 0.196f, 0.145f);
      crown.At({0, 0.008f, 0.17f}).Paint(outfit.accent.Darker(0.2f)).Ellipsoid({}, {0.135f, 0.015f, 0.125f}, 10);
      break;
    case Hat::Beret:
      kit.At({0.03f, 0.158f, -0.015f}, {-10, 0, -16})
          .Ellipsoid({}, {0.2f, 0.068f, 0.195f}, 12)
          .Cylinder({0, 0.06f, 0}, 0.012f, 0.035f, 5);
      break;
    case Hat::Straw:
      // The cone is a ribbon in the accent colour. The paint changes after it, for the brim and
      // crown.
      crown.At({0, 0.03f, 0})
          .Cone({0, 0.01f, 0}, 0.186f, 0.176f, 0.04f, 14)
          .Paint(Palette::kTape)
          .Lathe({}, {{0, -0.005f}, {0.31f, -0.015f}, {0.31f, 0}, {0.18f, 0.016f}, {0.155f, 0.125f}, {0, 0.145f}}, 14);
      break;
  }
}
}  // namespace

void AddHead(MeshKit kit, const Outfit& outfit) {
  AddFace(kit, outfit);
  AddHair(kit, outfit);
  AddHat(kit, outfit);
}

}  // namespace Tillory::Quornfield

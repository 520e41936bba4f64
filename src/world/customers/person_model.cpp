/*
 * Models a whole dressed person, or a bust, as a single mesh. Hips, top, arms, legs and head are
 * drawn in turn, and the kit is set to a rig joint before the pieces that should move with it.
 * Limbs are measured with the rig's own constants, which keeps mesh and skeleton in step. Clothes
 * on the trunk go through a helper that works out the trunk's radius at a height and lays cloth a
 * little outside it. The bust is drawn without joints.
 */
#include "world/customers/person_model.h"

#include "world/customers/person_rig.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {
constexpr Vec3 kHeadCenter{0, 1.525f, 0.005f};
constexpr int kTrunkSides = 12;
// The trunk is turned on a lathe and then flattened by this.
constexpr float kTrunkDepth = 0.72f;

// (radius, height) from the hem to the neck.
const std::vector<Vec2>& TrunkProfile(GenderType gender) {
  // Static, because a Tailor keeps a reference to the table it gets. Heights must rise, since
  // Radius searches upwards, and the radius of 0 at the end closes the top.
  static const std::vector<Vec2> male{{0.178f, 0.84f}, {0.176f, 0.98f}, {0.19f, 1.16f},
                                      {0.182f, 1.27f}, {0.13f, 1.33f},  {0, 1.35f}};
  static const std::vector<Vec2> female{{0.174f, 0.84f}, {0.15f, 0.98f}, {0.182f, 1.16f},
                                        {0.17f, 1.27f},  {0.12f, 1.33f}, {0, 1.35f}};
  return gender == GenderType::Male ? male : female;
}

// Draws on and around a trunk.
class Tailor {
 public:
  Tailor(const MeshKit& pen, GenderType gender) : kit(pen), profile(TrunkProfile(gender)) {}

  void Trunk(Color color) { Flattened(color).Lathe({}, profile, kTrunkSides); }

  void Band(Color color, float from, float to) {
    // A band is straight between its edges, so it should stay between two neighbouring heights of
    // the profile. One that crosses the bulge at 1.16 could sink into the trunk.
    Flattened(color).Lathe({}, {{Radius(from) + kCloth, from}, {Radius(to) + kCloth, to}}, kTrunkSides);
  }

  // A piece of cloth down the front, or down the back for a `facing` of -1. Its width changes from bottom to top.
  void Strip(Color color, Vec2 heights, Vec2 halfWidths, float x = 0, float lift = 1, float facing = 1) {
    constexpr int kRows = 4;
    const auto at = [&](int row, float across) {
      const float t = static_cast<float>(row) / kRows;
      const float y = Lerp(heights[0], heights[1], t);
      const float side = x + across * Lerp(halfWidths[0], halfWidths[1], t);
      // The depth of the round trunk this far from the middle, flattened here because the kit used
      // for strips is not scaled. The clamp covers a strip wider than the trunk. In the middle of
      // a male bib at y 0.85 the point lies at 0.178 * 0.72 + 2 * 0.005 * 1.4, about 0.142.
      const float depth = std::sqrt(std::max(Radius(y) * Radius(y) - side * side, 0.0f)) * kTrunkDepth;
      // For the back, x changes sign along with z. That is a half turn and not a mirror image, so
      // the faces keep their winding.
      return Vec3(side * facing, y, (depth + 2 * kCloth * lift) * facing);
    };
    kit.Paint(color);
    for (int row = 0; row < kRows; ++row) {
      for (float left : {1, 0}) kit.Face({at(row, left), at(row + 1, left), at(row + 1, left - 1), at(row, left - 1)});
    }
  }

 private:
  static constexpr float kCloth = 0.005f;

  MeshKit Flattened(Color color) { return kit.Paint(color).At({}, {}, {1, 1, kTrunkDepth}); }

  float Radius(float y) const {
    // Finds the first point at or above y. For a male at 1.2 that is (0.182, 1.27), so the radius
    // lies 0.36 of the way from 0.19 to 0.182, about 0.187. The size test stops the search at the
    // last pair.
    size_t above = 1;
    while (above + 1 < profile.size() && profile[above].y < y) ++above;
    const Vec2 low = profile[above - 1];
    return Lerp(low.x, profile[above].x, InverseLerp(low.y, profile[above].y, y));
  }

  MeshKit kit;
  const std::vector<Vec2>& profile;
};

void AddBib(Tailor& tailor, Color color) {
  // A lift of 1.4 puts the bib over the front straps, which start at 1.18, just below its top edge
  // at 1.2.
  tailor.Strip(color, {0.85f, 1.2f}, {0.125f, 0.095f}, 0, 1.4f);
  for (float x : {-0.075f, 0.075f}) {
    tailor.Strip(color, {1.18f, 1.335f}, Vec2(0.018f), x);
    tailor.Strip(color, {0.95f, 1.335f}, Vec2(0.018f), x, 1, -1);
  }
}

void AddTop(MeshKit kit, const Outfit& outfit) {
  // The joint has to be set before the Tailor copies the kit, so that the cloth moves with the
  // chest.
  kit.Joint(Rig::kChest).Paint(outfit.skin).Cylinder({0, 1.32f, 0}, 0.055f, 0.08f, 8);
  Tailor tailor(kit, outfit.gender);
  tailor.Trunk(outfit.topColor);
  const bool shirt = outfit.top == Top::Jacket || outfit.top == Top::Jumper;
  kit.Paint(shirt ? Palette::kSnow : outfit.topColor.Darker(0.15f))
      .At({}, {}, {1, 1, 0.85f})
      .Cone({0, 1.333f, 0}, 0.1f, 0.075f, 0.035f, kTrunkSides);

  switch (outfit.top) {
    case Top::Tee:
      tailor.Band(Palette::kSnow, 1.1f, 1.15f);
      break;
    case Top::Jumper:
      tailor.Band(outfit.topColor.Darker(0.2f), 0.84f, 0.89f);
      break;
    case Top::Jacket:
      tailor.Strip(Palette::kSnow, {1.02f, 1.325f}, {0.005f, 0.07f});
      // The greater lift matters: 0.016 off the trunk puts this strip in front of the white one at
      // 0.01.
      if (outfit.gender == GenderType::Male) tailor.Strip(outfit.accent, {1.08f, 1.32f}, {0.024f, 0.012f}, 0, 1.6f);
      break;
    case Top::Stripes:
      for (float y : {0.89f, 0.99f, 1.09f, 1.19f}) tailor.Band(Palette::kNavy, y, y + 0.045f);
      break;
    case Top::Dungarees:
      tailor.Band(outfit.bottomColor, 0.84f, 0.98f);
      AddBib(tailor, outfit.bottomColor);
      break;
    case Top::Apron:
      tailor.Band(outfit.accent, 0.84f, 0.98f);
      AddBib(tailor, outfit.accent);
      tailor.Strip(Palette::kYellow, {1.12f, 1.155f}, Vec2(0.03f), 0.035f, 2.2f);
      break;
  }
}

void AddHips(MeshKit kit, const Outfit& outfit) {
  MeshKit hips = kit.Joint(Rig::kHips).Paint(outfit.bottomColor).At({}, {}, {1, 1, kTrunkDepth});
  // Runs up to 0.95, inside the trunk that starts at 0.84, to keep the waist closed when the chest
  // turns against the hips.
  hips.Lathe({}, {{0, 0.7f}, {0.15f, 0.73f}, {0.168f, 0.82f}, {0.125f, 0.95f}}, kTrunkSides);
  if (outfit.bottom == Bottom::Skirt) {
    kit.At({}, {}, {1, 1, 0.85f}).Lathe({}, {{0, 0.64f}, {0.25f, 0.57f}, {0.185f, 0.78f}, {0.135f, 0.86f}}, 14);
  }
  if (outfit.top == Top::Apron) {
    hips.Paint(outfit.accent).Lathe({}, {{0, 0.68f}, {0.215f, 0.66f}, {0.178f, 0.86f}}, kTrunkSides);
  }
}

void AddArm(MeshKit kit, const Outfit& outfit, Rig::Side side) {
  const Vec3 shoulder = Rig::Shoulder(side);
  const Vec3 elbow = shoulder - kUp * Rig::kArmBone;
  const Vec3 wrist = elbow - kUp * Rig::kArmBone;
  const bool longSleeve = outfit.top == Top::Jumper || outfit.top == Top::Jacket;
  const Color arm = longSleeve ? outfit.topColor : outfit.skin;

  kit.Joint(Rig::Arm(side)).Paint(outfit.topColor);
  if (longSleeve) {
    kit.Capsule(shoulder, elbow, 0.06f, 0.05f);
  } else {
    kit.Lathe(shoulder, {{0, -0.13f}, {0.06f, -0.13f}, {0.062f, 0}, {0.044f, 0.044f}, {0, 0.06f}}, 8);
    // The skin reaches 0.12 above the elbow, which is 0.115 below the shoulder, and so ends inside
    // the sleeve, which hangs down 0.13.
    kit.Paint(arm).Lathe(elbow, {{0.043f, 0}, {0.048f, 0.12f}}, 8);
  }
  const float girth = longSleeve ? 0.05f : 0.044f;
  kit.Joint(Rig::Arm(side) + 1).Paint(arm).Capsule(elbow, wrist + kUp * 0.02f, girth, girth - 0.008f);
  kit.Joint(Rig::Hand(side)).Paint(outfit.skin).Ellipsoid(wrist - kUp * 0.045f, {0.038f, 0.06f, 0.046f}, 8);
  if (kit.Fine()) kit.Ellipsoid(wrist + Vec3(-0.012f * Rig::Sign(side), -0.035f, 0.045f), {0.017f, 0.028f, 0.018f}, 5);
}

void AddLeg(MeshKit kit, const Outfit& outfit, Rig::Side side) {
  const Vec3 hip = Rig::HipSocket(side);
  const Vec3 knee = hip - kUp * Rig::kLegBone;
  const Vec3 ankle = knee - kUp * Rig::kLegBone;
  const bool trousers = outfit.bottom == Bottom::Trousers;
  const float girth = trousers ? 0.068f : 0.055f;
  const Color leg = trousers ? outfit.bottomColor : outfit.skin;

  kit.Joint(Rig::Leg(side)).Paint(leg).Lathe(knee, {{girth, 0}, {girth + 0.016f, Rig::kLegBone}}, 8);
  kit.Paint(outfit.bottomColor);
  if (outfit.bottom == Bottom::Shorts) kit.Cone(hip - kUp * 0.22f, 0.08f, 0.084f, 0.22f, 8);
  // Under the skirt, so that a long stride or a crouch pushes out cloth and not a knee.
  if (outfit.bottom == Bottom::Skirt) kit.Cone(hip - kUp * 0.22f, 0.125f, 0.085f, 0.22f, 8);
  kit.Joint(Rig::Leg(side) + 1).Paint(leg).Capsule(knee, ankle + kUp * 0.03f, girth, girth - 0.012f);

  const Vec3 sole{ankle.x, 0, 0.04f};
  kit.Joint(Rig::Leg(side) + 2).Paint(outfit.shoes);
  kit.At(sole, {}, {1, 1, 1.85f}).Lathe({}, {{0.068f, 0.025f}, {0.062f, 0.07f}, {0.035f, 0.105f}, {0, 0.112f}}, 8);
  kit.Paint(Palette::kCream).At(sole, {}, {1, 1, 1.85f}).Cone({}, 0.07f, 0.07f, 0.026f, 8);
}
}  // namespace

MeshPtr PersonMesh(const Outfit& outfit) {
  return MakeMesh([outfit](MeshKit& kit) {
    AddHips(kit, outfit);
    AddTop(kit, outfit);
    for (Rig::Side side : Rig::kSides) {
      AddArm(kit, outfit, side);
      AddLeg(kit, outfit, side);
    }
    AddHead(kit.At(kHeadCenter).Joint(Rig::kHead), outfit);
    kit.DarkenBelow(0.6f, 0.15f);
  });
}

MeshPtr PortraitMesh(const Outfit& outfit) {
  return MakeMesh([outfit](MeshKit& kit) {
    constexpr Vec3 kBase{0, 1.22f, 0};
    // The head sits where it does on a full person, with its lowest point at 1.345, so the bust's
    // top at 1.22 + 0.13 = 1.35 just meets it.
    MeshKit bust = kit.At(kBase, {}, {1, 1, kTrunkDepth});
    bust.Paint(outfit.topColor).Lathe({}, {{0, 0}, {0.22f, 0}, {0.2f, 0.06f}, {0.13f, 0.11f}, {0, 0.13f}}, 16);
    kit.Paint(outfit.accent).Box(kBase + Vec3(0, 0.03f, 0.13f), {0.2f, 0.06f, 0.06f}, 0.01f);
    AddHead(kit.At(kHeadCenter), outfit);
  });
}

}  // namespace Tillory::Quornfield

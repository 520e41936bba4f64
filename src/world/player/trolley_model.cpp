/*
 * Draws the trolley, its wheels, its stand and its battery out of painted primitives, each mesh
 * cached under its own name. The sizes come from TrolleyShape, which the templates also use for
 * colliders and mounts, so look and physics change together. Wheels and battery are meshes of
 * their own around their own origins, so that they can be placed as separate objects; the portrait
 * puts them back on the frame.
 */
#include "world/player/trolley_model.h"

#include "world/models/mesh_kit.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {

using namespace TrolleyShape;

// One unit high, facing -Z.
void Bolt(MeshKit kit) {
  // The back lies at z = 0 and the front at -0.03, so the origin belongs on the surface that
  // carries the bolt. Scaled by 0.16 it stands 0.0048 proud.
  kit.Extrude({{0.16f, 0.5f}, {-0.3f, -0.08f}, {-0.04f, -0.08f}, {-0.16f, -0.5f}, {0.3f, 0.1f}, {0.04f, 0.1f}}, -0.03f,
              0);
}

void Deck(MeshKit& kit) {
  kit.Paint(Palette::kOrange).Box({0, kDeck.y - 0.04f, 0}, {kDeck.x, 0.06f, kDeck.z}, 0.022f);
  // The mat brings the top up to kDeck.y: the slab ends at 0.2 + 0.03 = 0.23 and the mat at 0.23 +
  // 0.01 = 0.24. The load's colliders start from that height.
  kit.Paint(Palette::kSlate).Box({0, kDeck.y - 0.01f, 0.03f}, {kDeck.x - 0.09f, 0.02f, kDeck.z - 0.16f}, 0.006f);
  kit.Paint(Palette::kDarkSteel);
  // The coarse version of the mesh gets no ribs, as Fine() ends the loop before the first.
  for (int rib = -2; rib <= 2 && kit.Fine(); ++rib) kit.Box({rib * 0.11f, kDeck.y, 0.03f}, {0.025f, 0.004f, 0.74f});
  kit.Paint(Palette::kInk).Box({0, 0.13f, -0.05f}, {0.44f, 0.1f, 0.66f}, 0.02f);
  kit.Box({0, kDeck.y - 0.05f, kDeck.z / 2}, {kDeck.x - 0.08f, 0.05f, 0.05f}, 0.018f);
}

// Draws only parts with positive X. TrolleyMesh calls it a second time with a mirrored pen for the
// left side.
void RightSide(MeshKit kit) {
  constexpr float kPost = 0.29f;
  kit.Paint(Palette::kSteel)
      .Tube({{kPost, kDeck.y - 0.02f, -0.46f},
             {kPost, 0.92f, -0.46f},
             {kPost, 1.06f, -0.5f},
             {kPost - 0.03f, kHandleHeight, -0.56f}},
            0.02f, 8);
  kit.Paint(Palette::kInk)
      .Capsule({0.14f, kHandleHeight, -0.56f}, {kPost - 0.02f, kHandleHeight, -0.56f}, 0.027f, 0.027f);
  // The bumper's face is at 0.5 + 0.025 = 0.525 and the lamp's at 0.524 + 0.004 = 0.528, so just
  // 0.003 of the lamp shows.
  kit.Paint(Palette::kLamp, Finish::Glow).Box({0.23f, kDeck.y - 0.045f, kDeck.z / 2 + 0.024f}, {0.08f, 0.022f, 0.008f});
  kit.Paint(Palette::kDarkSteel);
  for (const Vec3& wheel : {kFrontWheel, kBackWheel}) kit.Tube({{0.2f, wheel.y + 0.03f, wheel.z}, wheel}, 0.014f);
}

// The motor's case, with the open bay that takes the battery.
void PowerPack(MeshKit& kit) {
  kit.Paint(Palette::kOrange).Box({0, 0.535f, -0.475f}, {0.34f, 0.6f, 0.08f}, 0.025f);
  kit.Paint(Palette::kSteel).Tube({{-0.29f, 0.76f, -0.46f}, {0.29f, 0.76f, -0.46f}}, 0.014f);
  kit.Paint(Palette::kInk).Box(kBatteryMount + Vec3(0, 0.12f, 0.058f), {0.26f, 0.3f, 0.012f});
  // The tray's top is exactly at kBatteryMount, where the battery's base goes. The cheeks beside
  // it leave 0.11 on either side of the middle for a battery that reaches 0.1.
  kit.Paint(Palette::kSlate).Box(kBatteryMount - kUp * 0.015f, {0.28f, 0.03f, 0.15f}, 0.008f);
  for (const float side : {-1.0f, 1.0f}) {
    kit.Box(kBatteryMount + Vec3(side * 0.125f, 0.06f, 0), {0.03f, 0.14f, 0.15f}, 0.008f);
  }
  Bolt(kit.Paint(Palette::kSnow).At({0, 0.37f, -0.514f}, {}, Vec3(0.16f)));
  // Closes the gap between the two grips, which start at 0.14, and runs 0.02 into each.
  kit.Paint(Palette::kSteel).Tube({{-0.16f, kHandleHeight, -0.56f}, {0.16f, kHandleHeight, -0.56f}}, 0.018f, 8);
  // The charge gauge is placed at this same position and tilt. The dark panel therefore stays
  // 0.004 behind the origin, and the casing 0.006, so that no two faces share a plane.
  MeshKit display = kit.At(kDisplay, {kDisplayTilt, 0, 0});
  display.Paint(Palette::kOrange).Box({0, 0, 0.026f}, {0.26f, 0.11f, 0.04f}, 0.014f);
  display.Paint(Palette::kInk).Panel({0, 0, 0.004f}, {0.21f, 0.064f});
}

}  // namespace

MeshPtr TrolleyMesh() {
  return CachedMesh("Trolley", [](MeshKit& kit) {
    Deck(kit);
    RightSide(kit);
    RightSide(kit.MirroredX());
    PowerPack(kit);
    kit.DarkenBelow(0.15f);
  });
}

MeshPtr TrolleyWheelMesh() {
  return CachedMesh("TrolleyWheel", [](MeshKit& kit) {
    // Lays the cylinders' upright axis along the trolley's X, which is the axle.
    MeshKit axle = kit.At({}, {0, 0, 90});
    axle.Paint(Palette::kInk).Cylinder({0, -0.03f, 0}, kWheelRadius, 0.06f, 12, 0.015f);
    // Tyre, hub and spoke are 0.06, 0.066 and 0.072 thick, so each stands out of the last by 0.003
    // on both sides.
    axle.Paint(Palette::kSnow).Cylinder({0, -0.033f, 0}, 0.048f, 0.066f, 10);
    // The spoke that shows it rolling.
    axle.Paint(Palette::kOrange).Box({}, {0.09f, 0.072f, 0.02f});
  });
}

MeshPtr TrolleyStandMesh() {
  return CachedMesh("TrolleyStand", [](MeshKit& kit) {
    // The middle of the posts in depth: (1.5 - 0.14) / 2 = 0.68, which puts their rear face at
    // 0.75, flush with the mat's end.
    const float back = (kStand.z - kStandPostDepth) / 2;
    kit.Paint(Palette::kSlate).Box({0, 0.003f, 0}, {kStand.x, 0.006f, kStand.z});
    for (const float side : {-1.0f, 1.0f}) {
      kit.Paint(Palette::kYellow).Box({side * (kStand.x / 2 - 0.035f), 0.03f, 0}, {0.07f, 0.06f, kStand.z}, 0.018f);
      // The posts stop at the height of the board's middle, so their ends are hidden inside it.
      kit.Paint(Palette::kSteel).Cylinder({side * 0.36f, 0, back}, 0.028f, kStand.y - 0.2f, 8);
    }
    kit.Paint(Palette::kGreen).Box({0, 0.2f, back}, {kStand.x - 0.14f, 0.4f, kStandPostDepth}, 0.03f);
    kit.Box({0, kStand.y - 0.2f, back}, {kStand.x - 0.1f, 0.4f, 0.08f}, 0.03f);
    kit.Paint(Palette::kCream).Box({0, kStand.y - 0.2f, back}, {kStand.x - 0.2f, 0.3f, 0.09f});

    // On the sign: a trolley with a box, and a bolt.
    MeshKit sign = kit.At({-0.1f, kStand.y - 0.2f, back - 0.05f});
    sign.Paint(Palette::kDarkGreen)
        .Tube({{-0.17f, 0.1f, 0}, {-0.12f, 0.1f, 0}, {-0.11f, -0.06f, 0}, {0.14f, -0.06f, 0}}, 0.011f);
    for (const float x : {-0.07f, 0.1f}) sign.Ellipsoid({x, -0.1f, 0}, {0.024f, 0.024f, 0.008f}, 8);
    sign.Paint(Palette::kCardboard).Box({0.015f, 0.015f, 0}, {0.17f, 0.12f, 0.014f});
    Bolt(sign.Paint(Palette::kOrange).At({0.31f, 0, 0.004f}, {}, Vec3(0.22f)));
  });
}

MeshPtr BatteryMesh() {
  return CachedMesh("Battery", [](MeshKit& kit) {
    // The terminals add the 0.025 left off here, so the whole battery is kBattery.y high.
    const float body = kBattery.y - 0.025f;
    kit.Paint(Palette::kLeaf).Box({0, body / 2, 0}, {kBattery.x, body, kBattery.z}, 0.014f);
    kit.Paint(Palette::kInk).Box({0, body - 0.02f, 0}, {kBattery.x + 0.006f, 0.044f, kBattery.z + 0.006f}, 0.01f);
    kit.Paint(Palette::kRed).Cylinder({0.06f, body, 0}, 0.018f, 0.025f, 8);
    kit.Paint(Palette::kSteel).Cylinder({-0.06f, body, 0}, 0.018f, 0.025f, 8);
    Bolt(kit.Paint(Palette::kYellow).At({0, 0.075f, -kBattery.z / 2}, {}, Vec3(0.11f)));
  });
}

MeshPtr TrolleyPortraitMesh() {
  return CachedMesh("TrolleyPortrait", [](MeshKit& kit) {
    // The turn comes first, so that mounts and mirroring below still work in the trolley's own
    // axes: a wheel at x = 0.33 is mirrored to -0.33 and then turned with the rest.
    MeshKit sideOn = kit.At({}, {0, 120, 0});
    sideOn.Add(TrolleyMesh()).At(kBatteryMount).Add(BatteryMesh());
    for (MeshKit side : {sideOn, sideOn.MirroredX()}) {
      for (const Vec3& wheel : {kFrontWheel, kBackWheel}) side.At(wheel).Add(TrolleyWheelMesh());
    }
  });
}

}  // namespace Tillory::Quornfield

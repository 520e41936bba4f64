/*
 * Models loose fruit, vegetables and nuts in the unit box, without labels. Bodies are ellipsoids
 * or turned profiles in the product's colour, while the accent mostly goes to leaves, stalks and
 * cut flesh. Leaf, Stalk and Lobes are the shared parts: Leaf draws wherever the given pen stands,
 * while Stalk and Lobes build round the middle axis. Small parts are left out when Fine() is
 * false, and some bodies then change to a plainer form of similar size.
 */
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/models/product_look.h"

namespace Tillory::Quornfield::ProductShapes {

namespace {
constexpr int kSides = 10;

// Both sides of a pointed leaf that grows along +X from the pen's origin.
void Leaf(MeshKit pen, Color color, float length) {
  // The pen is taken by value, as callers hand over the temporary that At returns. A length of
  // 0.42 puts the widest points 0.189 along and 0.113 to either side.
  const Vec3 tip(length, 0, 0);
  const Vec3 left(length * 0.45f, 0.02f, length * 0.27f);
  const Vec3 right(length * 0.45f, 0.02f, -length * 0.27f);
  // The second face has the same corners in the opposite order, so the leaf can be seen from below
  // too.
  pen.Paint(color).Face({{}, left, tip, right}).Face({{}, right, tip, left});
}

void Stalk(MeshKit& kit, Color color, float foot, float radius) {
  // Leans to end at height 1. The foot should lie inside the flesh, or the stalk would float: the
  // pear's starts at 0.9 under a top of 0.95.
  if (kit.Fine()) kit.Paint(color).Tube({{0, foot, 0}, {0.04f, 1, 0}}, radius, 4);
}

// Swells of a gourd or pepper, set round the middle.
void Lobes(MeshKit& kit, int count, Vec3 radii) {
  if (!kit.Fine()) {
    kit.Ellipsoid({0, radii.y, 0}, {0.5f, radii.y, 0.5f}, kSides);
    return;
  }
  for (int i = 0; i < count; ++i) {
    // The offset puts the outer edge of each lobe at exactly 0.5. For the pepper the centre is at
    // 0.3 - 0.5 = -0.2, and its radius of 0.3 reaches -0.5.
    kit.At({}, {0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0})
        .Ellipsoid({0, radii.y, radii.z - 0.5f}, radii, 6);
  }
}

}  // namespace

void Fruit(MeshKit& kit, const ProductLook& look) {
  // The profile turns down from 0.88 to 0.8 at the axis, which makes the dimple where the stalk
  // stands.
  kit.Lathe({}, {{0, 0}, {0.26f, 0.03f}, {0.47f, 0.32f}, {0.5f, 0.6f}, {0.36f, 0.85f}, {0.14f, 0.88f}, {0, 0.8f}},
            kSides);
  Stalk(kit, Palette::kDarkWood, 0.8f, 0.035f);
  if (kit.Fine()) Leaf(kit.At({0.02f, 0.88f, 0}, {-35, 0, 16}), look.accent, 0.42f);
}

void Citrus(MeshKit& kit, const ProductLook& look) {
  kit.Ellipsoid({0, 0.47f, 0}, {0.5f, 0.47f, 0.5f}, kSides);
  if (!kit.Fine()) return;
  for (const float yaw : {20.0f, 170.0f}) Leaf(kit.At({0, 0.95f, 0}, {-25, yaw, 6}), look.accent, 0.34f);
}

void Pear(MeshKit& kit, const ProductLook& look) {
  kit.Lathe({}, {{0, 0}, {0.33f, 0.06f}, {0.5f, 0.3f}, {0.42f, 0.56f}, {0.27f, 0.82f}, {0.15f, 0.93f}, {0, 0.95f}},
            kSides);
  Stalk(kit, look.accent, 0.9f, 0.06f);
}

void Oval(MeshKit& kit, const ProductLook& look) {
  // Set off centre to reach 0.5 on one side. The smaller ellipsoid fills the other side out to
  // -0.5 and makes the fruit lopsided.
  kit.Ellipsoid({0.06f, 0.47f, 0}, {0.44f, 0.47f, 0.5f}, kSides);
  if (!kit.Fine()) return;
  kit.Ellipsoid({-0.2f, 0.36f, 0}, {0.3f, 0.3f, 0.34f}, 7);
  Leaf(kit.At({0.3f, 0.84f, -0.1f}, {35, 165, 10}), look.accent, 0.42f);
}

// Cut across, with the cut towards the customer.
void Halved(MeshKit& kit, const ProductLook& look) {
  // This pen's up axis points to the front, so a greater height is nearer the customer. The flesh
  // at 0.97 lands at z -0.47 and the core at 0.99 at -0.49.
  MeshKit lying = kit.At({0, 0.5f, 0.5f}, {-90, 0, 0});
  lying.Lathe({}, {{0, 0}, {0.36f, 0.16f}, {0.5f, 0.55f}, {0.5f, 0.97f}}, kSides);
  lying.Paint(look.accent).Lathe({}, {{0.5f, 0.97f}, {0, 0.97f}}, kSides);
  if (!kit.Fine()) return;
  lying.Paint(Palette::kCream).Lathe({}, {{0.15f, 0.99f}, {0, 0.99f}}, 8);
  kit.Paint(Palette::kInk);
  // Ten seeds, from 0.19 to 0.27 out, clear of the core's radius of 0.15.
  for (float roll = 0; roll < 360; roll += 36)
    kit.At({0, 0.5f, -0.49f}, {0, 0, roll}).Panel({0, 0.23f, 0}, {0.035f, 0.08f});
}

void Crowned(MeshKit& kit, const ProductLook& look) {
  kit.Ellipsoid({0, 0.43f, 0}, {0.5f, 0.43f, 0.5f}, kSides);
  if (kit.Fine()) kit.Paint(look.accent).Lathe({}, {{0.09f, 0.82f}, {0.2f, 1}, {0, 0.9f}}, 5);
}

void Squat(MeshKit& kit, const ProductLook& look) {
  kit.Ellipsoid({0, 0.44f, 0}, {0.5f, 0.44f, 0.5f}, kSides);
  Stalk(kit, look.accent, 0.85f, 0.04f);
  for (float yaw = 0; yaw < 360 && kit.Fine(); yaw += 72)
    Leaf(kit.At({0, 0.92f, 0}, {0, yaw, -14}), look.accent, 0.32f);
}

void Leafy(MeshKit& kit, const ProductLook& look) {
  kit.Ellipsoid({0, 0.53f, 0}, {0.43f, 0.47f, 0.43f}, kSides);
  for (int leaf = 0; leaf < 3 && kit.Fine(); ++leaf) {
    // Each leaf is a step lighter than the last, so that they stand apart where they overlap.
    kit.Paint(look.accent.Lighter(0.12f * static_cast<float>(leaf)));
    kit.At({}, {0, 60 + 120.0f * static_cast<float>(leaf), 0}).Ellipsoid({0, 0.38f, -0.2f}, {0.42f, 0.38f, 0.3f}, 6);
  }
}

void Florets(MeshKit& kit, const ProductLook& look) {
  // With details on, this is only the middle, and four balls round it give the width. Without them
  // it grows to 0.48 to keep the outline.
  kit.Ellipsoid({0, 0.72f, 0}, kit.Fine() ? Vec3(0.3f, 0.28f, 0.3f) : Vec3(0.48f, 0.28f, 0.48f), 7);
  for (float yaw = 20; yaw < 360 && kit.Fine(); yaw += 90) kit.At({}, {0, yaw, 0}).Sphere({0, 0.6f, -0.26f}, 0.25f, 6);
  kit.Paint(look.accent).Lathe({}, {{0.17f, 0}, {0.2f, 0.2f}, {0.43f, 0.52f}}, 6);
}

void Nut(MeshKit& kit, const ProductLook& look) {
  kit.Ellipsoid({0, 0.5f, 0}, Vec3(0.5f), kSides);
  if (!kit.Fine()) return;
  kit.Paint(look.accent);
  // The eyes' centres lie a little under the shell, about 0.47 from its middle, so only their
  // outer part shows.
  for (const Vec3& eye : {Vec3(-0.12f, 0.78f, -0.36f), Vec3(0.12f, 0.78f, -0.36f), Vec3(0, 0.62f, -0.45f)})
    kit.Sphere(eye, 0.06f, 5);
}

void Root(MeshKit& kit, const ProductLook& look) {
  kit.Lathe({}, {{0, 0}, {0.3f, 0.07f}, {0.5f, 0.3f}, {0.36f, 0.53f}, {0, 0.6f}}, kSides);
  // Drawn at either level of detail, since the body ends at 0.6 and the leaves make up the rest.
  // The first At turns each leaf round the root, the second raises and widens it along its own
  // axes.
  for (float yaw = 0; yaw < 360; yaw += 120)
    Leaf(kit.At({0, 0.56f, 0}, {0, yaw, 0}).At({}, {0, 0, 58}, {1, 1, 1.7f}), look.accent, 0.52f);
}

// Lying on its side; each stripe is a slightly larger, thin slice.
void Striped(MeshKit& kit, const ProductLook& look) {
  MeshKit lying = kit.At({0, 0.5f, 0}, {0, 0, 90});
  lying.Sphere({}, 0.48f, kSides);
  lying.Paint(look.accent);
  // Half a turn is enough, because each ring passes through both ends of the fruit and shows on
  // both sides: four rings make eight stripes.
  for (float yaw = 0; yaw < 180 && kit.Fine(); yaw += 45)
    lying.At({}, {0, yaw, 90}).Lathe({}, {{0.495f, -0.055f}, {0.495f, 0.055f}}, 12);
}

void Pepper(MeshKit& kit, const ProductLook& look) {
  Lobes(kit, 4, {0.3f, 0.43f, 0.3f});
  Stalk(kit, look.accent, 0.7f, 0.075f);
}

void Pumpkin(MeshKit& kit, const ProductLook& look) {
  // Six lobes need to be narrower than the pepper's four. They sink towards the axis to about
  // 0.77, so the stalk's foot at 0.7 is hidden.
  Lobes(kit, 6, {0.27f, 0.43f, 0.31f});
  Stalk(kit, look.accent, 0.7f, 0.06f);
}

}  // namespace Tillory::Quornfield::ProductShapes

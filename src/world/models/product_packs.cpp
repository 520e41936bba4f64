/*
 * Models boxes, bags, bottles and other packs in the unit box, and puts the product's label on
 * each. Box-like packs take a flat label on the front or top, while round ones get theirs from
 * Sleeve, which wraps a printed band round the straight part. Stripe, Lid and Sleeve are shared by
 * many shapes. Stripe and Lid change the pen's colour, so parts in the product's own colour are
 * drawn before them. Heights add up to about 1, the top of the product.
 */
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/models/product_look.h"

namespace Tillory::Quornfield::ProductShapes {

namespace {
// Shared by sleeves and the parts above and below them, so that their corners meet without gaps.
constexpr int kSides = 10;
constexpr float kFront = -0.5f;

// A printed stripe that runs all round a box-shaped pack.
void Stripe(MeshKit& kit, Color color, float from, float to) {
  // Stands 0.006 outside the pack's walls, or it would share their surface. When Fine() is false
  // the pen also keeps its old colour, so callers paint again before the next accent part.
  if (kit.Fine()) kit.Paint(color).Block({-0.506f, from, -0.506f}, {0.506f, to, 0.506f});
}

void Lid(MeshKit& kit, Color color, float radius, float from, float to = 1) {
  // Draws a wall and a flat top, with no underside. Narrow caps make do with 6 sides: the bottle's
  // radius of 0.21 does, the tub's 0.5 gets all 10.
  kit.Paint(color).Lathe({}, {{radius, from}, {radius, to}, {0, to}}, radius < 0.3f ? 6 : kSides);
}

// The labelled, straight part of something round.
void Sleeve(MeshKit& kit, const ProductLook& look, Color color, Vec2 bottom, Vec2 top) {
  // Both points are radius and height. Their difference in height goes to LabelBand so that the
  // badges stay round: for the bottle 0.6 - 0.24 = 0.36.
  LabelBand(kit, look, color, top.y - bottom.y).Lathe({}, {bottom, top}, kSides);
}
}  // namespace

void Carton(MeshKit& kit, const ProductLook& look) {
  kit.Block({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f});
  const bool tall = look.size.y > look.size.x;
  // A box as tall as it is wide counts as low. The tall one's label is centred at 0.45, about
  // midway between the stripes, which leave 0.11 to 0.78 free.
  if (tall) {
    Stripe(kit, look.accent, 0.78f, 0.92f);
    Stripe(kit, look.accent, 0.06f, 0.11f);
  } else if (kit.Fine()) {
    kit.Paint(look.accent);
    // The straps are bigger than the box, 1.004 high and 1.02 deep, so they show on its top, front
    // and back.
    for (const float x : {-0.4f, 0.4f}) kit.Box({x, 0.502f, 0}, {0.1f, 1.004f, 1.02f});
  }
  AddFrontLabel(kit, look, {0, tall ? 0.45f : 0.5f, kFront}, 0.84f);
}

void FlatBox(MeshKit& kit, const ProductLook& look) {
  kit.Block({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f});
  Stripe(kit, look.accent, 0.3f, 0.65f);
  AddTopLabel(kit, look, kUp, 0.86f);
}

void Gable(MeshKit& kit, const ProductLook& look) {
  kit.Block({-0.5f, 0, -0.5f}, {0.5f, 0.78f, 0.5f});
  Stripe(kit, look.accent, 0.04f, 0.17f);
  // The roof keeps its full width and closes only in depth, ending at 0.94. The ridge begins at
  // 0.92, inside it, and carries on to 1.
  kit.Paint(look.accent).Taper({0, 0.78f, 0}, {1, 1}, {1, 0.06f}, 0.16f);
  if (kit.Fine()) kit.Box({0, 0.96f, 0}, {1, 0.08f, 0.06f});
  AddFrontLabel(kit, look, {0, 0.47f, kFront}, 0.92f);
}

void Sack(MeshKit& kit, const ProductLook& look) {
  kit.Block({-0.5f, 0, -0.5f}, {0.5f, 0.76f, 0.5f});
  // Drawn before Stripe, while the pen still has the product's colour.
  kit.Taper({0, 0.76f, 0}, {1, 1}, {0.96f, 0.14f}, 0.16f);
  Stripe(kit, look.accent, 0.03f, 0.12f);
  if (kit.Fine()) kit.Paint(look.accent).Box({0, 0.945f, 0}, {1, 0.11f, 0.2f});
  AddFrontLabel(kit, look, {0, 0.44f, kFront}, 0.8f);
}

void Bag(MeshKit& kit, const ProductLook& look) {
  kit.Taper({0, 0, 0}, {1, 0.35f}, {0.92f, 1}, 0.2f).Block({-0.46f, 0.2f, -0.5f}, {0.46f, 0.74f, 0.5f});
  kit.Taper({0, 0.74f, 0}, {0.92f, 1}, {1, 0.08f}, 0.19f);
  if (kit.Fine())
    kit.Paint(look.accent).Box({0, 0.96f, 0}, {1, 0.08f, 0.08f}).Box({0, 0.03f, 0}, {1.01f, 0.06f, 0.56f});
  // The front is upright only between 0.2 and 0.74, and 0.47 is the middle of that stretch.
  AddFrontLabel(kit, look, {0, 0.47f, kFront}, 0.72f);
}

void Bottle(MeshKit& kit, const ProductLook& look) {
  // Leaves the wall open from 0.24 to 0.6 for the sleeve, whose ends have the same radius of 0.5.
  kit.Lathe({}, {{0.47f, 0}, {0.5f, 0.24f}}, kSides).Lathe({}, {{0.5f, 0.6f}, {0.42f, 0.73f}, {0.17f, 0.92f}}, kSides);
  Sleeve(kit, look, look.accent, {0.5f, 0.24f}, {0.5f, 0.6f});
  if (kit.Fine()) Lid(kit, look.accent, 0.21f, 0.91f);
}

void Can(MeshKit& kit, const ProductLook& look) {
  Sleeve(kit, look, look.color, {0.5f, 0.06f}, {0.5f, 0.9f});
  kit.Paint(Palette::kSteel).Lathe({}, {{0.5f, 0.9f}, {0.43f, 1}, {0, 0.98f}}, kSides);
  // Still in steel from the line above.
  if (kit.Fine()) kit.Lathe({}, {{0.44f, 0}, {0.5f, 0.06f}}, kSides);
}

void Jar(MeshKit& kit, const ProductLook& look) {
  kit.Lathe({}, {{0.45f, 0}, {0.5f, 0.1f}}, kSides).Lathe({}, {{0.5f, 0.66f}, {0.41f, 0.82f}}, kSides);
  Sleeve(kit, look, look.color.Lighter(0.2f), {0.5f, 0.1f}, {0.5f, 0.66f});
  // Starts at 0.8, below the end of the shoulder at 0.82, and is wider, so it covers the glass's
  // open edge.
  Lid(kit, look.accent, 0.46f, 0.8f);
}

void Pot(MeshKit& kit, const ProductLook& look) {
  Sleeve(kit, look, look.color, {0.36f, 0}, {0.47f, 0.92f});
  Lid(kit, look.accent, 0.5f, 0.92f);
}

void Tub(MeshKit& kit, const ProductLook& look) {
  Sleeve(kit, look, look.color, {0.42f, 0}, {0.47f, 0.8f});
  Lid(kit, look.accent, 0.5f, 0.8f);
  AddTopLabel(kit, look, kUp, 0.72f);
}

void Pump(MeshKit& kit, const ProductLook& look) {
  kit.Lathe({}, {{0.5f, 0.56f}, {0.38f, 0.68f}, {0, 0.72f}}, kSides);
  Sleeve(kit, look, look.color, {0.5f, 0}, {0.5f, 0.56f});
  kit.Paint(look.accent).Box({0.14f, 0.96f, 0}, {0.56f, 0.07f, 0.2f});
  // The stem ends at 0.94, inside the spout, whose underside is at 0.925.
  if (kit.Fine()) kit.Lathe({}, {{0.19f, 0.7f}, {0.19f, 0.79f}, {0.07f, 0.8f}, {0.07f, 0.94f}}, 6);
}

void Spray(MeshKit& kit, const ProductLook& look) {
  kit.Lathe({}, {{0.5f, 0.48f}, {0.2f, 0.7f}, {0.17f, 0.86f}}, kSides);
  Sleeve(kit, look, look.color, {0.5f, 0}, {0.5f, 0.48f});
  kit.Paint(look.accent).Box({0.08f, 0.93f, 0}, {0.82f, 0.14f, 0.36f});
  if (kit.Fine()) kit.Paint(Palette::kRed).At({0.36f, 0.8f, 0}, {0, 0, 35}).Box({}, {0.1f, 0.17f, 0.16f});
}

void Flask(MeshKit& kit, const ProductLook& look) {
  // Each piece starts with the size at which the one below ended, and the heights 0.62, 0.22 and
  // 0.16 make 1. The lowest narrows only in width, so its front stays flat for the label.
  kit.Taper({}, {0.8f, 1}, {1, 1}, 0.62f).Taper({0, 0.62f, 0}, {1, 1}, {0.6f, 0.8f}, 0.22f);
  kit.Paint(look.accent).Taper({0, 0.84f, 0}, {0.6f, 0.8f}, {0.5f, 0.7f}, 0.16f);
  AddFrontLabel(kit, look, {0, 0.41f, kFront}, 0.84f);
}

void Multipack(MeshKit& kit, const ProductLook& look) {
  for (int i = 0; i < 6 && kit.Fine(); ++i) {
    const Vec3 base(static_cast<float>(i % 3 - 1) * 0.32f, 0.62f, i < 3 ? -0.24f : 0.24f);
    kit.At(base, {}, {1, 1, 1.4f}).Lathe({}, {{0.15f, 0}, {0.15f, 0.16f}, {0.07f, 0.38f}, {0, 0.38f}}, 5);
  }
  if (!kit.Fine()) kit.Taper({0, 0.62f, 0}, {0.95f, 0.95f}, {0.8f, 0.6f}, 0.38f);
  // Comes after the bottles, which need the product's colour.
  kit.Paint(look.accent).Block({-0.5f, 0, -0.5f}, {0.5f, 0.62f, 0.5f});
  AddFrontLabel(kit, look, {0, 0.31f, kFront}, 0.6f);
}

void PaperRolls(MeshKit& kit, const ProductLook& look) {
  for (const float x : {-0.25f, 0.25f}) {
    // Each roll has a pen of half the width, so its radius of 0.48 becomes 0.24 across and the two
    // don't touch.
    MeshKit roll = kit.At({x, 0, 0}, {}, {0.5f, 1, 1});
    roll.Lathe({}, {{0.48f, 0}, {0.48f, 1}, {0.17f, 1}}, kSides);
    if (kit.Fine()) roll.Paint(Palette::kCardboard).Lathe({}, {{0.17f, 1}, {0, 0.85f}}, kSides);
  }
  kit.Paint(look.accent).Block({-0.5f, 0.22f, -0.5f}, {0.5f, 0.72f, 0.5f});
  AddFrontLabel(kit, look, {0, 0.47f, kFront}, 0.47f);
}

}  // namespace Tillory::Quornfield::ProductShapes

/*
 * Models packed fresh goods inside a unit box, which the pen stretches to the product's size.
 * Shapes draw their first part in the pen's starting colour, then repaint the pen for what
 * follows. A colour stays on the pen until the next Paint, so the order of calls matters. Details
 * hang on Fine(), and some shapes put one plain block in their place when it is false.
 */
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/models/product_look.h"

namespace Tillory::Quornfield::ProductShapes {

namespace {
constexpr float kDishHeight = 0.45f;

void Dish(MeshKit& kit, const ProductLook& look) {
  kit.Taper({}, {0.88f, 0.84f}, {1, 1}, kDishHeight);
  if (kit.Fine()) AddTopLabel(kit, look, {-0.33f, 0.98f, -0.26f}, 0.42f);
}
}  // namespace

// Its cut end faces the customer.
void Loaf(MeshKit& kit, const ProductLook& look) {
  const std::vector<Vec2> slice = {{-0.4f, 0},   {-0.4f, 0.55f}, {-0.5f, 0.68f}, {-0.4f, 0.9f}, {0, 1},
                                   {0.4f, 0.9f}, {0.5f, 0.68f},  {0.4f, 0.55f},  {0.4f, 0}};
  // Stops 0.01 short of the front, which leaves that depth for the crumb. The crumb is the same
  // outline shrunk and raised by 0.06, so it tops out at 0.93 and a rim of crust shows round it.
  kit.Extrude(slice, -0.49f, 0.5f);
  if (!kit.Fine()) return;
  kit.Paint(look.accent).At({0, 0.06f, 0}, {}, {0.86f, 0.87f, 1}).Extrude(slice, -0.5f, -0.49f);
  kit.Paint(look.color.Lighter(0.35f));
  for (const float z : {-0.25f, 0.0f, 0.25f}) kit.At({0, 0.96f, z}).Box({}, {0.44f, 0.09f, 0.05f});
}

void EggBox(MeshKit& kit, const ProductLook& look) {
  kit.Taper({}, {0.92f, 0.86f}, {1, 1}, 0.55f);
  kit.Paint(look.accent);
  for (int i = 0; i < 8 && kit.Fine(); ++i) {
    // Four columns at x -0.36, -0.12, 0.12 and 0.36, in two rows. Each egg starts on the box's
    // edge at 0.55 and ends at 0.55 + 0.45 = 1, the full height.
    const Vec3 base((static_cast<float>(i % 4) - 1.5f) * 0.24f, 0.55f, i < 4 ? -0.23f : 0.23f);
    kit.At(base, {}, {1, 1, 1.85f}).Lathe({}, {{0.11f, 0}, {0.085f, 0.3f}, {0, 0.45f}}, 6);
  }
  if (!kit.Fine()) kit.Taper({0, 0.55f, 0}, {0.9f, 0.85f}, {0.8f, 0.6f}, 0.4f);
}

// A cut of meat or fish, with its streaks of fat.
void Tray(MeshKit& kit, const ProductLook& look) {
  Dish(kit, look);
  // The meat rises from the dish's rim to about 0.9, so the streaks at 0.93 lie just clear of it.
  kit.Paint(look.accent).At({0.03f, kDishHeight, 0}, {0, 8, 0}, {0.84f, 1, 0.76f}).Cylinder({}, 0.5f, 0.45f, 9);
  kit.Paint(look.accent.Lighter(0.65f));
  for (const float x : {-0.08f, 0.08f, 0.24f}) {
    if (kit.Fine()) kit.At({x, 0.93f, 0}, {90, 14, 0}).Panel({}, {0.025f, 0.56f});
  }
}

void Rolls(MeshKit& kit, const ProductLook& look) {
  Dish(kit, look);
  for (int i = 0; i < 5 && kit.Fine(); ++i) {
    // Pairs fill x 0.3 and 0.01, and the fifth roll goes to x -0.28 at the back. The front place
    // beside it stays empty, for that is where Dish lays its label.
    MeshKit roll =
        kit.At({0.3f - static_cast<float>(i / 2) * 0.29f, kDishHeight, i % 2 ? -0.22f : 0.22f}, {}, {0.26f, 1, 0.4f});
    roll.Paint(look.accent).Lathe({}, {{0.5f, 0}, {0.5f, 0.5f}}, 6);
    roll.Paint(Palette::kSnow).Lathe({}, {{0.5f, 0.5f}, {0, 0.5f}}, 6);
    roll.Paint(i % 2 ? Palette::kLime : Palette::kCoral).Lathe({}, {{0.24f, 0.53f}, {0, 0.55f}}, 5);
  }
  if (!kit.Fine()) kit.Paint(Palette::kSnow).Box({0, 0.7f, 0}, {0.8f, 0.5f, 0.7f});
}

void Wheel(MeshKit& kit, const ProductLook& look) {
  kit.Lathe({}, {{0.42f, 0}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.42f, 1}, {0, 1}}, 10);
  // The band's radius of 0.507 clears the rind's 0.5. Its height argument must equal 0.78 - 0.22,
  // or the label is stretched.
  LabelBand(kit, look, look.accent, 0.56f).Lathe({}, {{0.507f, 0.22f}, {0.507f, 0.78f}}, 10);
  AddTopLabel(kit, look, kUp, 0.6f);
}

void Cake(MeshKit& kit, const ProductLook& look) {
  kit.Lathe({}, {{0.44f, 0.05f}, {0.44f, 0.7f}, {0.38f, 0.78f}, {0, 0.8f}}, 10);
  kit.Paint(Palette::kYellow).Lathe({}, {{0.5f, 0}, {0.5f, 0.05f}, {0.4f, 0.06f}}, 10);
  if (!kit.Fine()) return;
  kit.Paint(look.color.Mixed(Palette::kPink, 0.6f)).Lathe({}, {{0.447f, 0.3f}, {0.447f, 0.42f}}, 10);
  kit.Paint(look.accent);
  for (float yaw = 0; yaw < 360; yaw += 72)
    kit.At({}, {0, yaw, 0}).Lathe({0, 0.78f, -0.26f}, {{0.08f, 0}, {0.07f, 0.14f}, {0, 0.22f}}, 4);
}

void Bowl(MeshKit& kit, const ProductLook& look) {
  kit.Lathe({}, {{0.49f, 0.68f}, {0.3f, 0.88f}, {0, 0.92f}}, 10);
  LabelBand(kit, look, look.accent, 0.7f).Lathe({}, {{0.36f, 0}, {0.5f, 0.7f}}, 10);
  for (int i = 0; i < 6 && kit.Fine(); ++i) {
    kit.Paint(i % 2 ? Palette::kLeaf : look.accent.Mixed(Palette::kOrange, 0.5f));
    // Steps of 62 degrees instead of an even 60, and two distances from the middle, keep the
    // pieces from forming a neat ring.
    kit.At({}, {0, static_cast<float>(i) * 62, 0}).Box({0, 0.9f, i % 2 ? -0.26f : -0.13f}, {0.13f, 0.16f, 0.09f});
  }
}

void Drumsticks(MeshKit& kit, const ProductLook& look) {
  // The same tray as Dish, drawn directly because Dish would add a label.
  kit.Taper({}, {0.88f, 0.84f}, {1, 1}, kDishHeight);
  for (const float side : {-1.0f, 1.0f}) {
    // The right leg is turned half round, so the two lie head to tail.
    MeshKit leg = kit.At({side * 0.22f, 0.66f, 0}, {0, side > 0 ? 180 : 0, 0});
    leg.Paint(look.accent).Ellipsoid({0, 0, -0.14f}, {0.23f, 0.34f, 0.29f}, 7);
    if (kit.Fine())
      leg.Paint(Palette::kCream).Box({0, 0, 0.26f}, {0.08f, 0.18f, 0.28f}).Box({0, 0, 0.4f}, {0.17f, 0.24f, 0.06f});
  }
}

void Roast(MeshKit& kit, const ProductLook& look) {
  kit.Taper({}, {0.88f, 0.84f}, {1, 1}, kDishHeight);
  kit.Paint(look.accent).Taper({0, kDishHeight, 0.1f}, {0.76f, 0.62f}, {0.62f, 0.56f}, 0.48f);
  if (!kit.Fine()) return;
  kit.Paint(Palette::kRed).Box({0, 0.95f, 0.1f}, {0.36f, 0.08f, 0.54f});
  kit.Paint(look.accent.Lighter(0.25f));
  // The slice nearer the front is lower: 0.344 at z -0.28, then 0.324 at -0.38.
  for (const float z : {-0.28f, -0.38f}) kit.Taper({0, kDishHeight, z}, {0.74f, 0.07f}, {0.6f, 0.07f}, 0.4f + z * 0.2f);
}

}  // namespace Tillory::Quornfield::ProductShapes

/*
 * Builds the laptop and its table as one object with its origin on the tabletop. BuildLaptop
 * models a table for each entry of kTables, with its own copy of the laptop and the desk things,
 * and lists their outlines in that order before it sets the level. The screen shows a shop page
 * that PaintWebShop draws from product pictures.
 */
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "store/shop_laptop.h"
#include "world/floor_plan.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/store/fixtures.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;

constexpr Vec3 kTable{1.6f, 0.86f, 0.72f};
constexpr Vec3 kLaptop{0.56f, 0.38f, 0.38f};

struct TableStyle {
  Color top;
  Color frame;
  int drawerUnits;
  bool hasLamp;
};

constexpr TableStyle kTables[] = {
    {kPaleWood, kWood, 0, false},
    {kSnow, kGreen, 1, false},
    {kWood, kCream, 2, true},
};

void PaintWebShop(Painter& painter) {
  constexpr std::string_view kOffers[] = {"Apple", "Milk", "Bread", "Orange_Juice", "Honey", "Broccoli"};
  painter.Fill(kCream);
  painter.Box({{0, 0}, {256, 26}}, kTeal.Darker(0.2f));
  painter.Box({{40, 7}, {190, 19}}, kSnow, 6);
  painter.Blit(Pictures::Get("icon/basket")->Pixels(), {{228, 3}, {248, 23}});
  for (int i = 0; i < std::ssize(kOffers); ++i) {
    // Three cards to a row: i = 4 is column 1 of row 1, so its corner is (10 + 81, 33 + 63) = (91,
    // 96). The last card ends at (246, 153), inside the 256 by 160 picture.
    const Vec2 corner = Vec2(10, 33) + Vec2(i % 3, i / 3) * Vec2(81, 63);
    painter.Box({corner, corner + Vec2(74, 57)}, kWhite, 6);
    painter.Blit(Pictures::Get(fmt::format("product/{}", kOffers[i]))->Pixels(),
                 {corner + Vec2(17, 2), corner + Vec2(57, 42)});
    painter.Box({corner + Vec2(12, 44), corner + Vec2(62, 53)}, kGreen, 4);
  }
}

void Laptop(MeshKit kit) {
  kit.Paint(kSteel).Box(kUp * 0.012f, {kLaptop.x, 0.024f, kLaptop.z}, 0.01f);
  MeshKit deck = kit.At(kUp * 0.026f, {90, 0, 0});
  deck.Paint(kDarkSteel).Panel({0, -0.125f, 0}, {0.16f, 0.085f});
  // Four rows of ten keys, left out when the mesh is not a fine one. Key 0 lies at -0.216 across
  // and key 39 at 0.216, and the step of 0.048 leaves 8 mm between keys.
  for (int key = 0; key < (kit.Fine() ? 40 : 0); ++key) {
    deck.Paint(kSlate).Panel(Vec3(Vec2(key % 10 - 4.5f, key / 10 - 0.7f) * 0.048f, 0), Vec2(0.04f));
  }
  // The origin sits at the rear edge of the base, so the turn of 14 degrees swings the lid about
  // its hinge and not about its middle.
  MeshKit lid = kit.At({0, 0.02f, kLaptop.z / 2 - 0.01f}, {14, 0, 0});
  const Vec3 middle = kUp * (kLaptop.y / 2);
  lid.Paint(kSlate).Box(middle, {kLaptop.x, kLaptop.y, 0.018f}, 0.008f);
  // Pictures face -Z, so the one on the back of the lid is turned round. It and the screen lie 12
  // mm from the lid's middle, which is 3 mm clear of the 18 mm slab.
  lid.At(middle + kForward * 0.012f, {0, 180, 0}).Picture({}, Vec2(0.14f), Pictures::Get("icon/basket"), kMint);
  lid.Paint(kWhite, Finish::Glow)
      .Picture(middle - kForward * 0.012f, {0.52f, 0.33f}, Pictures::Paint("LaptopScreen", 256, 160, PaintWebShop));
}

// What carries the right-hand end of the top.
void TableEnd(MeshKit kit, const TableStyle& style, bool hasDrawers) {
  const Vec3 corner{kTable.x / 2 - 0.05f, kTable.y - 0.05f, kTable.z / 2 - 0.05f};
  kit.Paint(style.frame);
  if (!hasDrawers) {
    for (const float z : {-corner.z, corner.z}) {
      kit.Taper({corner.x - 0.03f, 0, z * 0.9f}, Vec2(0.05f), Vec2(0.08f), corner.y, 0.01f);
    }
    return;
  }
  kit.Block({corner.x - 0.4f, 0, -corner.z}, corner, 0.015f);
  for (const float y : {0.18f, 0.42f, 0.66f}) {
    kit.Paint(style.frame.Lighter(0.18f)).Box({corner.x - 0.2f, y, -corner.z}, {0.35f, 0.21f, 0.03f}, 0.01f);
    kit.Paint(kYellow).Box({corner.x - 0.2f, y + 0.04f, -corner.z - 0.02f}, {0.12f, 0.02f, 0.02f});
  }
}

void DeskThings(MeshKit kit, const TableStyle& style) {
  kit.Paint(kCoral).Cylinder({0.45f, 0, -0.12f}, 0.048f, 0.11f, 10, 0.008f);
  kit.At({0.505f, 0.055f, -0.12f}, {90, 0, 0}).Torus({}, 0.03f, 0.009f, 8);
  kit.Paint(kBrick).Cone({0.62f, 0, 0.18f}, 0.06f, 0.085f, 0.13f, 8);
  kit.Paint(kLeaf).Ellipsoid({0.62f, 0.23f, 0.18f}, {0.11f, 0.14f, 0.11f}, 8);
  MeshKit clipboard = kit.At({-0.52f, 0, -0.1f}, {0, 12, 0});
  clipboard.Paint(kBlue).Box(kUp * 0.006f, {0.22f, 0.012f, 0.3f});
  clipboard.Paint(kSnow).Box(kUp * 0.012f, {0.19f, 0.008f, 0.25f});
  if (!style.hasLamp) return;
  kit.Paint(kYellow).Cylinder({-0.64f, 0, 0.22f}, 0.07f, 0.02f, 10);
  kit.Tube({{-0.64f, 0, 0.22f}, {-0.68f, 0.28f, 0.22f}, {-0.52f, 0.44f, 0.16f}}, 0.011f);
  kit.Cone({-0.5f, 0.35f, 0.15f}, 0.09f, 0.035f, 0.11f, 10);
}

MeshPtr TableMesh(const TableStyle& style) {
  return MakeMesh([style](MeshKit& kit) {
    kit.Paint(style.top).Box(kUp * (kTable.y - 0.03f), {kTable.x, 0.06f, kTable.z}, 0.02f);
    // Both ends are drawn by the same function, the left one mirrored. One drawer unit goes on the
    // right with legs on the left, two fill both ends, and none gives four legs.
    TableEnd(kit, style, style.drawerUnits >= 1);
    TableEnd(kit.MirroredX(), style, style.drawerUnits >= 2);
    kit.DarkenBelow(0.4f);
    Laptop(kit.At({0, kTable.y, -0.05f}));
    DeskThings(kit.At(kUp * kTable.y), style);
  });
}

}  // namespace

ShopLaptop* BuildLaptop() {
  // The object stands where the laptop does, for whatever points at it.
  Object* root = Object::Create("Laptop");
  root->SetPose(FloorPlan::kLaptopTable.position + kUp * kTable.y, FloorPlan::kLaptopTable.Rotation());
  // Grown by 5 cm on each side, so its underside dips 5 cm into the table's box and no gap is left
  // between the two.
  root->Add<BoxCollider>(kLaptop + 0.1f, kUp * (kLaptop.y / 2));
  root->Add<BoxCollider>(kTable, -kUp * (kTable.y / 2));

  auto* laptop = root->Add<ShopLaptop>();
  laptop->interactionType = InteractionType::Store;
  for (const TableStyle& style : kTables) {
    // The root is at tabletop height, so the table goes down by 0.86 to stand on the floor.
    MeshRenderer* table = AddModel(root, "Table", TableMesh(style), -kUp * kTable.y);
    table->contactShadow = ContactShadow::Square;
    laptop->levelWiseLaptopTables.emplace_back(table->Owner()->Add<Outline>());
  }
  laptop->SetLevel(1);
  root->SetLayer(Layers::kResting);
  root->tag = "Rack";
  return laptop;
}

}  // namespace Tillory::Quornfield

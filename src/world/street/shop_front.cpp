// The shop from the street: walls, windows, awnings and the sign.
#include "world/street/shop_front.h"

#include "store/shop_customization.h"
#include "world/street/builders.h"
#include "world/street/evening_glow.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

using namespace FloorPlan;
using namespace Palette;

constexpr Area kShell = kShop.Grown(kWallThickness);
constexpr float kRoofLine = 4.85f;
constexpr float kAwningTop = 3.25f;
constexpr float kSill = 0.75f;
constexpr float kWindowTop = 2.55f;
constexpr float kFasciaStandOut = 0.1f;

// Four to one, like the 800 by 200 screen that AddShopSign puts there, so that nothing on it is
// stretched.
constexpr Vec2 kBannerMetres{5.2f, 1.3f};
constexpr float kLogoMetres = 1.6f;
constexpr Vec3 kBannerCenter{0.75f, 4.14f, kShell.minZ - 0.24f};
// The logo reaches east to -1.65 and the banner starts at -1.85, so they overlap by 0.2 m.
// Standing 0.12 m nearer the street keeps the logo in front.
constexpr Vec3 kLogoCenter{-2.45f, 4.14f, kShell.minZ - 0.36f};

// The kit is taken by value, so moving it to the middle of the window leaves the caller's pen
// where it was.
void Glazing(MeshKit kit, const Opening& window) {
  const Vec2 size = window.Size();
  kit = kit.At({window.Center(), kWallThickness / 2});
  kit.Paint(kGreen).Box({0, size.y / 2 - 0.42f, 0}, {size.x, 0.05f, 0.06f});
  // Unlit, so that the shop still shines through it after dark.
  for (float yaw : {0, 180}) kit.At({}, {0, yaw, 0}).Paint(kGlass.WithAlpha(0.12f), Finish::Halo).Panel({}, size);
  // A glint.
  kit.Paint(kWhite.WithAlpha(0.14f), Finish::Halo);
  // Each band gives the left edge at the bottom and the width. Both lean 0.8 to the right: the
  // wide one runs from -0.85 at the bottom to 0.25 at the top, which stays inside a pane that ends
  // at 1 on either side.
  for (Vec2 band : {Vec2(-0.85f, 0.3f), Vec2(-0.42f, 0.1f)}) {
    const float low = -size.y / 2, high = size.y / 2;
    kit.Face({{band.x, low, -0.01f},
              {band.x + 0.8f, high, -0.01f},
              {band.x + band.y + 0.8f, high, -0.01f},
              {band.x + band.y, low, -0.01f}});
  }
}

void Front(MeshKit& kit) {
  WallSide wall = OutsideOf(kit, kShell, Side::South);
  // The wall is measured from its west end, so world X of kShell.minX has to become 0.
  wall.openings = ShopFrontOpenings(-kShell.minX);
  wall.pen.Paint(kWhite).Slot(ShopCustomization::kExteriorWallSlot);
  wall.Cover(kCeiling);
  // Back to slot 0 before the rail, which would otherwise be drawn with the wall's finish.
  wall.pen.Slot(0).Paint(kSand);
  wall.Rail(0, 0.22f, 0.03f);
  wall.ShadeFloor();
  for (const Opening& opening : wall.openings) {
    // A bottom above the ground marks a window, whose sill is at 0.75. The doorway gets a green
    // frame and no glass.
    wall.pen.Paint(opening.bottom > 0 ? kSnow : kGreen);
    wall.Frame(opening, 0.09f);
    if (opening.bottom > 0) Glazing(wall.pen, opening);
  }
  for (Area section : {kShopExpansions[3], kShopExpansions[0], kStartingShop}) {
    Awning(wall.pen, section.minX - kShell.minX + 0.2f, section.maxX - kShell.minX - 0.2f, kAwningTop, kGreen);
  }
}

void Shell(MeshKit& kit) {
  Front(kit);
  kit.Slot(ShopCustomization::kExteriorWallSlot).Paint(kWhite);
  OutsideOf(kit, kShell, Side::West).Cover(kCeiling);
  // The storage room covers the rest of the east side.
  WallSide yardSide = OutsideOf(kit, {kShell.minX, kShell.maxX, kShell.minZ, kYard.maxZ}, Side::East);
  yardSide.Cover(kCeiling);
  yardSide.pen.Slot(0).Paint(kSand);
  yardSide.Rail(0, 0.22f, 0.03f);
  yardSide.ShadeFloor();
  // A downpipe: straight down to 0.25 m, then bending away from the wall to end 0.24 m out.
  yardSide.pen.Paint(kGreen).Tube({{0.5f, kCeiling, -0.08f}, {0.5f, 0.25f, -0.08f}, {0.5f, 0.1f, -0.24f}}, 0.055f, 8);

  Band(kit.Slot(ShopCustomization::kExteriorTopSlot), kShell, kCeiling + 0.1f, kRoofLine, kFasciaStandOut);
  FlatRoof(kit, kShell, kRoofLine, 0.28f);
  // Starts below the fascia, overlaps its lower edge by 1 cm and stands out further, 0.17 against
  // 0.1, so it covers the seam.
  Band(kit, kShell, kCeiling - 0.06f, kCeiling + 0.11f, 0.17f);
  // A board behind the banner's screen. Its centre is 0.08 back and it is 0.14 deep, which leaves
  // its face 1 cm behind the screen, with a margin of 0.07 all round.
  kit.Paint(kSnow).Box(kBannerCenter + kForward * 0.08f, {kBannerMetres + 0.14f, 0.14f}, 0.04f);
  kit.At(kLogoCenter + kForward * 0.01f, {90, 0, 0}).Cylinder({}, kLogoMetres / 2 + 0.06f, 0.24f, 32, 0.03f);
}

// What spills out of the windows after dark.
void LightOnPavement(MeshKit& kit) {
  constexpr Color kSpill = Color::Hex(0xFFE2A0, 0.4f);
  for (const Opening& opening : ShopFrontOpenings(0)) {
    // Lifted 13 mm so that it does not flicker against the pavement. Each patch widens by half a
    // metre to either side and fades to nothing 3 m out.
    kit.At({0, 0.013f, kShell.minZ})
        .Paint(kSpill, Finish::Halo)
        .Face(
            {{opening.left - 0.5f, 0, -3}, {opening.left, 0, 0}, {opening.right, 0, 0}, {opening.right + 0.5f, 0, -3}},
            {kWhite.WithAlpha(0), kWhite, kWhite, kWhite.WithAlpha(0)});
  }
}

void AddShopSign(Object* shop, ShopCustomization& look) {
  const auto banner = Kit::WorldScreen(shop, "ShopBanner", {800, 200}, kBannerMetres.x);
  banner.Owner()->SetLocalPosition(kBannerCenter);
  look._bannerImg = Kit::Icon(banner, "", 0).Fill();
  const auto name = Kit::PlainLabel(banner, "").Fill({48, 24});
  name->SetFontSize(96);
  name->SetMinScale(0.3f);
  name->SetBold(true);
  // A shop name that happens to contain markup is shown as typed.
  name->SetRichText(false);
  name->SetColor(kWhite);
  look._shopNameTxt = name;

  const auto logo = Kit::WorldScreen(shop, "ShopLogo", Vec2(256), kLogoMetres);
  logo.Owner()->SetLocalPosition(kLogoCenter);
  look._logoImg = Kit::Icon(logo, "", 0).Fill();
}

}  // namespace

std::vector<Opening> ShopFrontOpenings(float originX) {
  std::vector<Opening> openings;
  for (float center : {-14.25f, -11.55f, -8.25f, -5.55f, -2.6f, 0.0f, 2.6f}) {
    const float x = originX + center;
    // The comparison is exact, so the doorway's X has to be one of the listed centres. Any other
    // value would turn all seven openings into windows. The count matters as well, since Posters
    // takes one motif per opening.
    openings.push_back(center == kDoorway.position.x ? Doorway(x, kDoorwaySize)
                                                     : Opening{x - 1, x + 1, kSill, kWindowTop});
  }
  return openings;
}

void BuildShopFront(Object* shop, ShopCustomization& look) {
  look._shopExteriorMeshRenderer = AddScenery(shop, "ShopExterior", Shell);
  AddShopSign(shop, look);
  EveningGlow::Add(shop, MakeMesh(LightOnPavement));
  // The only gap in this solid is the doorway, so the windows stop whoever walks into them.
  AddSolidWithDoorway(shop, {kShell.minX, kShell.maxX, kShell.minZ, kShop.minZ}, kCeiling, kDoorway.position.x,
                      kDoorwaySize);
  AddSolid(shop, kShell.Min(kCeiling), kShell.Max(kRoofLine));
}

}  // namespace Tillory::Quornfield

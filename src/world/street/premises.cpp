/*
 * Builds the street and its buildings under one root object and keeps hold of the parts that
 * change later. BuildPremises clears the shared record first; then the daylight, shop, storage,
 * arcade and court builders get to fill it, while the ground, boundary, neighbours and street
 * furniture are built without it. ThePremises hands the record out for reading, so it is of use
 * only after BuildPremises has run.
 */
#include "world/street/premises.h"

#include "engine/base/app_static.h"
#include "engine/render/lighting.h"
#include "store/shop_customization.h"
#include "store/shop_customization_so.h"
#include "world/street/builders.h"
#include "world/street/evening_glow.h"
#include "world/street/scenery.h"
#include "world/street/shop_looks.h"

namespace Tillory::Quornfield {
namespace {

using namespace FloorPlan;

// From over the road, so that it shines on the shop front.
constexpr Vec3 kSunAngles{47, -32, 0};
constexpr SkyColors kDay{.zenith = Color::Hex(0x3F9BEF),
                         .horizon = Color::Hex(0xCDEBFB),
                         .cloud = kWhite,
                         .ambient = {0.8f, 0.82f, 0.88f},
                         .sunlight = {0.33f, 0.27f, 0.15f}};
constexpr SkyColors kEvening{.zenith = Color::Hex(0x27357F),
                             .horizon = Color::Hex(0xFFB56B),
                             .cloud = Color::Hex(0xF2A9A0, 0.75f),
                             .ambient = {0.52f, 0.52f, 0.66f},
                             .sunlight = {0.72f, 0.38f, 0}};

constexpr float kBoundaryHeight = 40;

AppStatic<Premises> premises;

void BuildDaylight(Object* root) {
  premises->sun = root->AddChild("Sun", {}, kSunAngles)->Add<Light>();
  premises->sun->shadowArea = {kMap.Grown(4).Min(-0.5f), kMap.Grown(2).Max(12)};
  // Each room's box reaches a little past its floor, walls and ceiling.
  for (Area room : {kShop, kStorage, kArcade})
    premises->sun->rooms.push_back({room.Grown(0.08f).Min(-0.1f), room.Grown(0.08f).Max(kCeiling + 0.08f)});
  premises->sky = root->AddChild("Sky")->Add<Sky>();
  premises->sky->day = kDay;
  premises->sky->evening = kEvening;
  Object* lights = root->AddChild("EveningLights");
  // Off at first, so that the world begins by day; EveningGlow is given the object to look after.
  lights->SetActive(false);
  root->Add<EveningGlow>(lights);
}

void BuildBoundary(Object* root) {
  Object* boundary = root->AddChild("Boundary");
  // Four slabs, 2 thick, stand just outside the map. All of them span the corners of the outer
  // area, so there is no gap to slip through.
  const Area outer = kMap.Grown(2);
  for (Area side :
       {Area{outer.minX, kMap.minX, outer.minZ, outer.maxZ}, Area{kMap.maxX, outer.maxX, outer.minZ, outer.maxZ},
        Area{outer.minX, outer.maxX, outer.minZ, kMap.minZ}, Area{outer.minX, outer.maxX, kMap.maxZ, outer.maxZ}}) {
    AddSolid(boundary, side.Min(-1), side.Max(kBoundaryHeight));
  }
}

// Until the saved look is announced.
void ShowFirstLooks(ShopCustomization& look) {
  // Every list in the catalogue needs at least one entry, because front() of an empty one is
  // undefined.
  const ShopCustomizationSO& looks = CustomizationCatalogue();
  look.OnShopLogoChanged(looks.logos.front().icon);
  look.OnShopBannerChanged(looks.banners.front().icon, looks.banners.front().textColor);
  look.OnShopExteriorTopChanged(looks.exteriorTop.front().material);
  look.OnShopExteriorWallChanged(looks.exteriorWalls.front().material);
  look.OnShopInteriorWallChanged(looks.interiorWalls.front().material);
  look.OnShopInteriorFloorChanged(looks.interiorFloors.front().material);
}

void BuildShop(Object* root) {
  RegisterShopSigns();
  RegisterShopFinishes();
  Object* shop = root->AddChild("ShopBuilding");
  // The component belongs to the shop object. The builders below get a reference to it, and the
  // record keeps a Ref.
  ShopCustomization& look = *shop->Add<ShopCustomization>();
  BuildShopFront(shop, look);
  BuildShopInterior(shop, look, premises);
  // Comes after both builders have had `look`, so that the looks are sent to a finished shop.
  ShowFirstLooks(look);
  premises->customization = &look;
}

}  // namespace

const Premises& ThePremises() { return *premises; }

void BuildPremises() {
  // Drops what an earlier world left behind. It has to come before BuildDaylight, which already
  // writes the sun and the sky.
  premises = Premises{};
  Object* root = Object::Create("Premises");
  BuildDaylight(root);
  BuildGround(root);
  BuildBoundary(root);
  BuildNeighbours(root);
  BuildStreetFurniture(root);
  BuildShop(root);
  BuildStorageRoom(root, premises);
  BuildArcadeRoom(root, premises);
  BuildCourt(root, premises);
}

}  // namespace Tillory::Quornfield

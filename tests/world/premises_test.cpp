#include "world/street/premises.h"

#include "engine/nav/nav.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "store/customization_management.h"
#include "store/shop_customization.h"
#include "store/shop_customization_so.h"
#include "support/game_test.h"
#include "world/floor_plan.h"

namespace Tillory::Quornfield {
namespace {

using namespace FloorPlan;

class PremisesTest : public EngineTest {
 protected:
  PremisesTest() { engine->LoadWorld(BuildPremises); }

  void Scan() {
    // The area reaches past the map's edge, so a gap leading off the map would show up as ground
    // to walk on.
    Nav::Configure({.area = {kMap.Grown(2).Min(-0.3f), kMap.Grown(2).Max(0.3f)}, .cellSize = 0.15f});
    Nav::Scan();
    // The scan advances as the world is stepped, so no path is asked for until it has ended.
    do Step();
    while (Nav::IsScanning());
  }
  static bool Reachable(Vec3 place) {
    const std::vector<Vec3> path = Nav::FindPath(kPlayerStart.position, place);
    // A path that stops elsewhere does not count: its end, flattened, must lie within 0.3 of the
    // place.
    return !path.empty() && glm::distance(Flat(path.back()), place) < 0.3f;
  }
  // The place is shut until these are gone.
  void ExpectOpens(const std::vector<Ref<Object>>& barriers, Vec3 place) {
    // This relies on the scan made before the call, so Scan must have run at least once.
    EXPECT_FALSE(Reachable(place)) << place.x << ", " << place.z;
    for (Object* barrier : barriers) barrier->SetActive(false);
    Scan();
    EXPECT_TRUE(Reachable(place)) << place.x << ", " << place.z;
  }
};

TEST_F(PremisesTest, EachRoomOpensInTurnAndNoWayLeadsOffTheMap) {
  const Premises& premises = ThePremises();
  Scan();
  EXPECT_TRUE(Reachable(kStartingShop.Center()));
  for (Vec3 point : kDeliveryPoints) EXPECT_TRUE(Reachable(point));
  // Barriers stay down from one call to the next. Each expansion must therefore still be shut with
  // all the earlier ones open, and open once its own walls go.
  for (size_t i = 0; i < kShopExpansions.size(); ++i)
    ExpectOpens(premises.shopExpansionWalls[i], kShopExpansions[i].Center());
  ExpectOpens(premises.storageLockedContent, kStartingStorage.Center());
  for (size_t i = 0; i < kStorageExpansions.size(); ++i)
    ExpectOpens(premises.storageExpansionWalls[i], kStorageExpansions[i].Center());
  ExpectOpens({premises.basketBallDoors}, kFreeThrowPoint);
  ExpectOpens({premises.arcadeDoors}, kArcade.Center());
  // Asked last, when the barriers above are all gone and a way out would be easiest to find.
  EXPECT_FALSE(Reachable({kArcade.Center().x, 0, kCourt.maxZ + 2})) << "the garden behind the arcade";
}

TEST_F(PremisesTest, EveryLookHasItsPicture) {
  const auto check = [](const auto& looks) {
    EXPECT_GE(looks.size(), 6u);
    for (const CustomizationData& look : looks)
      EXPECT_GT(look.icon->Size().x, Pictures::Get("nothing")->Size().x) << "it was never registered";
  };
  const ShopCustomizationSO& all = CustomizationCatalogue();
  check(all.logos);
  check(all.banners);
  for (const auto* surfaces : {&all.exteriorTop, &all.exteriorWalls, &all.interiorWalls, &all.interiorFloors})
    check(*surfaces);
}

using ShopLookTest = GameTest;

TEST_F(ShopLookTest, EachAnnouncedLookReachesItsOwnSlotsOnly) {
  Play("bot start");
  const ShopCustomization& shop = *ThePremises().customization;
  const CustomizationManagement& page = *CustomizationManagement::Instance();
  // The four are made alike, so the checks below tell them apart by identity and not by
  // appearance.
  const MaterialPtr top = MakeMaterial({}), outside = MakeMaterial({}), wall = MakeMaterial({}),
                    floor = MakeMaterial({});
  page.OnShopExteriorTopChangedEvent.Raise(top);
  page.OnShopExteriorWallChangedEvent.Raise(outside);
  page.OnShopInteriorWallChangedEvent.Raise(wall);
  page.OnShopInteriorFloorChangedEvent.Raise(floor);
  // False asks for black lettering, which the last check looks for.
  page.OnShopLogoTextColorChangedEvent.Raise(false);
  page.OnShopBannerChangedEvent.Raise(CustomizationCatalogue().banners[1].icon, kWhite);

  EXPECT_EQ(shop._shopExteriorMeshRenderer->GetMaterial(1), outside);
  EXPECT_EQ(shop._shopExteriorMeshRenderer->GetMaterial(2), top);
  EXPECT_EQ(shop._shopInteriorFloorMeshRenderer->GetMaterial(), floor);
  EXPECT_EQ(shop._shopInteriorWallMeshRendererExterior->GetMaterial(1), wall);
  EXPECT_EQ(shop._shopInteriorWallMeshRendererExterior->GetMaterial(2), floor);
  // Slot numbers differ between renderers: the floor look takes slot 0 here but slot 2 on the
  // exterior one above, while the wall look takes slot 1 on both.
  for (const MeshRenderer* inner : shop._shopInteriorWallMeshRenderers) {
    EXPECT_EQ(inner->GetMaterial(0), floor);
    EXPECT_EQ(inner->GetMaterial(1), wall);
  }
  EXPECT_EQ(shop._shopNameTxt->GetColor(), kBlack);
}

}  // namespace
}  // namespace Tillory::Quornfield

/*
 * Checks the game's content and the lookups over it: pictures, models, prices, levels, licences
 * and expansions. The Catalogue fixture runs one frame and hands out the item manager and the live
 * shop data, which some tests overwrite to provoke a certain answer. SceneHelpers reuses it for
 * small components that act by themselves over several frames, such as the return of fallen boxes.
 */
#include "core/catalogue.h"

#include <gmock/gmock.h>

#include "core/addressables_manager.h"
#include "core/item_manager.h"
#include "core/layers.h"
#include "core/prefs.h"
#include "core/scene_helpers.h"
#include "engine/anim/look_at_constraint.h"
#include "engine/io/json.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/texture.h"
#include "store/box_manager.h"
#include "support/game_test.h"
#include "world/floor_plan.h"

namespace Tillory::Quornfield {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Catalogue : public GameTest {
 protected:
  Catalogue() { driver.Step(); }

  // Held by reference, not copied: it is bound before the constructor's body runs the first frame.
  const Ref<ItemManager>& items = ItemManager::Instance();
  // The catalogue that the game itself reads, so a change made here shows in the lookups of
  // `items`.
  ShopData& shop = ShopCatalogue().shop;
};

TEST_F(Catalogue, EverythingOnSaleHasItsPictureAndItsModel) {
  // The lists hold different types that share only an `icon`, hence a generic lambda, called for
  // each list in turn. The battery is a single entry and is wrapped in a vector to fit.
  const auto checkPictures = [](const auto&... lists) {
    const auto check = [](const auto& list) {
      for (const auto& entry : list) EXPECT_TRUE(Pictures::Exists(entry.icon)) << entry.icon;
    };
    (check(lists), ...);
  };
  checkPictures(items->product->items, std::vector{items->GetBatteryData()}, shop.furnitures, shop.specialFurnitures,
                shop.cashCounters, shop.licenses, shop.expansions, shop.storage, shop.cashCounter, shop.services);
  for (const Item& item : items->product->items) EXPECT_TRUE(items->FindMeProduct(item.itemType));
  for (const CashCounterData& counter : shop.cashCounters) EXPECT_NO_THROW(counter.Recipe());
  EXPECT_NO_THROW(items->GetBatteryData().Recipe());
  EXPECT_TRUE(items->GetSpecialFurnitureTemplate(0));
  // Every expansion on sale needs its place in the floor plan, so the two tables must stay equally
  // long.
  EXPECT_EQ(shop.expansions.size(), FloorPlan::kShopExpansions.size());
  EXPECT_EQ(shop.storage.size(), FloorPlan::kStorageExpansions.size());
}

TEST_F(Catalogue, ANewPlayerCanAffordTheTutorialAndEveryServiceWithoutAds) {
  // Forty customers, who buy three of the cheapest margin each.
  float leastMargin = INFINITY;
  for (const Item& item : items->product->items) leastMargin = std::min(leastMargin, item.marketPrice - item.unitPrice);
  // Forty customers with three items each make 120 sales. At a least margin of 0.50 that would be
  // 60 to spend on the second licence, the first rack and the first expansion.
  EXPECT_LT(shop.licenses[1].price + shop.furnitures[0].unitPrice + shop.expansions[0].price, 40 * 3 * leastMargin);

  int energy = Prefs::UserEnergy();
  // Every service is paid once from the starting energy; a balance below 0 would mean that a
  // player has to earn more first.
  for (const ShopService& service : shop.services) energy -= service.energy;
  EXPECT_GE(energy, 0);
  Preferences::SetInt("UserXP", 116151);
  EXPECT_EQ(items->FindMeLevel(), 50);
}

TEST_F(Catalogue, BrokenContentIsNamedByFileAndKey) {
  // The products are altered in a copy and checked while the shop is still whole, so that the
  // error can only come from the products.
  ItemSO products = *items->product;
  products.items[3].license = 99;
  EXPECT_THAT([&] { CheckCatalogue(products, shop); },
              ThrowsMessage<FormatError>(HasSubstr("products.json: items[3].license")));
  shop.licenses[2].name = "Unheard Of";
  EXPECT_THAT([&] { CheckCatalogue(shop); }, ThrowsMessage<FormatError>(HasSubstr("shop.json: licenses[2].name")));
}

TEST_F(Catalogue, ALevelEndsWhereTheNextBegins) {
  // The upper bound is exclusive: 99 is level 1, 100 is already level 2. From 250 on, past the
  // last entry, the level is 3 and both bounds come back as 0.
  shop.levels = {{"1", {0, 100}}, {"2", {100, 250}}};
  for (const auto& [xp, level, min, max] : {std::tuple{99, 1, 0, 100}, {100, 2, 100, 250}, {250, 3, 0, 0}}) {
    Preferences::SetInt("UserXP", xp);
    // Starting from -1 shows that the zeros were written and not just left over.
    int from = -1;
    int to = -1;
    EXPECT_EQ(items->FindMeLevel(from, to), level) << xp;
    EXPECT_EQ(std::pair(from, to), std::pair(min, max)) << xp;
  }
}

TEST_F(Catalogue, LookupsFallBackInTheirOwnWays) {
  EXPECT_EQ(items->FindMeItemSalePrice(ItemType::Milk), items->FindMeItem(ItemType::Milk).unitPrice);
  // An unknown item throws, whereas an unknown service below yields the first service, compared by
  // address.
  EXPECT_THROW(items->FindMeItem(ItemType::None), std::out_of_range);
  EXPECT_EQ(items->FindMeRandomItemTypeForRackType(RackType::Storage), ItemType::None);
  EXPECT_EQ(&items->GetServiceLicense(ServicesType::None), &shop.services[0]);

  EXPECT_EQ(items->FindMeFurniture(RackType::Freezer, VariationType::Round, DesignType::Steel).rackType,
            RackType::Freezer);
  // The combination that finds a freezer above finds no dry rack: the answer is a default
  // Furniture, and -1 as its index.
  EXPECT_EQ(items->FindMeFurniture(RackType::DryRack, VariationType::Round, DesignType::Steel), Furniture());
  EXPECT_EQ(items->FindMeItemIndex(RackType::DryRack, VariationType::Round, DesignType::Steel), -1);
  for (int index = 0; const Furniture& rack : shop.furnitures) {
    // Each rack must find its own position, so two racks with the same three types would fail
    // here.
    EXPECT_EQ(items->FindMeItemIndex(rack.rackType, rack.variationType, rack.designType), index++);
  }

  items->PurchaseExpension(0);
  // Expansion 1 is left out on purpose. The first total then gives 1, while the second counts both
  // purchases.
  items->PurchaseExpension(2);
  EXPECT_EQ(items->TotalPurchasedExpensions(), 1);
  EXPECT_EQ(items->PurchasedExpansionsCount(), 2);
}

class SceneHelpers : public Catalogue {};

// The label is taken by value, since a coroutine may outlive its caller's argument. `recipe` must
// stay valid until the routine ends.
Routine Fetch(std::string label, const Template** recipe) {
  *recipe = co_await AddressablesManager::Instance()->FetchAsync(label);
}

TEST_F(SceneHelpers, AnUnknownLabelIsAnErrorAndNoTemplate) {
  const Template* recipe = nullptr;
  items->StartAsync(Fetch("product/Apple", &recipe));
  EXPECT_TRUE(recipe);
  // `recipe` still points to the apple, so a null afterwards shows that the failed fetch wrote it.
  items->StartAsync(Fetch("product/Unicorn", &recipe));
  EXPECT_FALSE(recipe);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Failed to Load"));
}

TEST_F(SceneHelpers, ABoxThatFallsOutOfTheWorldComesBackAtADeliveryPoint) {
  Object* box = Object::Create("Fallen");
  box->SetLayer(Layers::kResting);
  // Below the floor and far from the shop. The box must reappear above a height of 5, with its x
  // and z exactly those of a spawn point.
  box->SetPosition({90, -3, 90});
  box->Add<BoxCollider>(Vec3(0.4f));
  box->Add<RigidBody>();
  driver.WaitUntil("the box to come back", 3, [box] { return box->Position().y > 5; });
  EXPECT_THAT(BoxManager::Instance()->spawnPoints, testing::Contains(Vec2(box->Position().x, box->Position().z)));
}

TEST_F(SceneHelpers, SignsFindTheCameraAndMarkersKeepTheirBearing) {
  Object* parent = Object::Create("Parent");
  Object* marker = parent->AddChild("Marker");
  marker->Add<FixedWorldRotation>();
  Object* sign = Object::Create("Sign");
  const auto* constraint = sign->Add<LookAtConstraint>();
  sign->Add<LookAtAssigner>();
  driver.Step(2);
  // After two frames the constraint still rests; the camera is found only in the wait below.
  EXPECT_FALSE(constraint->constraintActive);

  parent->Rotate({0, 90, 0});
  driver.Wait(0.6f);
  // The parent has turned by 90 degrees, yet the marker keeps its rotation in the world.
  EXPECT_LT(AngleBetween(marker->Rotation(), Quat()), 0.1f);
  EXPECT_EQ(constraint->source, Object::FindByTag("MainCamera"));
  // The assigner removes itself once it has set the source.
  EXPECT_FALSE(sign->Get<LookAtAssigner>());
}

}  // namespace
}  // namespace Tillory::Quornfield

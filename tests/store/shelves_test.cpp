/*
 * Moves products between boxes, racks and storage shelves and checks what each move, refusal, sale
 * or price change leaves behind. The fixture's Stock and TakeBack carry single items between an
 * open box and a shelf, while storage shelves take whole boxes. ItemBounds measures the drawn
 * corners of the items and ExpectTidy judges them against a collider, so a bad layout fails even
 * when the counts are right. Items take a moment to arrive, so the driver has to wait before
 * anything is measured.
 */
#include "core/item_manager.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/targets.h"
#include "store/price_tag.h"
#include "store/shelf_label.h"
#include "store/store_test.h"

namespace Tillory::Quornfield {
namespace {

using enum PlacementResult;
using ShelvesTest = StoreTest;

// Slack for rounding: gaps and overlaps of less than this count as touching.
constexpr float kHair = 0.004f;

// Of each item under `holder`, in the space of `frame`.
std::vector<Bounds> ItemBounds(const Object* holder, const Object* frame) {
  std::vector<Bounds> all;
  for (const Object* item : holder->Children()) {
    const Mat4 toFrame = glm::inverse(frame->WorldMatrix()) * item->WorldMatrix();
    // Starts inside out, so that the first vertex sets both corners.
    Bounds bounds{Vec3(1e9f), Vec3(-1e9f)};
    // Every direct child needs a MeshRenderer with a mesh, as neither is checked here.
    for (const MeshPart& part : item->Get<MeshRenderer>()->GetMesh()->Shape().parts) {
      for (const MeshVertex& vertex : part.vertices) bounds.Include(toFrame * Vec4(vertex.position, 1));
    }
    all.push_back(bounds);
  }
  return all;
}

// All inside the collider, clear of each other, and each on the floor or on another.
void ExpectTidy(const Object* holder, const BoxCollider* room) {
  const std::vector<Bounds> items = ItemBounds(holder, room->Owner());
  const Bounds inside{room->Center() - room->Size() / 2.0f - kHair, room->Center() + room->Size() / 2.0f + kHair};
  for (const Bounds& item : items) {
    EXPECT_TRUE(inside.Contains(item.min) && inside.Contains(item.max)) << "pokes out";
    bool rests = item.min.y < holder->LocalPosition().y + kHair;
    for (const Bounds& other : items) {
      if (&other == &item) continue;
      // The extent common to both items, negative on an axis where a gap parts them. Spans of 0 to
      // 1 and 0.9 to 2 share 0.1.
      const Vec3 shared = glm::min(item.max, other.max) - glm::max(item.min, other.min);
      // Items that stand side by side can neither overlap nor carry each other.
      if (shared.x < kHair || shared.z < kHair) continue;
      EXPECT_LT(shared.y, kHair) << "overlaps";
      rests |= std::abs(item.min.y - other.max.y) < kHair;
    }
    EXPECT_TRUE(rests) << "floats";
  }
}

TEST_F(ShelvesTest, EveryProductGoesFromItsBoxOntoEveryRackOfItsKind) {
  for (const Furniture& furniture : ShopCatalogue().shop.furnitures) {
    Rack* rack = Playtest::StageRack(furniture.rackType, furniture.variationType, furniture.designType, {});
    const std::vector<ShelfProduct*> shelves = rack->mainTransform->GetAllInChildren<ShelfProduct>();
    size_t turn = 0;
    for (const Item& item : ProductCatalogue().items) {
      if (item.rackType != furniture.rackType) continue;
      SCOPED_TRACE(item.name + " on " + furniture.name);
      // Products take the shelves in turn: with three shelves the fourth product is back on the
      // first. The rack needs at least one shelf for the remainder to exist.
      ShelfProduct* shelf = shelves[turn++ % shelves.size()];
      ProductBox* box = OpenBoxOf(item.itemType);
      ASSERT_EQ(box->ItemsCount(), item.unitCount);
      ExpectTidy(box->contents, box->collide);

      while (box->ItemsAvailable()) ASSERT_EQ(Stock(box, shelf), Success);
      // Measured at once, the last items could still be in flight and seem to float.
      driver.Wait(0.25f);
      EXPECT_EQ(shelf->stock->ChildCount(), item.unitCount);
      ExpectTidy(shelf->stock, shelf->Owner()->Get<BoxCollider>());

      while (shelf->HaveItems()) ASSERT_EQ(TakeBack(box, shelf), Success);
      EXPECT_EQ(box->contents->ChildCount(), item.unitCount);
      Boxes().ClearBoxes();
    }
    Racks().DeleteRackData(rack->mainTransform);
    rack->mainTransform->Destroy();
  }
}

TEST_F(ShelvesTest, EveryShelfAndTagCanBeAimedAtFromTheAisle) {
  constexpr Vec3 kFrontRow{0, 0.1f, -0.15f};
  const LayerMask forShelves = LayerMask::Of({Layers::kShelf});
  // Goods on kResting can block the ray to a tag but not the ray to a shelf.
  const LayerMask forFingers = LayerMask::Of({Layers::kShelf, Layers::kResting});
  for (const Furniture& furniture : ShopCatalogue().shop.furnitures) {
    Object* root = Playtest::StageRack(furniture.rackType, furniture.variationType, furniture.designType, {0, 0, -5})
                       ->mainTransform;
    Playtest::StageStock();
    for (const RackProduction* side : root->GetAllInChildren<RackProduction>()) {
      // An eye 1.62 above the first stand point and 0.6 back from it.
      const Vec3 eye = side->standPoints.front()->Position() - side->Owner()->Forward() * 0.6f + kUp * 1.62f;
      const auto seen = [eye](const Component* target, Vec3 spot, LayerMask mask) {
        const auto hit = Physics::Raycast({eye, Normalized(target->Owner()->TransformPoint(spot) - eye)}, 3, mask);
        // A hit on a neighbour or on goods in the way counts as not seen.
        return hit && hit->collider->Owner() == target->Owner();
      };
      for (const ShelfProduct* shelf : side->shelves) {
        EXPECT_TRUE(seen(shelf->priceTag, {}, forFingers)) << furniture.name << ", tag " << shelf->GetIndex();
        EXPECT_TRUE(seen(shelf, kFrontRow, forShelves)) << furniture.name << ", shelf " << shelf->GetIndex();
      }
    }
    Racks().DeleteRackData(root);
    root->Destroy();
    driver.Step();
  }
}

TEST_F(ShelvesTest, WhatIsRefusedStaysWhereItWas) {
  ShelfProduct* shelf = DryRack().shelves[0];
  ProductBox* milk = OpenBoxOf(ItemType::Milk);
  EXPECT_EQ(Stock(milk, shelf), RackNotSupported);
  EXPECT_FALSE(shelf->priceTag->Owner()->ActiveSelf());

  // Asks for 99 and gets the 4 that fit, so the shelf is now full of bread.
  shelf->SetData(99, ItemType::Bread);
  ASSERT_EQ(shelf->ItemCount(), 4);
  ProductBox* bread = OpenBoxOf(ItemType::Bread);
  ProductBox* sugar = OpenBoxOf(ItemType::Sugar);
  EXPECT_EQ(Stock(bread, shelf), NoSpaceAvailable);
  // The shelf is full as well, so this answer shows that the kind is checked before the room.
  EXPECT_EQ(Stock(sugar, shelf), ProductNotSame);
  EXPECT_EQ(TakeBack(bread, shelf), NoSpaceAvailable);
  EXPECT_EQ(TakeBack(sugar, shelf), ProductNotSame);
  // Full boxes prove that each refused item went back to where it came from.
  for (const ProductBox* box : {milk, bread, sugar}) EXPECT_EQ(box->contents->ChildCount(), box->Capacity());
  EXPECT_EQ(shelf->ItemCount(), 4);
}

TEST_F(ShelvesTest, AnItemTakenBackInMidFlightLandsInTheBox) {
  ProductBox* box = OpenBoxOf(ItemType::Sugar);
  Stock(box, DryRack().shelves[0]);
  // Three frames are too few for the item to arrive, so it turns round on its way.
  driver.Step(3);
  TakeBack(box, DryRack().shelves[0]);
  driver.Wait(0.3f);
  ExpectTidy(box->contents, box->collide);
}

TEST_F(ShelvesTest, ASoldOutShelfKeepsItsTagUntilItIsTakenOverOrFreed) {
  ShelfProduct* shelf = DryRack().shelves[2];
  const PriceTag& tag = *shelf->priceTag;
  Stock(OpenBoxOf(ItemType::Sugar), shelf);
  ItemManager::Instance()->OnItemPriceChanged.Raise(ItemType::Sugar, 2.5f);
  // The price of another product must leave this tag alone.
  ItemManager::Instance()->OnItemPriceChanged.Raise(ItemType::Rice, 9);
  EXPECT_EQ(tag.label->Text(), "$2.5");
  EXPECT_EQ(Racks().GetNonEmptyRacks(), std::vector{&DryRack()});

  // Only one item was stocked, so this leaves the shelf sold out with its product still set.
  shelf->GetItem()->Destroy();
  ItemManager::Instance()->OnItemPriceChanged.Raise(ItemType::Sugar, 3);
  EXPECT_EQ(tag.label->Text(), "--");
  EXPECT_EQ(shelf->GetItem(), nullptr);
  EXPECT_TRUE(Racks().availableRacks.empty());

  DryRack().PickAsset();
  EXPECT_FALSE(tag.Owner()->ActiveSelf());
  DryRack().PlaceAsset();
  EXPECT_TRUE(tag.Owner()->ActiveSelf());
  // This shelf never had a product, so placing the rack must not bring up its tag.
  EXPECT_FALSE(DryRack().shelves[0]->priceTag->Owner()->ActiveSelf());

  // No tag shows rice yet, so the price has to be waiting in the manager when the shelf is
  // stocked.
  ItemManager::Instance()->ChangeItemPrice(ItemType::Rice, 3);
  EXPECT_EQ(Stock(OpenBoxOf(ItemType::Rice), shelf), Success);
  EXPECT_EQ(tag.label->Text(), "$3");
  EXPECT_EQ(tag.itemType, ItemType::Rice);

  shelf->GetItem()->Destroy();
  Boxes().ClearBoxes();
  Play("goto DryRackTag3");
  const Vec2 onTag = Playtest::TapPoint(tag.Owner()).value();
  // Starts on the tag but travels 250 across, so it must count as turning the view.
  driver.Drag(onTag, onTag + Vec2(250, 0), 0.3f);
  EXPECT_EQ(shelf->itemType, ItemType::Rice) << "a look around is no tap";
  // The drag may have turned the view, so the tag is aimed at afresh.
  Play("goto DryRackTag3\n tap DryRackTag3");
  EXPECT_EQ(shelf->itemType, ItemType::None);
  EXPECT_FALSE(tag.Owner()->ActiveSelf());
}

TEST_F(ShelvesTest, AStorageShelfHoldsOneProductAndFillsItsGaps) {
  ShelfStorage& shelf = *StorageRack().shelves[0];
  ProductBox* last = nullptr;
  const auto store = [&](ItemType type) {
    last = Playtest::StageBox(type, kFloor);
    // Physics must not move the box before or after it is placed.
    last->rb->SetConstraints(Constraints::FreezeAll);
    const PlacementResult result = shelf.PlaceItem(ItemManager::Instance()->FindMeItemStorage(type), last);
    // Ties the box to the shelf, which ClearRackRef undoes below; a refused box gets no tie.
    if (result == Success) last->AddShelf(&shelf);
    driver.Wait(0.3f);
    return result;
  };
  for (int i = 0; i < 3; ++i) ASSERT_EQ(store(ItemType::Sugar), Success);
  EXPECT_EQ(store(ItemType::Sugar), NoSpaceAvailable);
  EXPECT_EQ(store(ItemType::Flour), ProductNotSame);

  // Read before the middle box leaves, as the list changes with it.
  const Vec3 gap = shelf.ProdBoxes()[1]->Owner()->LocalPosition();
  shelf.ProdBoxes()[1]->ClearRackRef();
  ASSERT_EQ(store(ItemType::Sugar), Success);
  EXPECT_EQ(last->Owner()->LocalPosition(), gap);
  EXPECT_TRUE(last->isPickable);

  while (!shelf.ProdBoxes().empty()) shelf.ProdBoxes().front()->ClearRackRef();
  EXPECT_FALSE(shelf.itemTag->Owner()->ActiveSelf());
  EXPECT_EQ(store(ItemType::Milk), Success);
}

}  // namespace
}  // namespace Tillory::Quornfield

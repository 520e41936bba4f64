/*
 * Runs a shop through the box manager and short play scripts, and checks where boxes land and how
 * they are unpacked, binned, cleaned up and saved. Calls go in through Boxes(), and the outcome is
 * read from its list boxesWeHave, from the records it would save or from the objects themselves. A
 * slower fixture empties the loaded templates, so that making a box takes some frames and other
 * calls can fall in between.
 */
#include "core/addressables_manager.h"
#include "core/item_manager.h"
#include "core/save_files.h"
#include "engine/io/files.h"
#include "player/battery_box.h"
#include "player/interaction_system.h"
#include "store/rack_box.h"
#include "store/store_test.h"
#include "world/floor_plan.h"

namespace Tillory::Quornfield {
namespace {

using BoxesTest = StoreTest;

TEST_F(BoxesTest, DeliveriesTakeThePointsInTurnAndStayNearThem) {
  constexpr int kFullLine = 10;
  const auto& points = FloorPlan::kDeliveryPoints;
  // Each call takes one point, even the one for 0 boxes: the ten milk boxes have points[0], the
  // empty call uses up points[1], and the first apple, at index 10, lands on points[2]. The loop's
  // last call comes one past the end and wraps round to points[0].
  Boxes().CreateBoxWithItem(ItemType::Milk, kFullLine, -1);
  Boxes().CreateBoxWithItem(ItemType::Milk, 0, -1);
  for (size_t i = 2; i <= points.size(); ++i) Boxes().CreateBoxWithItem(ItemType::Apple, 1, -1);

  const auto at = [](int box) { return Boxes().boxesWeHave.at(box)->Owner()->Position(); };
  // Read before any frame has run, so the boxes still hang at the heights they are dropped from.
  EXPECT_EQ(at(0), points[0] + kUp * 10.0f);
  EXPECT_FLOAT_EQ(at(2).y, 12.4f);
  EXPECT_EQ(Flat(at(kFullLine)), points[2]);
  EXPECT_EQ(Flat(Boxes().boxesWeHave.back()->Owner()->Position()), points[0]);

  // Gives the boxes time to fall. They may roll a little, hence the bay grown by 2, but must not
  // sink through the floor.
  driver.Wait(8);
  for (const auto& box : Boxes().boxesWeHave) {
    EXPECT_TRUE(FloorPlan::kDeliveryBay.Grown(2).Contains(box->Owner()->Position()));
    EXPECT_GT(box->Owner()->Position().y, 0);
  }
}

TEST_F(BoxesTest, ATemplateOfAnotherClassIsDeliveredAsItCameAndListed) {
  // Points the product records at the battery box and drops the loaded template, so that a milk
  // order has to load a template whose class is not that of a product box.
  for (auto& record : Boxes().productBoxes) record = {{Boxes().batteryBox.address, nullptr}, record.storageType};
  Boxes().CreateBoxWithItem(ItemType::Milk, 2, -1);
  driver.Step(5);
  ASSERT_EQ(Boxes().boxesWeHave.size(), 2);
  for (const auto& box : Boxes().boxesWeHave) {
    EXPECT_TRUE(box.As<BatteryBox>());
    EXPECT_EQ(box->PrefSavingIndex, -1);
    EXPECT_EQ(Flat(box->Owner()->Position()), FloorPlan::kDeliveryPoints[0]);
  }
}

// As on a phone, where the first box of a kind waits for its template.
class SlowBoxesTest : public BoxesTest {
 protected:
  void SetUp() override {
    BoxesTest::SetUp();
    AddressablesManager::Instance()->framesPerLoad = 3;
    // With no template in the record, the next box of that kind has to load it, which now takes 3
    // frames.
    for (auto& record : Boxes().productBoxes) record.box = nullptr;
    for (auto& record : Boxes().furnitureBoxes) record.box = nullptr;
  }
};

TEST_F(SlowBoxesTest, ADeliveryThatWaitsForItsBoxesFallsOnThePointOfTheOneAfterIt) {
  Boxes().CreateBoxWithItem(ItemType::Milk, 3, -1);
  // One frame is fewer than the load needs, so the first delivery is still waiting when the second
  // is ordered.
  driver.Step();
  Boxes().CreateBoxWithItem(ItemType::Milk, 3, -1);
  driver.Step(6);
  ASSERT_EQ(Boxes().boxesWeHave.size(), 6);
  const auto point = [](int box) { return Flat(Boxes().boxesWeHave.at(box)->Owner()->Position()); };
  for (int box = 1; box < 6; ++box) EXPECT_EQ(point(box), point(0));

  // The template is loaded by now, so the seventh box is in the list at once and can be looked up
  // without a step.
  Boxes().CreateBoxWithItem(ItemType::Milk, 1, -1);
  EXPECT_NE(point(6), point(0)) << "the next delivery takes the next point";
  driver.Wait(8);
  for (const auto& box : Boxes().boxesWeHave) {
    EXPECT_TRUE(FloorPlan::kDeliveryBay.Grown(2).Contains(box->Owner()->Position()));
  }
}

TEST_F(SlowBoxesTest, APieceUnpackedWhenTheGameIsLeftIsSavedAsItsCrateOnceTheCrateIsThere) {
  Boxes().CreateBoxWithFurniture(0, 1, -1);
  Play("wait 3\n goto RackCrate\n tap ActionButton\n wait 0.6\n tap OpenButton\n wait 0.5\n expect held == Rack");
  // The rack is in the hands and its crate gone. Clearing the templates again makes the new crate
  // wait for a load, which the five steps after the return leave room for.
  for (auto& record : Boxes().furnitureBoxes) record.box = nullptr;
  driver.Pause();
  driver.Resume();
  driver.Step(5);
  const std::vector<BoxData> saved = DecodeBoxData(Files::Read(SaveFiles::Main(kBoxFile)).value());
  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(saved[0].orderType, OrderType::Furniture);
}

TEST_F(BoxesTest, TheCleanUpTakesOnlyEmptyBoxesThatNobodyHolds) {
  const auto emptyBox = [] {
    ProductBox* box = Playtest::StageBox(ItemType::Sugar, kFloor);
    box->SetBox(ItemType::Sugar, 0, false);
    return Ref(box);
  };
  const Ref<ProductBox> loose = emptyBox();
  // The held box is just as empty as the loose one, so being held is all that spares it.
  InteractionSystem::Instance()->InteractionPicked = emptyBox();
  OpenBoxOf(ItemType::Milk);
  Boxes().CreateBoxWithFurniture(0, 1, -1);

  EXPECT_EQ(Boxes().EmptyBoxesData(), 1);
  Boxes().ClearBoxesEmpty();
  driver.Step();
  EXPECT_FALSE(loose);
  // What is left is the held box, the opened milk box and the furniture crate.
  EXPECT_EQ(Boxes().GetBoxDataArrayToSave()->size(), 3);
}

TEST_F(BoxesTest, ACrateWhoseRackCannotBeMadeStaysInTheHands) {
  Boxes().CreateBoxWithFurniture(0, 1, -1);
  const Ref<RackBox> crate = Boxes().boxesWeHave.front().As<RackBox>();
  // Gives the crate a combination that has no prefab, so opening it finds nothing to build.
  crate->SetBox(VariationType::Round, RackType::Deli, DesignType::Plastic);
  Play("wait 3\n goto RackCrate\n tap ActionButton\n wait 0.6\n tap OpenButton\n wait 0.5");

  EXPECT_TRUE(log.Logged("No matching prefab found for RackType Deli, VariationType Round, DesignType Plastic."));
  ASSERT_TRUE(crate && crate->Owner()->ActiveInHierarchy());
  // Throwing shows that the crate was still properly held: it can be let go and ends up without a
  // parent.
  Play("tap ThrowButton\n wait 0.2");
  EXPECT_EQ(crate->Owner()->Parent(), nullptr);
}

TEST_F(BoxesTest, ACancelledStandGoesBackIntoItsCrateAndOutOfTheSave) {
  Boxes().CreateBoxWithSpecialFurniture(static_cast<int>(ElectronicEquipmentType::Trolley), 1, -1);
  Play("wait 3\n goto TrolleyCrate\n tap ActionButton\n wait 0.6\n tap OpenButton\n wait 0.5");
  ASSERT_EQ(Racks().allSpecialFurnitures.size(), 1);
  // Unpacking takes the crate off the list, so until the stand is placed or cancelled the save has
  // no box for it.
  EXPECT_TRUE(Boxes().boxesWeHave.empty());

  Play("tap BuildCancel\n wait 0.5");
  EXPECT_TRUE(Racks().allSpecialFurnitures.empty());
  EXPECT_EQ(Boxes().GetBoxDataArrayToSave().value().at(0).orderType, OrderType::ElectronicEquipments);
}

TEST_F(BoxesTest, TheBinSwallowsABoxThrownAtIt) {
  const Ref<ProductBox> box = Playtest::StageBox(ItemType::Milk, {1, 0.2f, 2});
  Play("wait 0.5\n goto MilkBox\n tap ActionButton\n wait 0.5\n goto TrashBin\n tap ThrowButton\n wait 2");
  EXPECT_FALSE(box);
  EXPECT_TRUE(Boxes().boxesWeHave.empty());
}

// While the bin still swallows one box it takes no other: that one would leave the save and stay in the hands.
TEST_F(BoxesTest, TheBinTakesNoSecondBoxWhileTheFirstStillFlies) {
  // Stretches the flight into the bin to 4 seconds, so that the first box is still on its way when
  // the second is brought.
  InteractionSystem::Instance()->PlaceItemSpeedTime = 4;
  const Ref<ProductBox> first = Playtest::StageBox(ItemType::Milk, {1, 0.2f, 2});
  const Ref<ProductBox> second = Playtest::StageBox(ItemType::Flour, {-1, 0.2f, 2});
  Play("wait 0.5\n goto MilkBox\n tap ActionButton\n wait 0.5\n goto TrashBin\n tap ActionButton\n wait 0.5");
  ASSERT_TRUE(first);
  Play("goto FlourBox\n tap ActionButton\n wait 0.5\n goto TrashBin\n tap ActionButton\n wait 0.5");
  EXPECT_EQ(InteractionSystem::Instance()->InteractionPicked.As<ProductBox>(), second.Get());
  // The first box left the list as soon as the bin took it, although its object lives on until the
  // flight ends.
  ASSERT_EQ(Boxes().boxesWeHave.size(), 1);
  EXPECT_EQ(Boxes().boxesWeHave.front().Get(), second.Get());
  Play("wait 4");
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace Tillory::Quornfield

/*
 * Puts the player behind the trolley and checks driving, letting go, the box stack and the
 * battery. SetUp opens the trolley's furniture, so every test starts with a trolley standing in
 * the world, not yet in the player's hands. Boxes go onto it through Load while it is pushed, or
 * directly through AddBoxes, and leave by hand, by the bin or by the stack's own methods. The
 * stack tracks both where the next box goes and how much free space is left above the boxes, and
 * the two follow different measures.
 */
#include "player/trolley.h"

#include "core/layers.h"
#include "engine/base/random.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "player/battery_consumer.h"
#include "player/battery_handler.h"
#include "player/battery_ui_handler.h"
#include "player/brackwen_inputs.h"
#include "player/player_test.h"
#include "player/trolley_battery_tutorial.h"
#include "store/box_manager.h"
#include "store/electronic_stand.h"
#include "store/product_box.h"
#include "store/rack_manager.h"
#include "store/shelf_storage.h"

namespace Tillory::Quornfield {
namespace {

using Playtest::Find;
using Playtest::Player;

class TrolleyTest : public PlayerTest {
 protected:
  void SetUp() override {
    // The level has to be staged first, because the furniture is opened and the trolley looked up
    // in that world.
    PlayerTest::SetUp();
    RackManager::Instance()
        ->OpenSpecialFurniture(ElectronicEquipmentType::Trolley)
        ->mainTransform->SetPosition({-6, 0, 1});
    trolley = Find("Trolley")->Get<Trolley>();
    trolley->GetBatteryHandler()->RestoreCharge(0);
  }
  // As the action button does while the trolley is pushed.
  void Load(Object* box) {
    // The system and the hands each keep an InteractionInView of their own, so both are pointed at
    // the box before the click.
    Hands().InteractionInView = System().InteractionInView = box->Get<Box>();
    System().ActionClicked();
    driver.Wait(0.6f);
  }

  Ref<Trolley> trolley;
};

TEST_F(TrolleyTest, WildDrivingKeepsTheStackOnTheTrolleyAndBothOutOfTheWalls) {
  Play("stage delivery Oil");
  StandAt({0, 0, 10}, 0);
  Take("Trolley");
  Object* box = Find("OilBox");
  Load(box);
  // Kept to compare exactly later: no amount of driving may shift the box relative to what carries
  // it.
  const Vec3 place = box->LocalPosition();

  const LayerMask walls = LayerMask::Of({Layers::kWall});
  int framesInAWall = 0;
  // Runs after every frame and adds one if the load's space or the eye touches a wall, or if the
  // deck lies behind one. Checking only at the end of a lurch would miss a brief pass through a
  // wall.
  driver.afterFrame = [&] {
    const Vec3 deck = Player()->TransformPoint(Hands().TrolleyHolder->LocalPosition() + kUp * 0.6f);
    framesInAWall += !Physics::OverlapBox(deck, {0.22f, 0.2f, 0.4f}, Player()->Rotation(), walls).empty() ||
                     Physics::CheckSphere(Playtest::EyePosition(), 0.1f, walls) || Hands().IsBehindWall(deck);
  };
  Brackwen::BrackwenInputs& input = *Player()->Get<Brackwen::BrackwenInputs>();
  // A fixed seed repeats the same drive on each run, so a failing attempt can be played again.
  Rng rng(7);
  for (int attempt = 0; attempt < 12; ++attempt) {
    for (int lurch = 0; lurch < 8; ++lurch) {
      // The integer range leaves out its upper bound, so the factor is 0 or 1 and about half of
      // the lurches have no sideways push.
      input.move = Normalized(Vec2(rng.Range(-1.0f, 1.0f) * rng.Range(0, 2), rng.Range(-0.6f, 1.0f)));
      // Picks no turn, a slow one of up to 30 or a violent one of up to 600, to either side.
      input.look = {rng.Range(-1.0f, 1.0f) * std::array{0.0f, 30.0f, 600.0f}[rng.Range(0, 3)], 0};
      driver.Wait(rng.Range(0.2f, 1.2f));
    }
    input.move = input.look = {};
    driver.Wait(0.6f);
    ASSERT_EQ(framesInAWall, 0) << "attempt " << attempt;
    ASSERT_LT(Player()->Position().y, 0.3f) << "attempt " << attempt;
    ASSERT_EQ(box->LocalPosition(), place);

    // Wherever it is left, the player stands free.
    const auto watch = std::exchange(driver.afterFrame, nullptr);
    Play("tap TrolleyExitButton \n wait 0.7");
    const LayerMask solid = walls | LayerMask::Of({Layers::kTrolley});
    ASSERT_FALSE(Physics::CheckSphere(Player()->Position() + kUp, 0.25f, solid, Triggers::Ignore))
        << "attempt " << attempt;
    StandAt({0, 0, 10}, 0);
    Take("Trolley");
    driver.afterFrame = watch;
  }
  // The hook refers to locals of this test and must not outlive them.
  driver.afterFrame = nullptr;
}

TEST_F(TrolleyTest, LeftInTheDoorwayItShutsNobodyIn) {
  // The trolley stands across the doorway; the player walks from z 9 inside the shop and has to
  // come out beyond z 6.
  trolley->Owner()->SetPose({0, 0, 6.85f}, Euler(0, 90, 0));
  StandAt({0.3f, 0, 9}, 180);
  Play("stick 0 1 1.5 \n expect player.z < 6");
}

TEST_F(TrolleyTest, WithAWallBehindThePlayerItIsTheTrolleyThatRollsAway) {
  // The player faces towards lower z with the wall close behind. There is no room to step back, so
  // the feet must stay put while the trolley rolls at least 0.4 away along the floor.
  StandAt({10.6f, 0, 15.4f}, 180);
  Take("Trolley");
  const Vec3 feet = Player()->Position();
  const float before = trolley->Owner()->Position().z;
  Play("tap TrolleyExitButton \n wait 1");
  EXPECT_LT(glm::distance(Player()->Position(), feet), 0.05f);
  EXPECT_LT(trolley->Owner()->Position().z, before - 0.4f);
  EXPECT_NEAR(trolley->Owner()->Position().y, 0, 0.02f);
}

TEST_F(TrolleyTest, TakingItLeavesOtherTweensAloneAndLettingGoKeepsANewSensitivity) {
  Object* other = Object::Create("Other");
  // The tween takes 0.5 seconds and Take waits 0.6, so the object must have arrived at 1 unless
  // picking up the trolley disturbed it.
  Tween::PositionY(other, 1, 0.5f);
  Take("Trolley");
  EXPECT_FLOAT_EQ(other->Position().y, 1);

  // Changed while the trolley is held. The mouse then turns the player 11 degrees for 100 units,
  // and after X another 22 (33 - 11) for the same movement, so the new value must survive letting
  // go.
  Legs().RotationSpeed = 0.5f;
  Play("key press Shift \n wait 0.1 \n mouse 100 0 \n expect player.yaw == 11");
  Play("key press X \n mouse 100 0 \n expect player.yaw == 33");
}

TEST_F(TrolleyTest, ABoxLeavesItsStorageShelfForTheStackAndACrateLeavesTheStackForTheHands) {
  Play("stage delivery Oil \n stage crate 0");
  auto* oil = Find("OilBox")->Get<ProductBox>();
  auto* shelf = Find("StorageShelf1")->Get<ShelfStorage>();
  Take("OilBox");
  System().InteractionInView = shelf;
  System().PlaceClicked();
  Play("wait 0.5 \n expect boxes.count == 2");

  Take("Trolley");
  // The crate goes on first and the oil on top of it, so taking the crate later pulls it out from
  // under another box.
  Load(Find("RackCrate"));
  Load(oil->Owner());
  EXPECT_TRUE(shelf->ProdBoxes().empty());
  Play("expect boxes.count == 3 \n tap TrolleyExitButton \n wait 0.6");

  const float onTop = oil->Owner()->LocalPosition().y;
  Take("RackCrate");
  EXPECT_EQ(trolley->BoxCount(), 1);
  // The oil must sink by the crate's height instead of hanging where it was.
  EXPECT_LT(oil->Owner()->LocalPosition().y, onTop - 0.3f);
}

TEST_F(TrolleyTest, EachBoxSitsOnTheOneBelowAndTheFreeSpaceChangesByTheCollidersAlone) {
  Play("stage delivery Oil \n stage delivery Sugar");
  Object* oil = Find("OilBox");
  Object* sugar = Find("SugarBox");
  // The scale makes the sugar box's real height differ from its collider's size, so the checks can
  // tell the two measures apart.
  sugar->SetLocalScale({1, 1.5f, 1});
  const auto collider = [](Object* box) { return box->Get<Box>()->collide; };
  // Height of the box's underside: its position, less half the scaled collider, plus the scaled
  // centre offset. With a centred collider of 0.4, a scale of 1.5 and y at 0.3, that is 0.3 - 0.3
  // = 0, flat on the deck.
  const auto bottom = [&](Object* box) {
    return box->LocalPosition().y - collider(box)->Size().y * box->LocalScale().y / 2 +
           collider(box)->Center().y * box->LocalScale().y;
  };
  const float oilHeight = collider(oil)->Size().y;
  const float sugarHeight = collider(sugar)->Size().y;
  const Vec3 freeSize = trolley->dynamicCollider->Size();
  const Vec3 freeCentre = trolley->dynamicCollider->Center();
  // AddBoxes reserves the space and returns the place; the caller moves the box there.
  for (Object* box : {oil, sugar}) box->SetLocalPosition(*trolley->AddBoxes(box));

  EXPECT_NEAR(bottom(oil), 0, 1e-4f);
  EXPECT_NEAR(bottom(sugar), oilHeight, 1e-4f);
  EXPECT_NEAR(trolley->lastPos.y, oilHeight + 1.5f * sugarHeight, 1e-4f);
  // Positions use scaled heights, but the free space shrinks by the unscaled collider sizes. Its
  // centre rises by half of that, which keeps its upper edge where it was.
  EXPECT_NEAR(trolley->dynamicCollider->Size().y, freeSize.y - oilHeight - sugarHeight, 1e-4f);
  EXPECT_NEAR(trolley->dynamicCollider->Center().y, freeCentre.y + (oilHeight + sugarHeight) / 2, 1e-4f);

  EXPECT_EQ(trolley->GetBoxFromStack(), sugar);
  EXPECT_NEAR(trolley->lastPos.y, oilHeight, 1e-4f);
  EXPECT_NEAR(trolley->dynamicCollider->Size().y, freeSize.y - oilHeight, 1e-4f);
  sugar->SetLocalPosition(*trolley->AddBoxes(sugar));
  // Taking the bottom box lays the other straight onto the deck.
  trolley->RemoveFromStack(oil);
  EXPECT_NEAR(bottom(sugar), 0, 1e-4f);
  EXPECT_NEAR(trolley->lastPos.y, 1.5f * sugarHeight, 1e-4f);
  trolley->GetBoxFromStack();
  // An empty stack must return to the exact starting values, so that small errors cannot build up
  // over many loads.
  EXPECT_EQ(trolley->lastPos, Vec3());
  EXPECT_EQ(trolley->dynamicCollider->Size(), freeSize);
  EXPECT_EQ(trolley->dynamicCollider->Center(), freeCentre);
}

TEST_F(TrolleyTest, MovedWithItsStandItIsHeldAndSetDownItsBatteryPartsAreShelves) {
  BatteryHandler& charge = *trolley->GetBatteryHandler();
  // Held puts every part on the one layer. Resting splits them: body and meshes go to the trolley
  // layer, the battery parts to the shelf layer, and the box point is active again.
  for (const auto& [mask, body, battery] : {std::tuple{Layers::kHeld, Layers::kHeld, Layers::kHeld},
                                            {Layers::kResting, Layers::kTrolley, Layers::kShelf}}) {
    trolley->ApplyHoldingLayer(mask);
    EXPECT_EQ(trolley->Owner()->Layer(), body) << mask;
    EXPECT_EQ(trolley->trolleyMeshRenderers.front()->Owner()->Layer(), body) << mask;
    EXPECT_EQ(charge.batteryPoint->Layer(), battery) << mask;
    EXPECT_EQ(charge.trolleyUI->Layer(), battery) << mask;
    EXPECT_EQ(charge._batteryUIHandler->uiMain->Layer(), battery) << mask;
    EXPECT_EQ(trolley->boxPoint->ActiveSelf(), mask != Layers::kHeld) << mask;
  }
}

TEST_F(TrolleyTest, TheBinTakesTheTopBox) {
  Play("stage delivery Oil");
  StandAt({3.3f, 0, 3}, 0, 15);
  Take("Trolley");
  Load(Find("OilBox"));
  Play("face TrashBin \n tap ActionButton \n sees still goods \n wait 0.5 \n untouchable ThrowButton");
  // Only the box is gone: the trolley stays in the hands with an empty stack.
  Play("expect held == Trolley \n expect trolley.stack.count == 0 \n expect boxes.count == 1");
}

TEST_F(TrolleyTest, CellsGoOutAsItDrainsAndASpentBatteryStaysGoneAfterARestart) {
  BatteryHandler& battery = *trolley->GetBatteryHandler();
  // The value is the share used. With four cells, what is left is rounded up: 0.3 used leaves 0.7
  // x 4 = 2.8, so three are lit, and 0.8 used leaves 0.8 of a cell, so one is.
  for (const auto& [used, lit] : {std::pair{0.1f, 4}, {0.3f, 3}, {0.8f, 1}, {1.0f, 0}}) {
    battery.SetBatteryRefill(used);
    EXPECT_EQ(battery.AvailableCells(), lit);
  }
  battery.SetBatteryRefill(0);
  battery.batteryTotalTimer = 2;
  Take("Trolley");
  // Take waits 0.6 seconds, which is 0.3 of the 2 second battery.
  EXPECT_NEAR(battery.GetAvailableTimer(), 0.3f, 0.02f);
  Play("wait 2 \n tap TrolleyExitButton \n wait 1");
  // The spent battery first comes loose from the trolley and is removed some seconds later; the
  // restart must not bring it back.
  EXPECT_EQ(Find("Battery")->Parent(), nullptr);
  driver.Wait(5.5f);
  EXPECT_TRUE(Playtest::FindAll("Battery").empty());
  Play("restart \n bot start \n expect trolley.charge == 0 \n expect trolley.battery == false");
}

TEST_F(TrolleyTest, TheBatteryTutorialWaitsForAFlatBatteryAndEndsWithAnyNewOne) {
  TrolleyBatteryTutorial& tutorial = *TrolleyBatteryTutorial::Instance();
  // Completing a step before the tutorial has begun must not store any progress.
  tutorial.CompleteStepVisual();
  EXPECT_FALSE(Preferences::HasKey(TrolleyBatteryTutorial::tutorialStepKey));

  Play("stage delivery Battery");
  Take("Trolley");
  Play("stage charge 0 \n tap TrolleyExitButton \n wait 0.6");
  EXPECT_TRUE(tutorial.shopHand->ActiveSelf());
  Take("BatteryBox");
  // Fitting a battery by hand, without following the tutorial's own steps, must still store the
  // final step and hide the pointing hand.
  Play("tap OpenButton \n face BatterySlot \n tap ActionButton \n expect trolley.charge == 1");
  EXPECT_EQ(Preferences::GetInt(TrolleyBatteryTutorial::tutorialStepKey), 5);
  EXPECT_FALSE(tutorial.shopHand->ActiveSelf());
}

}  // namespace

}  // namespace Tillory::Quornfield

/*
 * Puts boxes and furniture into the player's hands and checks where they may go, what is refused
 * and what cancelling restores. Take picks a thing up from any distance, after which a test uses
 * either the on-screen buttons or the system's click methods directly. A refusal must leave both
 * the held thing and the shop as they were.
 */
#include "engine/ui/ui.h"
#include "hub/ui_manager.h"
#include "player/player_test.h"
#include "playtest/stocking.h"
#include "store/box.h"
#include "store/rack.h"
#include "store/rack_manager.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {

using Playtest::Find;
using HandsTest = PlayerTest;

TEST_F(HandsTest, ARefusedLastItemAsksForNoPrice) {
  Play("stage delivery Sugar \n stage delivery Flour");
  Take("FlourBox");
  Play("tap OpenButton \n goto DryRackShelf1 \n tap ActionButton \n look 90 \n tap ThrowButton");
  Take("SugarBox");
  // The hold sets down all but one item, so the refusal at the first shelf, which has flour on it,
  // meets the last item in the box.
  Play("tap OpenButton \n goto DryRackShelf3 \n hold ActionButton 0.75 \n expect heldItems == 1");
  Play("goto DryRackShelf1 \n tap ActionButton \n sees Only one kind \n expect heldItems == 1");
  EXPECT_FALSE(Playtest::IsPricePanelOpen());
}

TEST_F(HandsTest, ADeliProductOnTheWrongRackGetsAToastOfItsOwn) {
  Play("stage delivery Tuna_Salad");
  Take("Tuna_SaladBox");
  Play("tap OpenButton \n goto DryRackShelf1 \n tap ActionButton \n sees doesn't belong on this rack");
}

TEST_F(HandsTest, AThingWithoutAPromptPopsTheToastAgainWithTheTextItHolds) {
  Play("goto AppleBox \n sees pick up the box \n look 180 \n wait 1");
  // The toast has shrunk away but keeps its text, which is what the rack's interaction brings
  // back.
  ASSERT_EQ(UIManager::Instance()->toast.panel->LocalScale().x, 0);
  Find("SingleDryRack")->Get<Rack>()->Interact(true);
  driver.Wait(1);
  EXPECT_EQ(UIManager::Instance()->toast.panel->LocalScale().x, 1);
  Play("sees pick up the box");
}

TEST_F(HandsTest, ARefusedBoxPlacementChangesNothing) {
  Take("AppleBox");
  System().BoxPlaceClicked();
  driver.Wait(0.6f);
  // Reports the box as colliding, so the click that follows must be refused and placement must go
  // on.
  System().OnBoxInCollision.Raise(true, 16);
  System().PlaceBoxClicked();
  EXPECT_TRUE(System().boxInPlacement);
  Play("expect held == Box \n tap BuildCancel \n wait 0.6 \n tap ThrowButton \n expect held == nothing");
}

TEST_F(HandsTest, CancellingAMoveAfterASaleTouchesOnlyThePieceInTheHands) {
  Object* fruit = Find("SingleFruitRack");
  const Vec3 stood = fruit->Position();
  // The sale comes first so that anything it left behind would show up when the next piece is
  // cancelled.
  Take("SingleDryRack");
  Play("tap BuildSell \n tap SellConfirm \n wait 0.6");
  ASSERT_TRUE(Playtest::FindAll("SingleDryRack").empty());
  Take("SingleFruitRack");
  Play("tap BuildCancel \n wait 0.6 \n expect held == nothing");
  EXPECT_EQ(fruit->Position(), stood);
}

TEST_F(HandsTest, FurnitureSnapsToAQuarterTurnAndHangsNearerTheLowerTheGaze) {
  Object* rack = Find("SingleDryRack");
  // The yaw is rounded to the nearest quarter turn: 44 goes to 0, 46 to 90 and 170 to 180.
  // DeltaAngle lets 0 and 360 count as equal.
  for (const auto& [yaw, snapped] : {std::pair{44.0f, 0.0f}, {46.0f, 90.0f}, {170.0f, 180.0f}}) {
    rack->SetEulerAngles(kUp * yaw);
    Take("SingleDryRack");
    EXPECT_NEAR(DeltaAngle(rack->EulerAngles().y, snapped), 0, 0.1f);
    Play("tap BuildCancel \n wait 0.6");
  }
  // A turn that has not finished when the piece is put back finishes on the next piece taken.
  rack->SetEulerAngles({});
  Take("SingleDryRack");
  System().RotateLeftClicked();
  // Cancelled before a frame has run, so the turn has had no time to show: the rack goes back at 0
  // and reaches 90 only when it is taken again.
  System().RackCancelPlaceClicked();
  driver.Wait(0.6f);
  EXPECT_NEAR(DeltaAngle(rack->EulerAngles().y, 0), 0, 0.1f);
  Take("SingleDryRack");
  driver.Wait(1);
  EXPECT_NEAR(DeltaAngle(rack->EulerAngles().y, 90), 0, 0.5f);
  // The player stands at the origin facing along z, so the rack's z is its distance. It runs from
  // 5 down to 1.5, with 3.25 halfway between them.
  for (const auto& [pitch, reach] : {std::pair{-30.0f, 5.0f}, {22.5f, 3.25f}, {80.0f, 1.5f}}) {
    StandAt({}, 0, pitch);
    EXPECT_NEAR(rack->Position().z, reach, 0.01f);
  }
}

TEST_F(HandsTest, FurnitureStandsOnlyOnFreeFloorOfItsRoomOnThisSideOfTheWall) {
  const struct {
    const char* where;
    Vec3 feet;
    float yaw, pitch;
    bool blocked;
  } cases[] = {
      {"open floor", {0, 0, 8.5f}, 0, 25, false},
      {"the street", {0, 0, 0}, 0, 25, true},
      {"the fruit rack", {-1, 0, 11.5f}, 0, 25, true},
      {"through the shop window", {-1.6f, 0, 5.5f}, 10, 0, true},
      {"a section that is not bought", {0, 0, 13}, 0, 0, true},
  };
  // The same rack is carried through every case, so the collision flag must clear as well as set;
  // the open floor comes first as the free case.
  Take("SingleDryRack");
  for (const auto& place : cases) {
    StandAt(place.feet, place.yaw, place.pitch);
    EXPECT_EQ(System().isRackColliding, place.blocked) << place.where;
  }
}

}  // namespace

}  // namespace Tillory::Quornfield

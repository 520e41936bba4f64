/*
 * Follows the tutorial from chosen steps and checks its camera turns, its urgent alerts and how
 * one step leads to the next. StartAt sets the stored flags of the earlier steps and starts the
 * game, after which the cases play on by script or call the tutorial's own methods. Timing matters
 * in the camera cases: the controls are off while the tutorial's camera leads and come back when
 * it lets go.
 */
#include "core/catalogue.h"
#include "customers/customer_manager.h"
#include "engine/io/preferences.h"
#include "engine/render/virtual_camera.h"
#include "hub/hub_test.h"
#include "player/first_person_controller.h"
#include "playtest/staging_store.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {
using enum AlertName;

class TutorialSteps : public HubTest {
 protected:
  // Steps count as done by a flag under their enum name, so the order of the enum decides which
  // are passed. The flag of the given step itself is not set here, and the start takes that step
  // up.
  void StartAt(AlertName step) {
    for (const auto& earlier : EnumEntries<AlertName>()) {
      if (earlier.value < step) Preferences::SetBool(earlier.name, true);
    }
    Play("bot start");
  }
  static bool ControlsAreOn() { return Tutorial().FPS->IsControlsActive(); }
  static bool Leads() { return Tutorial().vCam->priority > 0; }
  // Whether the player's own view, heading and pitch, looks at what the active step points at.
  static void ExpectFacingTheTarget() {
    const Vec3 eye = Tutorial().FPS->CameraTarget->Position();
    const Vec3 target = Tutorial().ShopAlerts[Tutorial().alertIndex].worldRefrences.front()->Position();
    const Vec3 wanted = ToEuler(LookRotation(target - eye));
    // DeltaAngle compares across the full turn: 359 and 1 are 2 apart, not 358. The heading is
    // read from the main camera, the pitch from the controller.
    EXPECT_NEAR(DeltaAngle(Tutorial().MainCam->EulerAngles().y, wanted.y), 0, 1);
    EXPECT_NEAR(DeltaAngle(Tutorial().FPS->LookPitch(), wanted.x), 0, 1);
  }
};

TEST_F(TutorialSteps, AfterAStartTheViewBlendsOverToTheTargetAndBack) {
  StartAt(BoxPick);
  driver.WaitUntil("the turn", 5, Leads);
  EXPECT_EQ(Tutorial().cam->defaultBlendTime, 1.5f);
  EXPECT_FALSE(ControlsAreOn());
  // After 1.25 of the 1.5 blend the camera still leads; by about 1.35 it has let go, and the 0.75
  // blend back is over within the last wait of 0.8.
  driver.Wait(1.25f);
  EXPECT_TRUE(Leads());
  EXPECT_TRUE(Tutorial().cam->IsBlending()) << "the view goes back before the blend in is over";
  driver.Wait(0.1f);
  EXPECT_FALSE(Leads());
  EXPECT_EQ(Tutorial().cam->defaultBlendTime, 0.75f);
  EXPECT_TRUE(ControlsAreOn());
  ExpectFacingTheTarget();
  driver.Wait(0.8f);
  EXPECT_FALSE(Tutorial().IsTurning());
}

TEST_F(TutorialSteps, AfterAStepTheCameraCutsOverAndItsAimGlidesToTheTarget) {
  StartAt(MoveAround);
  Play("wait 3");
  Tutorial().OnAlertStepCompleted();
  driver.WaitUntil("the turn", 5, Leads);
  EXPECT_EQ(Tutorial().cam->defaultBlendTime, 0);
  driver.Step();
  EXPECT_EQ(Tutorial().cam->LiveCamera(), Tutorial().vCam.Get());
  EXPECT_FALSE(ControlsAreOn());
  driver.Wait(1.35f);
  EXPECT_FALSE(Leads());
  EXPECT_TRUE(ControlsAreOn());
  ExpectFacingTheTarget();
}

TEST_F(TutorialSteps, AnUrgentAlertEndsACameraTurn) {
  StartAt(BoxPick);
  driver.WaitUntil("the turn", 5, [] { return Tutorial().IsTurning(); });
  EXPECT_FALSE(ControlsAreOn());
  Tutorial().ShowUrgentVurirAlert(LocalizationType::Onboarding30);
  EXPECT_TRUE(ControlsAreOn());
  Play("remember yaw player.yaw\nwait 2\nexpect player.yaw == $yaw\nsees Your store is closed");
}

TEST_F(TutorialSteps, CheckoutsUnderAnUrgentAlertCountWhenItGoes) {
  StartAt(Complete5Checkouts);
  Play("wait 2\nsees Your store is closed");
  // The urgent alert still covers the step, so the five are counted, but the step completes only
  // after the door is tapped and the alert goes.
  for (int customer = 0; customer < 5; ++customer) Tutorial().OnCustomerProcessed();
  EXPECT_EQ(Tutorial().activeAlert, Complete5Checkouts);
  Play("goto ShopDoor\ntap ShopDoor\nwait 2\nsees new licence\ntouchable ShopButton");
}

TEST_F(TutorialSteps, AStepDoneEarlyIsPassedAndReportedInItsTurn) {
  StartAt(AddProductToCart);
  // It is not this step's turn yet, so the call returns false and only notes it. Completing
  // AddProductToCart then passes over BuyProduct to DeliveryWaiting, and the events come in step
  // order.
  EXPECT_FALSE(Tutorial().CompleteOrMarkDone(BuyProduct));
  EXPECT_TRUE(Tutorial().CompleteIfActive(AddProductToCart));
  EXPECT_EQ(Tutorial().activeAlert, DeliveryWaiting);
  EXPECT_THAT(Sent("tutorialInProgress", "stepName"),
              testing::ElementsAre("languageSelected", "cartUpdated", "orderQueued"));
}

TEST_F(TutorialSteps, SkippingOpensEverythingAndMayBeRepeated) {
  Play("bot start");
  Tutorial().SkipAlerts();
  Tutorial().SkipAlerts();
  EXPECT_TRUE(CustomerManager::Instance()->canSpawnCustomer);
  Play("expect tutorialStep == 21\ntouchable ShopButton\ngoto Laptop\ntap Laptop\nuntouchable ActionButton");
}

TEST_F(TutorialSteps, WithNothingOnSaleThePriceStepStillShowsAndTheApplesComeBack) {
  Preferences::SetInt("FirstOrangeBox", 1);
  StartAt(PriceAdjust);
  Play("wait 4\nsees need a price\nexpect boxes == 1");
  Play("goto AppleBox\ntap ActionButton\nwait 1\ngoto TrashBin\ntap ActionButton\nwait 2\nexpect boxes == 1");
  EXPECT_EQ(Preferences::GetInt("FirstOrangeBox"), 3);
}

TEST_F(TutorialSteps, TheLaptopStepWaitsForEmptyShelves) {
  StartAt(LaptopInteractToOpenShop);
  Playtest::StageStock();
  Play("restart\nbot start\ngoto ShopDoor\ntap ShopDoor\nwait 4\nsees-no Sold out\ngoto Laptop\ntap Laptop\nwait 1");
  EXPECT_EQ(Tutorial().activeAlert, LaptopInteractToOpenShop);
  EXPECT_THAT(Sent("tutorialInProgress", "stepName"), testing::Not(testing::Contains("openShop")));
}

TEST_F(TutorialSteps, AFourthRackStandsForTheFurniturePurchase) {
  StartAt(NewLicencePurchase);
  const Furniture& kind = ShopCatalogue().shop.furnitures.front();
  float x = -4;
  // Each call moves x on by 2, to -6, then -8 and so on, so the racks do not share a place.
  const auto addRack = [&] { Playtest::StageRack(kind.rackType, kind.variationType, kind.designType, {x -= 2, 0, 4}); };
  while (RackManager::Instance()->RackCount() < 3) addRack();
  EXPECT_FALSE(Tutorial().CanStartMoveRacks());
  addRack();
  EXPECT_TRUE(Tutorial().CanStartMoveRacks());
  // With the fourth rack standing, completing the licence step leads straight to the shop section,
  // with no stop for furniture.
  EXPECT_TRUE(Tutorial().CompleteIfActive(NewLicencePurchase));
  EXPECT_EQ(Tutorial().activeAlert, NewShopSectionPurchase);
}

TEST_F(TutorialSteps, ItResumesAtEveryStepAndCanStillBeFinished) {
  for (int step = 0; step < EnumCount<AlertName>(); ++step) {
    SCOPED_TRACE(step);
    // With a number the script plays up to that step; without one, as at the end, it goes through
    // to step 21.
    Play(fmt::format("bot tutorial {}", step));
    const AlertName before = Tutorial().activeAlert;
    Play("restart\nbot start");
    // The delivery may arrive behind the splash.
    EXPECT_THAT(Tutorial().activeAlert, testing::AnyOf(before, before == DeliveryWaiting ? PickUpDelivery : before));
  }
  Play("bot tutorial\nexpect tutorialStep == 21");
}

}  // namespace
}  // namespace Tillory::Quornfield

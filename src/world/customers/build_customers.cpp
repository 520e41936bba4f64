/*
 * Sets up the people of the street: where they may walk, the managers and routes of customers and
 * cashiers, the fixed counter and the checkout and hiring panels. Numbers come from the customer
 * tuning and places from the floor plan, and the managers hang under one root object. The player
 * is looked up by tag and the laptop by name, and both are used at once, so they have to stand
 * before BuildCustomers runs.
 */
#include "world/customers/build_customers.h"

#include "core/layers.h"
#include "customers/ai_manager.h"
#include "customers/cash_counter_manager.h"
#include "customers/cashier_manager.h"
#include "customers/customer_manager.h"
#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/virtual_camera.h"
#include "store/shop_laptop.h"
#include "world/customers/checkout_screens.h"
#include "world/customers/counter_templates.h"
#include "world/customers/customer_tuning.h"
#include "world/customers/people.h"
#include "world/customers/person_clips.h"
#include "world/floor_plan.h"
#include "world/models/mesh_kit.h"

namespace Tillory::Quornfield {
namespace {
using namespace FloorPlan;

// Turns about the vertical axis, in degrees. Someone at the west end faces east and the other way
// round, so both look down the street.
constexpr float kEast = 90;
constexpr float kWest = 270;

// Where a lane of the pavement meets the west or the east end of the street.
Object* AddLaneEnd(Object* parent, float lane, bool west) {
  return parent->AddChild("LaneEnd", {west ? kWalkWestEnd : kWalkEastEnd, 0, lane}, {0, west ? kEast : kWest, 0});
}

void BuildWalkGraph(Object* root) {
  using namespace Layers;
  constexpr float kFloorSlack = 0.15f;
  Nav::Configure({.area = {kWalkArea.Min(-kFloorSlack), kWalkArea.Max(kFloorSlack)},
                  .layers = LayerMask::Of({kDefault, kGround, kResting, kObstacle, kWall, kFixture})});
  // People step round the player as they do round each other.
  auto* player = Object::FindByTag("Player")->Add<NavAgent>();
  // The agent is here for others to steer round; the player's steps stay with the player's own
  // controls.
  player->canMove = false;
  player->radius = 0.4f;

  auto* ai = root->AddChild("AI_Manager")->Add<AI_Manager>();
  ai->shopDoorPoint = root->AddChild("ShopDoorPoint", kInsideDoorPoint);
  // Ten units below the pavement, out of sight of the street.
  ai->sleepingPoint = root->AddChild("SleepingPoint", {kWalkWestEnd, -10, 0});
  ai->poolContainer = root->AddChild("People");
  ai->aiWalkablesContainer = root->AddChild("Walkables");
  AddModel(ai->aiWalkablesContainer, "WalkArea", MakeMesh([](MeshKit& kit) {
             kit.Paint(Color::Hex(0x2AA7FF, 0.3f), Finish::Halo).Block(kWalkArea.Min(), kWalkArea.Max(0.02f));
           }));
  // Comes after the container is set and filled, as this is what it switches. The tinted slab
  // starts out of view.
  ai->ToggleAIWalkableMesh(false);
}

void AddRoutes(CustomerManager* manager) {
  Object* places = manager->Owner()->AddChild("Routes");
  // Carries on across both rounds instead of starting afresh. With three lanes the first round
  // would begin west, east, west and the second east, west, east, so that each lane is walked both
  // ways.
  bool fromWest = true;
  for (int round = 0; round < 2; ++round) {
    for (float lane : kWalkLanes) {
      Object* start = AddLaneEnd(places, lane, fromWest);
      Object* end = AddLaneEnd(places, lane, !fromWest);
      manager->buyerAiRoadPointsDataSets.push_back({start, places->AddChild("ShopPoint", kShopFrontPoint), end});
      // Strollers share the ends of the buyers' route, but the null in the middle means that they
      // have no stop at the shop.
      manager->strollersAiRoadPointsDataSet.push_back({start, nullptr, end});
      fromWest = !fromWest;
    }
  }

  Object* splash = manager->splashScreenSpawnPointsContainer = places->AddChild("SplashPoints");
  for (float x : {-8, 11, -13, 17, -18, 6, -5, 22}) {
    // The count is read before the child is added, so the first point takes lane 0, the next lane
    // 1, and so on round the lanes. Points with a negative x face east and the others west, which
    // turns them all towards the middle.
    splash->AddChild("SplashPoint", {x, 0, kWalkLanes[splash->ChildCount() % kWalkLanes.size()]},
                     {0, x < 0 ? kEast : kWest, 0});
  }
  manager->customerRespawnPoint = places->AddChild("RespawnPoint", kInsideDoorPoint + Vec3(-0.6f, 0, 2.6f));
}

void BuildCustomerManager(Object* root) {
  const CustomerTuning::Customers& tuning = TheCustomerTuning().customers;
  auto* manager = root->AddChild("CustomerManager")->Add<CustomerManager>();
  manager->maxPopulation = tuning.maxPopulation;
  manager->spawnGap = tuning.spawnGap;
  manager->buyerGap = tuning.buyerGap;
  manager->strollersToBuyerProbability = BinomialProbability(tuning.strollerPercent);
  manager->cashToCardPaymentProbability = BinomialProbability(tuning.cashPercent);
  manager->exceededToExactCashProbability = BinomialProbability(tuning.inexactCashPercent);
  manager->itemPickGapTime = tuning.itemPickGapTime;
  manager->sameItemSetsWithProb = tuning.sameItemSetsWithProb;
  manager->femaleCustomerPfb = CustomerTemplate(GenderType::Female);
  manager->maleCustomerPfb = CustomerTemplate(GenderType::Male);
  for (const CustomerTuning::Look& look : TheCustomerTuning().looks) {
    // Made once for each look and used for the entries of every gender. Each of those entries also
    // gets the look's full share, not a part of it.
    const auto clips = CustomerController(look.look);
    for (const auto& gender : EnumEntries<GenderType>()) {
      manager->looks.customersSkinsData.push_back({look.share, gender.value, look.look, clips, look.singleExistence});
    }
  }
  AddRoutes(manager);
}

void BuildCashierManager(Object* root) {
  const CustomerTuning::Cashiers& tuning = TheCustomerTuning().cashiers;
  Object* object = root->AddChild("CashierManager");
  auto* manager = object->Add<CashierManager>();
  manager->maxPopulation = tuning.maxPopulation;
  manager->spawnGap = tuning.spawnGap;
  manager->minArrivingClockHour = tuning.minArrivingClockHour;
  manager->maxArrivingClockHour = tuning.maxArrivingClockHour;
  manager->customerProcessingTime = tuning.customerProcessingTime;
  manager->cashiersWageData = tuning.wages;
  manager->femaleNames = tuning.femaleNames;
  manager->maleNames = tuning.maleNames;
  manager->femaleCashierPfb = CashierTemplate(GenderType::Female);
  manager->maleCashierPfb = CashierTemplate(GenderType::Male);
  object->AddChild("InterviewCamera")->Add<VirtualCamera>()->fieldOfView = 48;

  manager->offerPointsContainer = object->AddChild("OfferPoints");
  for (const Spot& spot : kCashierOfferSpots) {
    // The length of the list serves as the counter: spots 0, 2 and 4 are reached from the west and
    // left to the east, spots 1 and 3 the other way. All of them use the last lane.
    const bool fromWest = manager->roadPointsDataSets.size() % 2 == 0;
    manager->roadPointsDataSets.push_back(
        {AddLaneEnd(object, kWalkLanes.back(), fromWest),
         manager->offerPointsContainer->AddChild("OfferPoint", spot.position, spot.Angles()),
         AddLaneEnd(object, kWalkLanes.back(), !fromWest)});
  }
}

void BuildCounters(Object* root) {
  // Has to come before the lookup of counter/Fixed below, whose result is dereferenced at once.
  RegisterCounters();
  auto* manager = root->AddChild("CashCounterManager")->Add<CashCounterManager>();
  manager->laptopTable = Object::FindByName("Laptop")->GetInParent<ShopLaptop>();
  Instantiate(*Templates::Find("counter/Fixed"), kFixedCounter.position, kFixedCounter.Rotation(), manager->Owner());
}
}  // namespace

void BuildCustomers() {
  Object* root = Object::Create("Customers");
  BuildWalkGraph(root);
  BuildCustomerManager(root);
  BuildCashierManager(root);
  BuildCounters(root);
  BuildCheckoutPanel();
  BuildHiringPanel();
}

}  // namespace Tillory::Quornfield

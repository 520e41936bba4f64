#include "engine/physics/physics.h"

#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace Tillory {
namespace {

class ContactCounter : public Component {
 public:
  int collisions = 0;
  int stays = 0;
  int insideTriggers = 0;
  bool destroyOnCollision = false;

 private:
  void OnCollisionEnter(const Collision&) override {
    ++collisions;
    if (destroyOnCollision) Owner()->Destroy();
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnTriggerEnter(Collider*) override { ++insideTriggers; }
  void OnTriggerExit(Collider*) override { --insideTriggers; }
};

class PhysicsTest : public EngineTest {
 protected:
  static BoxCollider* Block(Vec3 center, Vec3 size) {
    Object* const object = Object::Create("Block");
    object->SetPosition(center);
    return object->Add<BoxCollider>(size);
  }
  // Half a metre a side, with its origin underneath.
  static RigidBody* Crate(Vec3 position) {
    Object* const object = Object::Create("Crate");
    object->SetPosition(position);
    object->Add<BoxCollider>(Vec3(0.5f), Vec3(0, 0.25f, 0));
    return object->Add<RigidBody>();
  }
  static NavAgent* Walker(Vec3 from, Vec3 to) {
    Object* const object = Object::Create("Walker");
    object->SetPosition(from);
    NavAgent* const agent = object->Add<NavAgent>();
    agent->SetDestination(to);
    agent->SearchPath();
    return agent;
  }
  // One whom the game moves, as it does the player: the walkers step round it, and it never walks itself.
  static NavAgent* Bystander(Vec3 at) {
    Object* const object = Object::Create("Player");
    object->SetPosition(at);
    NavAgent* const agent = object->Add<NavAgent>();
    agent->canMove = false;
    agent->radius = 0.4f;
    return agent;
  }
  static float Gap(const NavAgent* a, const NavAgent* b) {
    return glm::length(Flat(a->Owner()->Position() - b->Owner()->Position()));
  }
  void ScanFloor() {
    Nav::Configure({.area = {{-10, -0.5f, -10}, {10, 0.1f, 10}}});
    Nav::Scan();
    Step();
  }

  BoxCollider* ground = Block({0, -0.5f, 0}, {200, 1, 200});
};

TEST_F(PhysicsTest, BodiesStackSleepAndFallWhenTheirSupportIsLifted) {
  RigidBody* const lower = Crate({0, 10, 0});
  RigidBody* const upper = Crate({0, 11.2f, 0});
  const ContactCounter* const contacts = lower->Owner()->Add<ContactCounter>();
  Play(5);
  EXPECT_NEAR(upper->Owner()->Position().y, 0.5, 0.03);
  EXPECT_TRUE(upper->IsSleeping());
  EXPECT_GE(contacts->collisions, 2);
  EXPECT_GT(contacts->stays, 0);

  lower->SetConstraints(Constraints::FreezeAll);
  lower->Owner()->SetPosition({3, 1, 0});
  Play(2);
  EXPECT_NEAR(upper->Owner()->Position().y, 0, 0.03);
  EXPECT_EQ(lower->Owner()->Position(), Vec3(3, 1, 0));

  // One that comes after its siblings were found deaf to lasting contacts still hears them.
  const ContactCounter* const late = lower->Owner()->Add<ContactCounter>();
  lower->SetConstraints(Constraints::None);
  lower->AddImpulse({4, 0, 0});
  Play(2);
  EXPECT_GT(lower->Owner()->Position().x, 4.5);
  EXPECT_GT(late->stays, 0);
}

// A world in which all sleeps skips its steps; whatever comes, goes or is pushed still has to be heard.
TEST_F(PhysicsTest, AWorldAtRestStillHearsWhatComesGoesOrIsPushed) {
  RigidBody* const crate = Crate({0, 0.1f, 0});
  RigidBody* const other = Crate({1.2f, 0.1f, 0});
  const ContactCounter* const heard = crate->Owner()->Add<ContactCounter>();
  BoxCollider* const zone = Block({6, 0.5f, 0}, {1, 1, 1});
  zone->SetTrigger(true);
  const ContactCounter* const inZone = zone->Owner()->Add<ContactCounter>();
  // Held where it stands, so that it lasts against the ground without resting on it.
  RigidBody* const held = Crate({-3, 0, 0});
  held->SetConstraints(Constraints::FreezeAll);
  Play(4);
  ASSERT_EQ(heard->collisions, 1);
  const ContactCounter* const late = held->Owner()->Add<ContactCounter>();
  Play(0.5f);
  EXPECT_GT(late->stays, 10);

  other->SetVelocity({-4, 0, 0});
  Play(1);
  EXPECT_EQ(heard->collisions, 2);
  EXPECT_LT(crate->Owner()->Position().x, -0.05f);

  Play(4);
  zone->Owner()->SetPosition({-0.7f, 0.5f, 0});
  Play(0.5f);
  EXPECT_EQ(inZone->insideTriggers, 1);
  ground->Owner()->Destroy();
  Play(1);
  EXPECT_LT(crate->Owner()->Position().y, -1);
  EXPECT_EQ(inZone->insideTriggers, 0);
}

TEST_F(PhysicsTest, AnObjectMayDestroyItselfInAContactAndTriggersHearOfIt) {
  BoxCollider* const zone = Block({0, 1, 0}, {2, 2, 2});
  zone->SetTrigger(true);
  const ContactCounter* const heard = zone->Owner()->Add<ContactCounter>();
  const Ref<RigidBody> crate = Crate({0, 1.5f, 0});
  crate->Owner()->Add<ContactCounter>()->destroyOnCollision = true;
  Play(0.1f);
  EXPECT_EQ(heard->insideTriggers, 1);
  Play(2);
  EXPECT_FALSE(crate);
  EXPECT_EQ(heard->insideTriggers, 0);
}

TEST_F(PhysicsTest, LayersDecideWhoMeetsAndWhatACastSees) {
  Physics::SetLayersCollide(3, 4, false);
  Block({0, 1, 0}, {2, 0.2f, 2})->Owner()->SetLayer(3);
  RigidBody* const crate = Crate({0, 2, 0});
  crate->Owner()->SetLayer(4);
  Play(2);
  EXPECT_NEAR(crate->Owner()->Position().y, 0, 0.03);

  const Ray down{{0, 5, 0}, -kUp};
  EXPECT_NEAR(Physics::Raycast(down, 10, LayerMask::All())->point.y, 1.1, 1e-3);
  EXPECT_NEAR(Physics::SphereCast(down, 0.3f, 10, LayerMask::Of({4}))->distance, 4.2, 0.03);
  EXPECT_NEAR(Physics::BoxCast(down, Vec3(0.2f), Euler(0, 30, 0), 100, LayerMask::Of({0}))->point.y, 0, 1e-3);
  EXPECT_FALSE(Physics::Raycast(down, 3, LayerMask::All()));
  EXPECT_FALSE(Physics::CheckSphere({1.3f, 1, 1.3f}, 0.4f, LayerMask::Of({3})));
  EXPECT_TRUE(Physics::CheckSphere({1.3f, 1, 0}, 0.4f, LayerMask::Of({3})));
}

TEST_F(PhysicsTest, ACharacterClimbsAKerbSlidesAlongAWallAndNeverTunnels) {
  Block({0, 0.06f, 6}, {40, 0.12f, 8});
  Block({0, 1.5f, 5}, {40, 3, 0.05f});
  CharacterController* const player = Object::Create("Player")->Add<CharacterController>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
  for (int frame = 0; frame < 120; ++frame, Step()) player->Move(Vec3(1, -2, 4) * kFrame);
  EXPECT_LT(glm::distance(player->Owner()->Position(), Vec3(2, 0.12f, 4.675f)), 0.02);
  EXPECT_TRUE(player->IsGrounded());
  player->Move({0, 0, 5});
  EXPECT_LT(player->Owner()->Position().z, 5);
}

TEST_F(PhysicsTest, AgentsGoRoundFurniturePassEachOtherAndNoticeARescan) {
  const BoxCollider* const rack = Block({0, 1, 0}, {6, 2, 1});
  ScanFloor();
  const NavAgent* const north = Walker({0, 0, -4}, {0, 0, 4});
  const NavAgent* const east = Walker({-4, 0, 7}, {4, 0, 7});
  const NavAgent* const west = Walker({4, 0, 7}, {-4, 0, 7});
  for (int frame = 0; frame < 600; ++frame, Step()) {
    ASSERT_FALSE(rack->WorldBounds().Contains(north->Owner()->Position() + kUp));
    ASSERT_GT(glm::distance(east->Owner()->Position(), west->Owner()->Position()), 0.4);
  }
  for (const NavAgent* agent : {north, east, west}) EXPECT_TRUE(agent->ReachedDestination());

  const NavAgent* const cutOff = Walker({0, 0, -4}, {0, 0, 4});
  Block({0, 1, 0}, {30, 2, 1});
  Nav::Scan();
  Play(10);
  EXPECT_TRUE(cutOff->ReachedEndOfPath());
  EXPECT_FALSE(cutOff->ReachedDestination());
  EXPECT_LT(cutOff->Owner()->Position().z, -0.5);
}

// The player runs across a walker's way and through the spot where another stands: both get out of the way in time,
// and the one who stood goes back to its spot.
TEST_F(PhysicsTest, AgentsGiveWayToOneMovedByHandFasterThanTheyWalk) {
  ScanFloor();
  const NavAgent* const walker = Walker({-4, 0, 0}, {4, 0, 0});
  const NavAgent* const stander = Walker({2, 0, 3}, {2, 0, 3});
  NavAgent* const player = Bystander({0, 0, -5});
  constexpr float kRun = 3.5f;
  float nearest = INFINITY;
  for (int frame = 0; frame < 540; ++frame, Step()) {
    const float seconds = static_cast<float>(frame) * kFrame;
    const float run = std::max(0.0f, seconds - 1.45f) * kRun;
    // Straight across the walker's way, then a turn and straight through the stander.
    const Vec3 at = run < 5 ? Vec3(0, 0, -5 + run) : Vec3(0, 0, 0) + Normalized(Vec3(2, 0, 3)) * (run - 5);
    player->Owner()->SetPosition(at);
    nearest = std::min({nearest, Gap(player, walker), Gap(player, stander)});
  }
  EXPECT_GT(nearest, 0.45f);
  EXPECT_TRUE(walker->ReachedDestination());
  EXPECT_TRUE(stander->ReachedDestination());
}

// A walker sent to a spot where another stands waits beside it, and steps onto it once the other has gone.
TEST_F(PhysicsTest, AnAgentWaitsOffASpotThatAnotherHoldsAndTakesItOnceFree) {
  ScanFloor();
  NavAgent* const holder = Walker({0, 0, 0}, {0, 0, 0});
  const NavAgent* const walker = Walker({-4, 0, 0}, {0, 0, 0});
  Play(4);
  EXPECT_GT(Gap(holder, walker), 0.45f);
  EXPECT_FALSE(walker->ReachedDestination());
  holder->SetDestination({3, 0, 3});
  holder->SearchPath();
  Play(5);
  EXPECT_TRUE(walker->ReachedDestination());
  EXPECT_TRUE(holder->ReachedDestination());
}

// The player stands in a doorway, a little to the side its way goes: a walker goes round by the other side, which is
// the one with room, and keeps its distance all the way.
TEST_F(PhysicsTest, AnAgentGoesRoundOneInADoorwayOnTheSideWithRoom) {
  Block({-3.5f, 1, 0}, {5, 2, 0.3f});
  Block({3.5f, 1, 0}, {5, 2, 0.3f});
  ScanFloor();
  const NavAgent* const player = Bystander({0.25f, 0, 0});
  const NavAgent* const walker = Walker({0, 0, 3}, {4, 0, -3});
  float nearest = INFINITY;
  for (int frame = 0; frame < 480; ++frame, Step()) nearest = std::min(nearest, Gap(player, walker));
  EXPECT_GT(nearest, 0.6f);
  EXPECT_TRUE(walker->ReachedDestination());
}

// The player stands on the very spot a walker is sent to: it waits beside the player a while, then takes its spot and
// stays on it.
TEST_F(PhysicsTest, AnAgentWaitsForThePlayerOnItsSpotAndThenStaysOnIt) {
  ScanFloor();
  const NavAgent* const player = Bystander({0, 0, 0});
  const NavAgent* const walker = Walker({-4, 0, 0}, {0.1f, 0, 0});
  Play(4);
  EXPECT_GT(Gap(player, walker), 0.6f);
  EXPECT_FALSE(walker->ReachedDestination());
  Play(6);
  for (int frame = 0; frame < 120; ++frame, Step()) ASSERT_TRUE(walker->ReachedDestination());
}

// The player stands in a passage too narrow to pass: a walker waits a while, and then squeezes by.
TEST_F(PhysicsTest, AnAgentWaitsForOneWhoBlocksThePassageButNotForGood) {
  Block({0, 1, 0.9f}, {12, 2, 0.4f});
  Block({0, 1, -0.9f}, {12, 2, 0.4f});
  ScanFloor();
  const NavAgent* const player = Bystander({0, 0, 0});
  const NavAgent* const walker = Walker({-4, 0, 0}, {4, 0, 0});
  Play(3);
  EXPECT_GT(Gap(player, walker), 0.6f);
  EXPECT_LT(walker->Owner()->Position().x, 0);
  Play(12);
  EXPECT_TRUE(walker->ReachedDestination());
}

}  // namespace
}  // namespace Tillory

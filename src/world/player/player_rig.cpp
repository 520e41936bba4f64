/*
 * Assembles the player from parts: collision layers, the interaction system, the body with its
 * controller, the cameras, and the holders for a box and a trolley. BuildPlayer runs the steps;
 * AddController makes the body and sets its tuning, and AddHands takes that controller, reads the
 * head from it and hangs the cameras and the box holder on it. Heights of the body are measured
 * from the player's feet, with the head as a child at eye height. Speeds, reach and forces come
 * from ThePlayerTuning, while shapes are mostly constants here.
 */
#include "world/player/player_rig.h"

#include "core/layers.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "player/box_interact.h"
#include "player/brackwen_inputs.h"
#include "player/character_push.h"
#include "player/desktop_controls.h"
#include "player/door_trigger.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"
#include "player/trolley_follower.h"
#include "player/trolley_interact.h"
#include "world/floor_plan.h"
#include "world/player/physics_layers.h"
#include "world/player/player_tuning.h"
#include "world/player/trolley_model.h"
#include "world/player/trolley_templates.h"

namespace Tillory::Quornfield {
namespace {

using namespace Layers;

constexpr float kBodyRadius = 0.32f;
constexpr float kBodyHeight = 1.8f;
constexpr float kEyeHeight = 1.62f;
// Counters and cabinets lead from above it; the tutorial's turn takes over at an equal one, being raised later.
constexpr int kViewPriority = 1;
constexpr Vec3 kCarryPoint{0, -0.48f, 1.02f};  // From the eyes.
constexpr float kStrideSeconds = 0.72f;        // Two steps.
constexpr float kTrolleyAhead = 1.4f;

constexpr Color kRefusalColor = Color::Hex(0xFF5A4E);

// Leaves out kGround and kTrolley: both are added for the ground check, but neither is an obstacle
// to a pushed trolley.
constexpr LayerMask kSolid = LayerMask::Of({kDefault, kResting, kObstacle, kWall, kFixture});
constexpr LayerMask kAlwaysInView = LayerMask::Of({kObstacle, kWall, kFixture, kTrolley});

Object* AddZone(Object* parent, std::string name, int layer, Vec3 center, Vec3 size) {
  Object* zone = parent->AddChild(std::move(name), center);
  zone->SetLayer(layer);
  zone->Add<BoxCollider>(size)->SetTrigger(true);
  return zone;
}

// Comes and goes with the holder, and outlines all that it holds.
void AddWallFeeler(Object* holder, Vec3 center, Vec3 size) {
  Object* feeler = holder->AddChild("WallFeeler", center);
  // On kHeld the feeler collides with just kWall and kCourtEdge, by the table in
  // physics_layers.cpp.
  feeler->SetLayer(kHeld);
  feeler->Add<BoxCollider>(size);
  // The body takes part in contacts, but with every axis frozen they can't push it off its holder.
  feeler->Add<RigidBody>()->SetConstraints(Constraints::FreezeAll);
  auto* outline = holder->Add<Outline>();
  outline->color = kRefusalColor;
  feeler->Add<BoxInteract>()->redOutLineObj = outline;
}

void MarkCorners(std::array<Ref<Object>, 4>& corners, Object* parent, const FloorPlan::Area& area) {
  // The four children follow the order of Corners(), which must not give more than the four that
  // the array holds.
  std::ranges::transform(area.Corners(), corners.begin(),
                         [&](Vec3 corner) { return parent->AddChild("Corner", corner); });
}

void BuildInteractionSystem() {
  Object* root = Object::Create("InteractionSystem");
  auto* system = root->Add<InteractionSystem>();
  system->tempHeight = ThePlayerTuning().itemArcHeight;
  system->RighInteractionColor = Color::Hex(0x8CED30);
  system->WrongInteractionColor = kRefusalColor;
  system->RackGreenMat = MakeMaterial({.color = Color::Hex(0x5FE07A, 0.8f), .recolor = true});
  system->RackRedMat = MakeMaterial({.color = kRefusalColor.WithAlpha(0.8f), .recolor = true});
  system->RackMat = PlainMaterial();
  MarkCorners(system->shopCorners, root, FloorPlan::kShop);
  MarkCorners(system->storageCorners, root, FloorPlan::kStorage);

  const Vec3 opening(FloorPlan::kDoorwaySize, FloorPlan::kWallThickness);
  // The zone's centre is raised by half its height so that it stands on the floor: an opening 2
  // high is centred 1 up.
  Object* doorway =
      AddZone(root, "Doorway", kIgnoreRaycast, FloorPlan::kDoorway.position + kUp * (opening.y / 2), opening);
  doorway->SetRotation(FloorPlan::kDoorway.Rotation());
  doorway->Add<DoorTrigger>();
}

// What is carried is drawn over the world, so that it never sinks into a shelf or a wall.
Camera* BuildCameras(Object* head) {
  head->AddChild("PlayerView")->Add<VirtualCamera>()->priority = kViewPriority;

  // The main camera is an object of its own, only posed on the head here; the held camera is its
  // child and so shares its pose.
  Object* eye = Object::Create("MainCamera");
  eye->tag = "MainCamera";
  eye->SetPose(head->Position(), head->Rotation());
  auto* camera = eye->Add<Camera>();
  // This mask and the overlay's are opposites, so a layer is drawn by one of the two cameras and
  // not by both.
  camera->cullingMask = ~LayerMask::Of({kHeld});
  eye->Add<CameraBrain>();

  auto* overlay = eye->AddChild("HeldCamera")->Add<Camera>();
  overlay->overlayOf = camera;
  overlay->cullingMask = LayerMask::Of({kHeld});
  return camera;
}

// A figure of eight that grows with the walking speed.
void Sway(const Animator& animator, float phase, std::span<JointPose> pose) {
  // The cap of 1.3 limits the swing to about 0.016 sideways, and at speed 0 the pose stays at
  // rest.
  const float amount = std::min(animator.Float("speed"), 1.3f);
  const float angle = phase * 2 * kPi;
  // The height runs at twice the rate of the sideways part, so a stride of two steps rises and
  // dips once for each step.
  pose[0].position += Vec3(0.012f * std::sin(angle), 0.01f * std::sin(2 * angle), 0) * amount;
  pose[0].rotation *= Euler(0, 0, 0.9f * std::sin(angle) * amount);
}

Animator* BuildBoxHolder(Object* head) {
  Object* holder = head->AddChild("BoxHolder", kCarryPoint, {-12, 0, 0});
  holder->SetLayer(kIgnoreRaycast);
  AddWallFeeler(holder, {0, 0, -0.4f}, {0.3f, 0.3f, 0.8f});
  // Inactive from the start, the holder keeps its feeler out of collisions too.
  holder->SetActive(false);
  auto* animator = holder->Add<Animator>();
  animator->SetJoints({holder});
  animator->SetController(std::make_shared<AnimatorController>(
      AnimatorController{.states = {{.name = "Carry", .seconds = kStrideSeconds, .clip = Sway}}}));
  return animator;
}

Brackwen::FirstPersonController* AddController(Object* player, Object* head) {
  const PlayerTuning& tuning = ThePlayerTuning();
  player->Add<CharacterController>(kBodyRadius, kBodyHeight, kUp * (kBodyHeight / 2));
  player->Add<CharacterPush>()->pushStrength = tuning.pushStrength;
  player->Add<Brackwen::BrackwenInputs>();
  player->Add<DesktopControls>()->lookPerPixel = tuning.lookPerMousePixel;

  auto* controller = player->Add<Brackwen::FirstPersonController>();
  controller->MoveSpeed = tuning.walkSpeed;
  controller->SprintSpeed = tuning.sprintSpeed;
  controller->JumpHeight = tuning.jumpHeight;
  controller->RotationSpeed = tuning.lookSpeed;
  controller->CameraTarget = head;
  // A ball inside the foot of the capsule, that reaches just below it.
  controller->GroundedRadius = kBodyRadius - 0.04f;
  // The radius is 0.28, so this is 0.1 - 0.28 = -0.18. Being derived from the radius, it keeps the
  // ball's reach below the foot at 0.1 when the body's radius changes.
  controller->GroundedOffset = 0.1f - controller->GroundedRadius;
  controller->GroundLayers = kSolid | LayerMask::Of({kGround, kTrolley});

  controller->trollymoveSpeed = tuning.trolleySpeed;
  controller->trollyturnSpeed = tuning.trolleyTurnSpeed;
  controller->trollyacceleration = tuning.trolleyAcceleration;
  controller->trollydeceleration = tuning.trolleyDeceleration;
  controller->centerToBe = {0, kBodyHeight / 2, 0.8f};
  controller->cameraLocalPos = {0, kEyeHeight - 0.08f, -0.25f};
  // From the player to the middle of the trolley, half a deck further to its front edge, then 0.2
  // back: a deck 1 long gives 1.4 + 0.5 - 0.2 = 1.7.
  const float nose = kTrolleyAhead + TrolleyShape::kDeck.z / 2 - 0.2f;
  controller->trolleyBumpers = {{-0.12f, 0.55f, nose}, {0.12f, 0.55f, nose}, {0, 1.2f, -0.25f}};
  controller->trolleyObstacles = kSolid;
  return controller;
}

Object* AddTrolleyProbe(Object* follower, bool isFront, Vec3 center, Vec3 size) {
  Object* probe = AddZone(follower, isFront ? "FrontProbe" : "BackProbe", kTrolleyProbe, center, size);
  // Kinematic, so the probe goes where the follower takes it and gravity leaves it alone.
  probe->Add<RigidBody>()->SetKinematic(true);
  probe->Add<TrolleyInteract>()->isFront = isFront;
  return probe;
}

Object* BuildTrolleyHolder(Brackwen::FirstPersonController* controller) {
  Object* root = Object::Create("TrolleyFollower");
  auto* follower = root->Add<TrolleyFollower>();
  follower->player = controller;
  follower->resetRotSpeed = 14;
  follower->resetThreshold = 0.05f;
  follower->wheelTyreXJoystickSpeed = 16;
  // The front probe is centred 2.2 ahead and covers 1.9 to 2.5; the back one covers 0.2 to 0.8
  // behind.
  follower->trolleyInteractFront = AddTrolleyProbe(root, true, {0, 0.8f, kTrolleyAhead + 0.8f}, {0.6f, 1, 0.6f});
  follower->trolleyInteractBack = AddTrolleyProbe(root, false, {0, 0.8f, -0.5f}, {0.5f, 1, 0.6f});

  Object* holder = root->AddChild("TrolleyHolder", kForward * kTrolleyAhead);
  AddWallFeeler(holder, {0, 1, 0.2f}, {0.5f, 1, 0.9f});
  holder->SetActive(false);
  return holder;
}

void AddHands(Object* player, Brackwen::FirstPersonController* controller) {
  auto* hands = player->Add<PlayerInteractionController>();
  Object* head = controller->CameraTarget;
  controller->boxHolderAnimator = BuildBoxHolder(head);
  hands->cam = BuildCameras(head);
  hands->CamRoot = head;
  hands->BoxHolder = controller->boxHolderAnimator->Owner();
  hands->AssetBuildHolder = player->AddChild("AssetBuildHolder");
  hands->TrolleyHolder = BuildTrolleyHolder(controller);
  hands->rayDistance = ThePlayerTuning().reach;
  hands->ThrowForce = ThePlayerTuning().throwForce;
  // Resting boxes and people can be hit through this mask but not through the shelf mask, which
  // has kShelf instead.
  hands->IntractLayerMask = kAlwaysInView | LayerMask::Of({kResting, kPeople});
  hands->ShelfIntractLayerMask = kAlwaysInView | LayerMask::Of({kShelf});
  // A box that touches a rack stays on the floor instead of climbing it.
  hands->boxLayerMask = LayerMask::Of({kGround, kResting});
  hands->boxCollisionLayerMask = LayerMask::Of({kGround});
}

}  // namespace

void BuildPlayer() {
  SetUpPhysicsLayers();
  BuildInteractionSystem();

  Object* player = Object::Create("Player");
  player->tag = "Player";
  player->SetLayer(kPlayer);
  player->SetPose(FloorPlan::kPlayerStart.position, FloorPlan::kPlayerStart.Rotation());
  // The nesting fixes the order: the head is made first, the controller is given it, and the hands
  // find it through the controller.
  AddHands(player, AddController(player, player->AddChild("CameraTarget", kUp * kEyeHeight)));

  BuildTrolleyServices();
}

}  // namespace Tillory::Quornfield

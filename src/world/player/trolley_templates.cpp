/*
 * Registers the builders of the battery and of the stand, a picture for each under the same name,
 * and creates the object that carries the box manager and the battery tutorial. The stand's
 * builder makes the trolley too, as a child of its parking place. In each builder the component is
 * added first and then filled with the parts as they are made, so the helpers expect a Trolley
 * that already has its owner. TrolleyShape keeps mounts and colliders in line with the meshes.
 */
#include "world/player/trolley_templates.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_icon.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "player/battery_consumer.h"
#include "player/battery_handler.h"
#include "player/battery_ui_handler.h"
#include "player/furniture_interact.h"
#include "player/trolley.h"
#include "player/trolley_battery_tutorial.h"
#include "player/trolley_box_manager.h"
#include "player/trolley_stand.h"
#include "world/hub/marker_arrow.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/player/player_tuning.h"
#include "world/player/trolley_model.h"
#include "world/store/footprint.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

using namespace TrolleyShape;

constexpr float kStackLimit = 1.25f;
constexpr float kTrolleyKilograms = 2;
constexpr float kHintArrowDrop = 1;
constexpr int kCellCount = 4;
constexpr int kPortraitPixels = 192;

// The origin is the middle of the base, as in the meshes: the battery spans -0.1 to 0.1 in X, 0 to
// 0.22 in Y and -0.055 to 0.055 in Z.
Bounds StandingBounds(Vec3 size) { return {-Flat(size) / 2.0f, Flat(size) / 2.0f + kUp * size.y}; }

// A row of charge cells on a dark plate. Returns the plate's object.
Object* AddGauge(Object* parent, Vec3 position, float tilt, float width, std::vector<Ref<Image>>& cells) {
  const auto screen = Kit::WorldScreen(parent, "ChargeGauge", {200, 64}, width);
  screen.Owner()->SetLocalPose(position, Euler(tilt, 0, 0));
  const auto plate = Kit::Plate(screen, Palette::kInk, 12).Fill().AsRow(8, 10);
  // The cells fill the screen exactly: 4 * 39 + 3 * 8 between them + 2 * 10 at the ends = 200, and
  // 44 + 2 * 10 = 64 high. Another kCellCount needs other sizes.
  for (int i = 0; i < kCellCount; ++i) cells.push_back(Kit::Plate(plate, Palette::kLime, 6).Size(39, 44));
  return screen;
}

Outline* AddOutline(Object* object, std::vector<Ref<MeshRenderer>> renderers) {
  auto* outline = object->Add<Outline>();
  outline->renderers = std::move(renderers);
  return outline;
}

// The ghost sits at its parent's origin and starts inactive. Under the battery mount that is
// precisely where a real battery would stand.
MeshRenderer* AddGhostBattery(Object* parent) {
  MeshRenderer* ghost = AddModel(parent, "GhostBattery", BatteryMesh());
  ghost->SetMaterial(MakeMaterial({.color = Palette::kSky.WithAlpha(0.6f), .unlit = true, .recolor = true}));
  ghost->Owner()->SetActive(false);
  return ghost;
}

void BuildBattery(Object* root) {
  auto* battery = root->Add<BatteryUIHandler>();
  battery->batteries = {AddModel(root, "Case", BatteryMesh())};
  battery->shape = StandingBounds(kBattery);
  // Centres the gauge on the battery's dark band, at 0.22 - 0.045 = 0.175, and 0.003 in front of
  // it.
  battery->uiMain =
      AddGauge(root, {0, kBattery.y - 0.045f, -kBattery.z / 2 - 0.006f}, 0, 0.12f, battery->batteryFiller);
  battery->uiMain->SetActive(false);
}

void AddBatterySlot(Trolley* trolley) {
  Object* root = trolley->Owner();
  auto* charge = root->Add<BatteryHandler>();
  charge->batteryTotalTimer = ThePlayerTuning().batterySeconds;
  // This list and the colours below have one entry for each cell, so they change together with
  // kCellCount.
  charge->eachCellDrainRange = {1, 0.75f, 0.5f, 0.25f};
  charge->unUsedCells = {Palette::kRed, Palette::kOrange, Palette::kYellow, Palette::kLime};
  charge->drainedCellColor = Palette::kSlate;
  charge->colorSpeed = 3;
  charge->trolleyUI = AddGauge(root, kDisplay, kDisplayTilt, 0.22f, charge->batteryCells);
  charge->batteryPoint = root->AddChild("BatteryMount", kBatteryMount);
  MeshRenderer* ghost = AddGhostBattery(charge->batteryPoint);
  trolley->batteryHologram = ghost->Owner();

  // Generous, and proud of the trolley's own colliders, so that it is easy to aim at.
  Object* bay = root->AddChild("BatterySlot", kBatteryMount + kUp * (kBattery.y / 2));
  // It reaches back to -0.575 - 0.15 = -0.725, while the solid collider under the handle ends at
  // -0.48 - 0.05 = -0.53. As a trigger it adds no obstacle.
  bay->Add<BoxCollider>(Vec3(0.5f, 0.5f, 0.3f))->SetTrigger(true);
  auto* slot = bay->Add<BatteryConsumer>();
  slot->interactionType = InteractionType::MiscellaneousShelf;
  // The outline starts without renderers, as no battery is fitted during the build.
  slot->outline = AddOutline(charge->batteryPoint, {});
  slot->trolley = trolley;
  slot->miscPlacementPoint = {charge->batteryPoint};
  // Slot and trolley each hold the other, so both ends of the link are set here.
  trolley->batterySlot = slot;
}

void AddTrolleyBody(Trolley* trolley) {
  Object* root = trolley->Owner();
  trolley->rb = root->Add<RigidBody>(kTrolleyKilograms);
  trolley->rb->SetKinematic(true);
  trolley->rb->SetConstraints(Constraints::FreezeRotation);
  root->Add<BoxCollider>(kDeck, kUp * (kDeck.y / 2))->SetSurface(0.3f, 0);
  // Carries on where the deck's box ends: 0.88 high around 0.68, so from 0.24 up to the handle at
  // 1.12.
  root->Add<BoxCollider>(Vec3(0.6f, kHandleHeight - kDeck.y, 0.1f), Vec3(0, (kHandleHeight + kDeck.y) / 2, -0.48f));

  trolley->boxPoint = root->AddChild("BoxPoint", {0, kDeck.y, 0.04f});
  trolley->maxHeight = trolley->boxPoint->AddChild("MaxHeight", kUp * kStackLimit);
  // A little smaller than the deck, to stay within its edges: 0.6 by 0.8, and 1.35 high. Its
  // centre is half that height above BoxPoint, so the trigger starts on the deck at 0.24 and ends
  // at 1.59.
  trolley->dynamicSize = {kDeck.x - 0.1f, kStackLimit + 0.1f, kDeck.z - 0.2f};
  trolley->dynamicCentre = trolley->boxPoint->LocalPosition() + kUp * (trolley->dynamicSize.y / 2);
  trolley->dynamicCollider = root->Add<BoxCollider>(trolley->dynamicSize, trolley->dynamicCentre);
  trolley->dynamicCollider->SetTrigger(true);
}

Trolley* BuildTrolley(Object* parkingPlace) {
  // This half turn cancels the one of the parking place, so the parked trolley's nose points along
  // the stand's +Z. The deck then ends at 0.05 + 0.5 = 0.55, short of the posts at 0.61.
  Object* root = parkingPlace->AddChild("Trolley", {}, {0, 180, 0});
  auto* trolley = root->Add<Trolley>();
  trolley->interactionType = InteractionType::Trolley;
  trolley->isPickable = true;

  auto& parts = trolley->trolleyMeshRenderers;
  parts.emplace_back(AddModel(root, "Frame", TrolleyMesh()))->contactShadow = ContactShadow::Square;
  // The second factor flips X alone and gives the left wheels, so both wheel lists hold the right
  // one first.
  for (const Vec3& side : {Vec3(1), Vec3(-1, 1, 1)}) {
    // One statement files the wheel twice: its renderer joins the parts and its object joins the
    // wheel list.
    trolley->frontWheel.emplace_back(
        parts.emplace_back(AddModel(root, "FrontWheel", TrolleyWheelMesh(), kFrontWheel * side))->Owner());
    trolley->backWheel.emplace_back(
        parts.emplace_back(AddModel(root, "BackWheel", TrolleyWheelMesh(), kBackWheel * side))->Owner());
  }
  // The outline receives its own copy of the list, so this has to follow the loop that adds the
  // wheels.
  trolley->outline = AddOutline(root, parts);
  AddTrolleyBody(trolley);
  AddBatterySlot(trolley);
  trolley->ApplyHoldingLayer(Layers::kTrolley);
  return trolley;
}

void BuildTrolleyStand(Object* root) {
  root->name = "TrolleyStand";
  root->SetLayer(Layers::kResting);
  auto* stand = root->Add<TrolleyStand>();
  stand->interactionType = InteractionType::SpecialFurniture;
  stand->isPickable = true;
  stand->mainTransform = root;
  // Must be added before the parking place, which has to end up as the root's second child.
  stand->mesh = AddModel(root, "Stand", TrolleyStandMesh());
  // The hands park the trolley on the root's second child, turned half round.
  stand->_trolley = BuildTrolley(root->AddChild("ParkingPlace", {0, 0, 0.05f}, {0, 180, 0}));
  stand->outline = AddOutline(root, {stand->mesh});

  // The player aims at the sign and the mat, and is stopped by the posts.
  const Vec3 back(0, kStand.y / 2, (kStand.z - kStandPostDepth) / 2);
  // 0.04 deeper than the posts, so it stands 0.02 in front of them and is met first when aiming.
  root->Add<BoxCollider>(Vec3(kStand.x, kStand.y, kStandPostDepth + 0.04f), back)->SetTrigger(true);
  root->Add<BoxCollider>(Vec3(kStand.x, 0.06f, kStand.z), kUp * 0.03f)->SetTrigger(true);
  // The solid part is an object of its own, separate from the triggers on the root, so the stand
  // can refer to it alone.
  stand->trolleyCollider = root->AddChild("Posts", back);
  stand->trolleyCollider->SetLayer(Layers::kResting);
  stand->trolleyCollider->Add<BoxCollider>(Vec3(kStand.x - 0.1f, kStand.y - 0.1f, kStandPostDepth));
  stand->interact = AddFootprint(root, {StandingBounds(kStand)});
}

// The tutorial places these high overhead, so the arrow itself hangs lower, within sight of someone close by.
Object* AddHintArrow(Object* parent) {
  Object* hook = parent->AddChild("BatteryHint");
  hook->SetActive(false);
  AddMarkerArrow(hook, -kUp * kHintArrowDrop);
  return hook;
}

void RegisterPortrait(std::string_view name, MeshPtr mesh) {
  // The callback holds the mesh itself, so it can still draw the picture after this function has
  // returned.
  Pictures::Register(name, kPortraitPixels, kPortraitPixels,
                     [mesh = std::move(mesh)] { return RenderIcon(*mesh, kPortraitPixels); });
}

}  // namespace

// The template builders are only registered here, but both portrait meshes are requested straight
// away.
void BuildTrolleyServices() {
  Templates::Register("battery", {"Battery", BuildBattery});
  Templates::Register("stand/Trolley", {"TrolleyStand", BuildTrolleyStand});
  RegisterPortrait("battery", BatteryMesh());
  RegisterPortrait("stand/Trolley", TrolleyPortraitMesh());

  Object* root = Object::Create("TrolleyServices");
  root->Add<TrolleyBoxManager>();
  auto* tutorial = root->Add<TrolleyBatteryTutorial>();
  // Ghost and arrows hang under this object and start inactive, so none shows until it is switched
  // on.
  tutorial->batteryShow = AddGhostBattery(root)->Owner();
  tutorial->batteryPickArrow = AddHintArrow(root);
  tutorial->batteryPlaceArrow = AddHintArrow(root);
}

}  // namespace Tillory::Quornfield

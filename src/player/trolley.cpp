#include "player/trolley.h"

#include "core/layers.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "player/battery_consumer.h"
#include "player/battery_handler.h"
#include "player/battery_ui_handler.h"
#include "player/interaction_system.h"
#include "player/trolley_battery_tutorial.h"
#include "store/stock_box.h"

namespace Tillory::Quornfield {
namespace {

float HeightOf(const Object* box) { return box->Get<Box>()->collide->Size().y * box->LocalScale().y; }

// Where the box's origin must be for its bottom to lie at that height.
Vec3 PlaceAbove(float height, const Object* box) {
  return kUp * (height + HeightOf(box) / 2 - box->Get<Box>()->collide->Center().y * box->LocalScale().y);
}

}  // namespace

void Trolley::OnWorldPress() { InteractionSystem::Instance()->BoxClicked(this); }

void Trolley::BaseInteract(bool status) {
  const InteractionSystem& system = *InteractionSystem::Instance();
  BaseInteract(status, system.isTrolleyInHold || system.isBoxInHold || GetBatteryHandler()->HasBatteryAvailableTimer());
}

void Trolley::BaseInteract(Interactable* InteractionPicked) {
  Interact(dynamic_cast<StockBox*>(InteractionPicked) != nullptr);
}

float Trolley::StackHeight() const {
  float height = 0;
  for (const auto& box : boxes) height += HeightOf(box);
  return height;
}

std::optional<Vec3> Trolley::AddBoxes(Object* box) {
  const float height = StackHeight();
  if (height + HeightOf(box) > maxHeight->LocalPosition().y) return std::nullopt;
  boxes.emplace_back(box);
  box->SetParent(boxPoint);
  FitFreeSpace();
  return PlaceAbove(height, box);
}

std::optional<Vec3> Trolley::Load(Box* box, bool pushed) {
  auto place = AddBoxes(box->Owner());
  if (!place) return std::nullopt;
  box->rb->SetConstraints(Constraints::FreezeAll);
  box->rb->SetKinematic(!pushed);
  box->trolley = this;
  box->ClearRackRef();
  if (auto* carton = dynamic_cast<StockBox*>(box)) carton->CloseBox();
  box->ApplyHoldingLayer(pushed ? Layers::kHeld : Layers::kResting);
  return place;
}

Object* Trolley::GetBoxFromStack() {
  Object* top = boxes.back();
  RemoveFromStack(top);
  return top;
}

void Trolley::RemoveFromStack(Object* box) {
  if (std::erase(boxes, box) > 0) {
    auto* leaving = box->Get<Box>();
    leaving->trolley = nullptr;
    leaving->StopGliding();
    leaving->collide->SetEnabled(true);
    FitFreeSpace();
  }
  ResetStack();
}

void Trolley::ResetStack() {
  float height = 0;
  for (const auto& box : boxes) {
    box->Get<Box>()->StopGliding();
    box->SetLocalPose(PlaceAbove(height, box), {});
    height += HeightOf(box);
  }
}

void Trolley::FitFreeSpace() {
  const float filled = StackHeight();
  dynamicCollider->SetSize(dynamicSize - kUp * filled);
  dynamicCollider->SetCenter(dynamicCentre + kUp * (filled / 2));
}

int Trolley::GetTrolleyBoxIndex(const Object* box) const {
  const auto found = std::ranges::find(boxes, box, &Ref<Object>::Get);
  return found == boxes.end() ? -1 : static_cast<int>(found - boxes.begin());
}

void Trolley::SetBoxCollider(bool enabled) {
  for (const auto& box : boxes) box->Get<Box>()->collide->SetEnabled(enabled);
}

BatteryHandler* Trolley::GetBatteryHandler() const { return Owner()->Get<BatteryHandler>(); }

void Trolley::SetColliders(bool enabled) {
  for (Collider* collider : Owner()->GetAll<Collider>()) collider->SetEnabled(enabled);
  batterySlot->Owner()->Get<Collider>()->SetEnabled(enabled);
}

void Trolley::StraightenWheels() {
  for (const auto& wheel : frontWheel) wheel->SetLocalRotation({});
  for (const auto& wheel : backWheel) wheel->SetLocalRotation({});
}

void Trolley::SetBodyLayer(int layer) {
  Owner()->SetLayer(layer);
  for (const auto& renderer : trolleyMeshRenderers) renderer->Owner()->SetLayer(layer);
  GetBatteryHandler()->trolleyUI->SetLayerRecursively(layer);
  GetBatteryHandler()->batteryPoint->SetLayerRecursively(layer);
  batterySlot->ChangeLayer(layer);
}

void Trolley::ApplyHoldingLayer(int mask, int boxLayer) {
  SetBodyLayer(mask);
  for (const auto& box : boxes) box->Get<Box>()->ApplyHoldingLayer(boxLayer);
}

void Trolley::ApplyHoldingLayer(int mask) {
  SetBodyLayer(mask == Layers::kHeld ? Layers::kHeld : Layers::kTrolley);
  boxPoint->SetActive(mask != Layers::kHeld);
}

void Trolley::UpdateMaterial(const MaterialPtr& material) {
  for (const auto& renderer : trolleyMeshRenderers) renderer->SetMaterial(material);
  if (const BatteryUIHandler* battery = GetBatteryHandler()->_batteryUIHandler) {
    for (const auto& renderer : battery->batteries) renderer->SetMaterial(material);
  }
}

void Trolley::ActivateHologramBattery(bool status) {
  const int step = Preferences::GetInt(TrolleyBatteryTutorial::tutorialStepKey);
  if (step == static_cast<int>(TrolleyBatteryTutStep::Complete)) batteryHologram->SetActive(status);
}

}  // namespace Tillory::Quornfield

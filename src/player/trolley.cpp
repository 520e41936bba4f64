/*
 * Keeps a stack of boxes on a cart and switches the cart's colliders, layers and materials. Boxes
 * are stored bottom first, and heights are measured under boxPoint to the top of each box, then
 * converted to the box's origin. A box enters through Load and AddBoxes and leaves through
 * GetBoxFromStack or RemoveFromStack, which both end in Release. Each change also resizes
 * dynamicCollider, so list, lastPos and free space have to change together.
 */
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
float ColliderHeight(const Object* box) { return box->Get<Box>()->collide->Size().y; }

// The stack counts the height of each box's top; a box's origin lies this far below its top.
float OriginBelowTop(const Object* box) {
  // A box 0.4 high whose origin is at its bottom has its collider centre at 0.2, which gives 0.2 +
  // 0.2 = 0.4.
  return HeightOf(box) / 2 + box->Get<Box>()->collide->Center().y * box->LocalScale().y;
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

// Index counts from 1, so boxes[Index - 1] is the box itself and TopOf(Index - 1) the top of the
// one below. The stack must not be empty.
Vec3 Trolley::GetBoxPosition(int Index) const {
  if (Index < 2) return kUp * HeightOf(boxes.front());
  return kUp * (TopOf(Index - 1) + HeightOf(boxes[Index - 1]));
}

Vec3 Trolley::GetLastBoxPosition(int Index) const {
  if (Index < 2) return kUp * HeightOf(boxes.front());
  // The box below may still be gliding to its place, so its position is no guide yet; lastPos
  // already holds where its top will be.
  return kUp * (lastPos.y + HeightOf(boxes[Index - 1]));
}

float Trolley::TopOf(int Index) const {
  const Object* box = boxes[Index - 1];
  return box->LocalPosition().y + OriginBelowTop(box);
}

std::optional<Vec3> Trolley::AddBoxes(Object* box) {
  // Added before the test because GetLastBoxPosition reads the new box's height from the list; a
  // box that is too high is taken off again. With a limit of 1, boxes of 0.5, 0.25 and 0.25 all
  // fit, and a fourth does not.
  boxes.emplace_back(box);
  const float y = GetLastBoxPosition(BoxCount()).y;
  // A box exactly at the limit fits.
  if (y > maxHeight->LocalPosition().y) {
    boxes.pop_back();
    return std::nullopt;
  }
  box->SetParent(boxPoint);
  ResizeFreeSpace(-ColliderHeight(box));
  lastPos = kUp * y;
  return kUp * (y - OriginBelowTop(box));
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
  // Off the list before Release, which checks whether any box is left.
  boxes.pop_back();
  lastPos = HasBoxes() ? kUp * TopOf(BoxCount()) : Vec3();
  Release(top);
  return top;
}

void Trolley::RemoveFromStack(Object* box) {
  if (std::erase(boxes, box) > 0) Release(box);
  // Boxes above the one removed drop down to close the gap.
  ResetStack();
}

void Trolley::Release(Object* box) {
  auto* leaving = box->Get<Box>();
  leaving->trolley = nullptr;
  leaving->StopGliding();
  // SetBoxCollider may have left it off.
  leaving->collide->SetEnabled(true);
  if (HasBoxes()) {
    ResizeFreeSpace(ColliderHeight(box));
  } else {
    // An empty stack gets the stored size back exactly, instead of a sum of earlier changes.
    dynamicCollider->SetSize(dynamicSize);
    dynamicCollider->SetCenter(dynamicCentre);
  }
}

void Trolley::ResetStack() {
  // From the bottom up, since GetBoxPosition measures from the box below, which must already be in
  // place.
  for (int index = 1; index <= BoxCount(); ++index) {
    Object* box = boxes[index - 1];
    box->Get<Box>()->StopGliding();
    box->SetLocalPose(kUp * (GetBoxPosition(index).y - OriginBelowTop(box)), {});
  }
  if (HasBoxes()) lastPos = kUp * TopOf(BoxCount());
}

// By the box's collider alone, whatever its scale.
void Trolley::ResizeFreeSpace(float height) {
  dynamicCollider->SetSize(dynamicCollider->Size() + kUp * height);
  dynamicCollider->SetCenter(dynamicCollider->Center() - kUp * (height / 2));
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
  // The slot sits on an object of its own, which the loop above does not reach.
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
  const bool held = mask == Layers::kHeld;
  SetBodyLayer(held ? Layers::kHeld : Layers::kTrolley);
  // Must follow SetBodyLayer, which has just put the battery point and the display on the body's
  // layer.
  if (!held) {
    BatteryHandler& charge = *GetBatteryHandler();
    charge.batteryPoint->SetLayerRecursively(Layers::kShelf);
    charge.trolleyUI->SetLayerRecursively(Layers::kShelf);
    if (charge._batteryUIHandler) charge._batteryUIHandler->uiMain->SetLayerRecursively(Layers::kShelf);
  }
  // Hides the whole stack while the stand is carried.
  boxPoint->SetActive(!held);
}

void Trolley::UpdateMaterial(const MaterialPtr& material) {
  for (const auto& renderer : trolleyMeshRenderers) renderer->SetMaterial(material);
  if (const BatteryUIHandler* battery = GetBatteryHandler()->_batteryUIHandler) {
    for (const auto& renderer : battery->batteries) renderer->SetMaterial(material);
  }
}

void Trolley::ActivateHologramBattery(bool status) {
  const int step = Preferences::GetInt(TrolleyBatteryTutorial::tutorialStepKey);
  // Until then the call changes nothing, not even to hide the hologram.
  if (step == static_cast<int>(TrolleyBatteryTutStep::Complete)) batteryHologram->SetActive(status);
}

}  // namespace Tillory::Quornfield

// The battery-driven push cart, and the stack of boxes on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/fwd.h"
#include "player/interactable.h"

namespace Tillory::Quornfield {

class BatteryConsumer;
class BatteryHandler;
class Box;

class Trolley : public Interactable {
 public:
  Ref<RigidBody> rb;
  Ref<Object> boxPoint;   // The stack's parent.
  Ref<Object> maxHeight;  // Its local height is the stack's limit.
  // Fills the free space above the stack, so that there is something to aim a box at.
  Ref<BoxCollider> dynamicCollider;
  Vec3 dynamicCentre;
  Vec3 dynamicSize;
  std::vector<Ref<MeshRenderer>> trolleyMeshRenderers;
  std::vector<Ref<Object>> frontWheel;
  std::vector<Ref<Object>> backWheel;
  Ref<BatteryConsumer> batterySlot;
  Ref<Object> batteryHologram;  // Shows where the next battery goes.
  bool onParkingStation = true;
  Vec3 lastPos;  // The top of the stack; zero when it is empty.

  using Interactable::BaseInteract;
  void BaseInteract(bool status) override;
  void BaseInteract(Interactable* InteractionPicked) override;

  // Adopts the box and returns the place under boxPoint that the caller must move it to; nothing when it is too high.
  std::optional<Vec3> AddBoxes(Object* box);
  // AddBoxes, and makes the box fit to ride: closed, off its storage shelf and no longer falling.
  std::optional<Vec3> Load(Box* box, bool pushed);
  // Takes the top box off a stack that is not empty.
  Object* GetBoxFromStack();
  void RemoveFromStack(Object* box);
  // Puts every box straight in its place.
  void ResetStack();
  // 0 is the bottom; -1 when the box is not on the stack.
  int GetTrolleyBoxIndex(const Object* box) const;
  bool HasBoxes() const { return !boxes.empty(); }
  int BoxCount() const { return static_cast<int>(boxes.size()); }
  void SetBoxCollider(bool enabled);
  // The height of the top of box `Index` (1 is the bottom): from the box below as it stands, or from lastPos.
  Vec3 GetBoxPosition(int Index) const;
  Vec3 GetLastBoxPosition(int Index) const;

  BatteryHandler* GetBatteryHandler() const;
  // Its own colliders and the battery slot's.
  void SetColliders(bool enabled);
  void StraightenWheels();
  // For pushing and standing.
  void ApplyHoldingLayer(int mask, int boxLayer);
  // For moving along with its stand.
  void ApplyHoldingLayer(int mask);
  void UpdateMaterial(const MaterialPtr& material);
  // Only once the battery tutorial is over, which has a ghost of its own.
  void ActivateHologramBattery(bool status);

 private:
  void OnWorldPress() override;

  float TopOf(int Index) const;
  void Release(Object* box);
  void ResizeFreeSpace(float height);
  void SetBodyLayer(int layer);

  std::vector<Ref<Object>> boxes;  // Bottom first.
};

}  // namespace Tillory::Quornfield

// Base of every box that the player can pick up, carry, throw and set down. Its origin is the middle of its collider.
#pragma once

#include <string>

#include "core/order_type.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "player/interactable.h"

namespace Tillory::Quornfield {

class Trolley;

class Box : public Interactable {
 public:
  Ref<RigidBody> rb;
  Ref<BoxCollider> collide;
  Ref<MeshRenderer> mesh;
  OrderType boxType = OrderType::Product;

  // Raised with the name of a picture when a box that may hold many things learns which.
  Event<const std::string&> OnContentSet;

  bool canDump = true;
  // It has left the list of loose boxes for good.
  bool isDumping = false;
  // Thrown, and has touched nothing yet.
  bool hasThrown = false;
  bool isInPlacement = false;
  // The slot of the order that brought it, or -1.
  int PrefSavingIndex = -1;

  // The trolley that it rides on, and its place in that stack as box.dat gave it.
  Ref<Trolley> trolley;
  int trolleyStackIndex = 0;

  using Interactable::BaseInteract;
  void BaseInteract(bool status) override;

  virtual void OnBoxOpenClose() {}
  virtual void OnBoxOpenClose(Interactable* /*InteractionInView*/) {}
  // The hands have just made it a child of their holder.
  virtual void OnBoxPicked();
  virtual void OnBoxDroped(Vec3 ThrowForce);
  virtual void ApplyHoldingLayer(int layer) = 0;
  virtual void OnBoxPlacement(bool placing);
  virtual void ChangeMaterial(const MaterialPtr& material);
  // Takes it off the storage shelf that it stands on, if any.
  virtual void ClearRackRef() {}
  // False only for a product or battery box with nothing left in it.
  virtual bool ItemsAvailable() const { return true; }

  void LeaveTrolley();
  // Applies the layer a second from now, unless the box has been picked up by then.
  void ApplyLayerWithDelay(int layer);

 protected:
  void OnWorldPress() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;
};

}  // namespace Tillory::Quornfield

// Base of everything that the player can look at and use. Under the reticle it lights up and says what the action
// button will do; subclasses first judge whether that action is possible.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "player/interaction_type.h"

namespace Tillory {
class Outline;
}

namespace Tillory::Quornfield {

// The view ray looks for it on the object of the collider that it hits.
// A subclass that overrides one BaseInteract keeps the others with `using Interactable::BaseInteract;`.
class Interactable : public Component {
 public:
  std::string promptMsg;
  bool isPickable = false;
  InteractionType interactionType = InteractionType::Empty;
  Ref<Outline> outline;  // Optional.
  bool canHighlight = true;
  // Gliding into the hands or into place. The buttons wait for it.
  bool inMovingState = false;

  virtual void BaseInteract(bool status, bool isRightInteraction);
  // Came into view, or left it.
  virtual void BaseInteract(bool status);
  // Came into the view of a player who carries a box.
  virtual void BaseInteract(Interactable* InteractionPicked);
  virtual void Interact(bool isRightInteraction);
  virtual void DeInteract();

  // Tells the player that a long press moves this.
  void InteractRack();
  // Glides to a place under its present parent, with inMovingState set.
  void GlideTo(Vec3 localPosition, float seconds, Quat localRotation = {});
  void StopGliding();

 protected:
  Interactable() = default;
};

}  // namespace Tillory::Quornfield

/*
 * Gives a simulated body that the controller hits a level shove away from the player.
 */
#include "player/character_push.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

void CharacterPush::OnControllerHit(const ControllerHit& hit) {
  RigidBody* body = hit.collider->Body();
  if (!body || !body->IsSimulated()) return;
  // The old motion is cleared so that repeated hits do not add up their impulses.
  body->SetVelocity({});
  body->SetAngularVelocity({});
  body->AddImpulse(Normalized(Flat(body->Owner()->Position() - Owner()->Position())) * pushStrength);
}

}  // namespace Tillory::Quornfield

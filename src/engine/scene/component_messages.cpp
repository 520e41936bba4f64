/*
 * Turns an event on an object, such as a press or a contact, into calls of the matching hook on
 * its components. The public methods pick the hook, and Send walks the components, passes over
 * those not yet awake and makes each call through Guarded. Counters kept by Object tell whether a
 * lasting contact has any listener.
 */
#include "engine/scene/component_messages.h"

#include "engine/base/guarded.h"
#include "engine/scene/object.h"

namespace Tillory {

template <class Call>
void ComponentMessages::Send(Object* object, const char* name, Call call) {
  // By index: a hook may add components.
  for (size_t i = 0; object && i < object->Components().size() && object->ActiveInHierarchy(); ++i) {
    // The active flag is read again on each round, so a hook that deactivates the object ends the
    // walk. Disabled components that are awake are still called.
    Component& component = *object->Components()[i];
    if (component.awake) Guarded(&component, name, [&] { call(component); });
  }
}

void ComponentMessages::WorldPress(Object* object) {
  Send(object, "OnWorldPress", [](Component& component) { component.OnWorldPress(); });
}

void ComponentMessages::WorldRelease(Object* object) {
  Send(object, "OnWorldRelease", [](Component& component) { component.OnWorldRelease(); });
}

void ComponentMessages::Collide(Object* object, ContactPhase phase, const Collision& collision) {
  // Spares the walk when no component listens for Stay. A null object falls through to Send, whose
  // loop condition turns it away.
  if (phase == ContactPhase::Stay && object && object->staysHeard == 0) return;
  Send(object, "a collision", [&](Component& component) {
    if (phase == ContactPhase::Enter) component.OnCollisionEnter(collision);
    if (phase == ContactPhase::Stay && component.hearsStays) component.OnCollisionStay(collision);
    if (phase == ContactPhase::Exit) component.OnCollisionExit(collision);
  });
}

bool ComponentMessages::HearsStays(const Object* object) { return object && object->staysHeard > 0; }

unsigned ComponentMessages::StayListenersAdded() { return Object::stayListenersAdded; }

void ComponentMessages::Trigger(Object* object, ContactPhase phase, Collider* other) {
  Send(object, "a trigger", [&](Component& component) {
    if (phase == ContactPhase::Enter) component.OnTriggerEnter(other);
    if (phase == ContactPhase::Stay) component.OnTriggerStay(other);
    if (phase == ContactPhase::Exit) component.OnTriggerExit(other);
  });
}

void ComponentMessages::HitByController(Object* object, const ControllerHit& hit) {
  Send(object, "OnControllerHit", [&](Component& component) { component.OnControllerHit(hit); });
}

}  // namespace Tillory

// How the engine's other systems call the hooks of an object's components.
#pragma once

#include "engine/fwd.h"

namespace Tillory {

enum class ContactPhase { Enter, Stay, Exit };

class ComponentMessages {
 public:
  static void WorldPress(Object* object);
  static void WorldRelease(Object* object);
  static void Collide(Object* object, ContactPhase phase, const Collision& collision);
  static void Trigger(Object* object, ContactPhase phase, Collider* other);
  static void HitByController(Object* object, const ControllerHit& hit);

  // Whether a collision's Stay reaches any component of the object.
  static bool HearsStays(const Object* object);
  // Grows with each component that comes able to hear a Stay, so that a Stay found to reach nobody need not be sent
  // again until it does.
  static unsigned StayListenersAdded();

 private:
  template <class Call>
  static void Send(Object* object, const char* name, Call call);
};

}  // namespace Tillory

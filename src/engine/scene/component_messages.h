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

 private:
  template <class Call>
  static void Send(Object* object, const char* name, Call call);
};

}  // namespace Tillory

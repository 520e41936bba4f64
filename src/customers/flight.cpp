/*
 * Flies an object along a curve to a scene object or a fixed pose, one step a frame.
 */
#include "customers/flight.h"

#include "core/extensions.h"
#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

Flight Flight::To(Object* point, float speed, float height) {
  return {[point = Ref(point)] { return Pose{point->Position(), point->Rotation()}; }, speed, height};
}

Flight Flight::To(Pose pose, float speed, float height) {
  return {[pose] { return pose; }, speed, height};
}

Routine Fly(Ref<Object> object, Flight flight) {
  const Flight::Pose start{object->Position(), object->Rotation()};
  const float distance = glm::distance(start.position, flight.target().position);
  // The distance is measured once, so 2 metres at speed 5 take 0.4 seconds even if the target
  // moves. At distance 0 the loop is skipped, and with it the division.
  for (float travelled = 0; travelled < distance; travelled += flight.speed * Time::Delta()) {
    const Flight::Pose end = flight.target();
    const float t = travelled / distance;
    object->SetPose(Extensions::CalculateCurvedPosition(start.position, end.position, t, flight.height),
                    Slerp(start.rotation, end.rotation, t));
    co_await NextFrame();
  }
  // The loop stops short of t = 1, so this lands the object exactly where the target is now.
  const Flight::Pose end = flight.target();
  object->SetPose(end.position, end.rotation);
}

}  // namespace Tillory::Quornfield

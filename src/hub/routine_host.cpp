/*
 * Forwards routines to one shared component, which Instance makes whenever the stored reference is
 * empty, so callers need no set-up call.
 */
#include "hub/routine_host.h"

#include "engine/base/app_static.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield::RoutineHost {

Component* Instance() {
  static AppStatic<Ref<Component>> host;
  if (!*host) {
    Object* object = Object::Create("RoutineHost");
    object->KeepAcrossReloads();
    *host = object->Add<Component>();
  }
  return *host;
}

RoutineHandle StartRoutine(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

// The handle is emptied first, so a repeated call finds only an empty one to stop.
void StopRoutine(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

void StopAllRoutines() { Instance()->StopAllRoutines(); }

}  // namespace Tillory::Quornfield::RoutineHost

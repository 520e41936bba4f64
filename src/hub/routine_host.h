// Runs routines for code that has no object of its own. Its object is made on first use and outlives reloads.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield::RoutineHost {

Component* Instance();
RoutineHandle StartRoutine(Routine routine);
// Clears the handle too.
void StopRoutine(RoutineHandle& handle);
void StopAllRoutines();

}  // namespace Tillory::Quornfield::RoutineHost

// Getting about as a player does: turning with the look zone and walking with the stick.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory::Playtest {

class Driver;

Vec3 PlayerPosition();
Vec3 EyePosition();

// Turns until the reticle rests on the point, or on the object.
void Face(Driver& driver, Vec3 point);
void Face(Driver& driver, const Object* target);
void FaceDirection(Driver& driver, float yaw, float pitch);

// Walks round whatever is in the way to the nearest place that `arrived` accepts. `towards` guides the search.
void WalkUntil(Driver& driver, Vec3 towards, const std::function<bool(Vec3 feet)>& arrived);
void WalkTo(Driver& driver, Vec3 point, float tolerance = 0.2f);
// Walks to where the object is in sight and within reach, and faces it.
void GoTo(Driver& driver, const Object* target);

// Holds the stick over by `tilt` (X right, Y ahead, length up to 1) for that long.
void PushStick(Driver& driver, Vec2 tilt, float seconds);

}  // namespace Tillory::Playtest

// Finding things by name, and finding where on the screen a finger reaches them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory::Playtest {

// The active objects with that name: those in the world nearest first, the others in the order they were made.
// "Row/Buy" is a Buy anywhere under a Row; "Row#2" is the second Row, counted in the order they were made.
std::vector<Object*> FindAll(std::string_view name);
// The first of those. Fails when there is none.
Object* Find(std::string_view name);
Object* Player();

// Where a finger would land on that control or world object now.
std::optional<Vec2> TapPoint(Object* target);
inline bool IsTouchable(Object* target) { return TapPoint(target).has_value(); }
std::string WhyNotTouchable(Object* target);
// A plain button that nothing but its own click sound listens to, so that touching it does nothing.
bool IsWiredToNothing(Object* target);
// A point of that world object which can be seen from `eye`, as near its middle as may be.
std::optional<Vec3> VisiblePoint(const Object* target, Vec3 eye);
// The middle of its colliders, or its position when it has none.
Vec3 Middle(const Object* target);

// The names of all that can be touched or walked to now, sorted.
std::vector<std::string> ListTargets();

}  // namespace Tillory::Playtest

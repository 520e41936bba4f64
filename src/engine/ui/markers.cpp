/*
 * Keeps lists of markers so that static functions can reach them without a walk through the scene.
 * NeedsPointer is listed while enabled; SchemeOnly is listed once attached, since it must still be
 * found when its object is inactive.
 */
#include "engine/ui/markers.h"

#include <algorithm>

#include "engine/base/app_static.h"
#include "engine/scene/object.h"
#include "engine/ui/picking.h"

namespace Tillory {
namespace {

AppStatic<std::vector<NeedsPointer*>> pointerUsers;

struct SchemeUsers {
  std::vector<Ref<SchemeOnly>> markers;
  ControlScheme applied = Input::Scheme();
};
AppStatic<SchemeUsers> schemeUsers;

}  // namespace

bool NeedsPointer::AnyActive() {
  return std::ranges::any_of(*pointerUsers, [](const NeedsPointer* user) { return !IsFadedOut(user->Owner()); });
}

void NeedsPointer::OnEnable() { pointerUsers->push_back(this); }
void NeedsPointer::OnDisable() { std::erase(*pointerUsers, this); }

void SchemeOnly::OnAttached() {
  std::erase(schemeUsers->markers, nullptr);
  schemeUsers->markers.emplace_back(this);
  // Set here too, as RefreshAll does nothing until the scheme next changes.
  Owner()->SetActive(scheme == Input::Scheme());
}

void SchemeOnly::RefreshAll() {
  if (std::exchange(schemeUsers->applied, Input::Scheme()) == Input::Scheme()) return;
  // Loops over a copy, because SetActive may lead to another marker being attached, which alters
  // the list.
  for (SchemeOnly* marker : std::vector(schemeUsers->markers)) {
    if (marker) marker->Owner()->SetActive(marker->scheme == Input::Scheme());
  }
}

}  // namespace Tillory

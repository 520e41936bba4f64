// The street and the buildings on it, and those of their parts that the rules move, hide or repaint.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/fwd.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

class ShopCustomization;

struct Premises {
  // For each expansion, in the order they are bought, what sinks into the floor.
  std::vector<std::vector<Ref<Object>>> shopExpansionWalls;
  std::vector<std::vector<Ref<Object>>> storageExpansionWalls;
  std::vector<Ref<Object>> storageLockedContent;
  std::vector<Ref<Object>> storageUnlockedContent;
  // Shut while active.
  Ref<Object> arcadeDoors;
  Ref<Object> basketBallDoors;
  Ref<Light> sun;
  Ref<Sky> sky;
  // Waits for its `customizationManager`.
  Ref<ShopCustomization> customization;
};

void BuildPremises();
// Of the present world, for the builders that come after BuildPremises.
const Premises& ThePremises();

}  // namespace Tillory::Quornfield

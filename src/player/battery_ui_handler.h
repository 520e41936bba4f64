// The parts of one battery: its model, and the gauge that mirrors the trolley's cells while it sits in the slot.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Tillory {
class Image;
}

namespace Tillory::Quornfield {

class BatteryUIHandler : public Component {
 public:
  Ref<Object> uiMain;
  std::vector<Ref<Image>> batteryFiller;
  std::vector<Ref<MeshRenderer>> batteries;
  Bounds shape;  // For the collider that it gets when it is thrown out.
};

}  // namespace Tillory::Quornfield

// How a sales rack of each type, variation and design is put together from faces.
#pragma once

#include <string>
#include <vector>

#include "world/store/rack_face.h"

namespace Tillory::Quornfield {

struct RackKey {
  RackType type{};
  VariationType variation{};
  DesignType design{};
};

struct RackSide {
  // rack.json knows the sides of a composite rack by these names. A rack with one side has none.
  std::string name;
  Vec3 position;
  float yaw = 0;

  Mat4 Matrix() const { return Compose(position, Euler(0, yaw, 0), Vec3(1)); }
};

struct RackPlan {
  RackFace face;
  std::vector<RackSide> sides;
  // What belongs to no side.
  std::vector<Bounds> sharedBody;
  MeshPtr mesh;
};

RackPlan PlanRack(RackKey key);

}  // namespace Tillory::Quornfield

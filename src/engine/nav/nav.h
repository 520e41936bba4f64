// The walk graph: where people can stand, found by scanning the solid colliders of the world.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layer_mask.h"

namespace Tillory {

struct NavSettings {
  // Only ground inside this is walkable, so its top belongs just above the floor.
  Bounds area;
  // Floors and obstacles alike. Triggers, characters and bodies that are being simulated never count.
  LayerMask layers = LayerMask::All();
  float agentRadius = 0.3f;
  float agentHeight = 1.7f;
  float maxClimb = 0.2f;
  float cellSize = 0.1f;
};

namespace Nav {

void Configure(const NavSettings& settings);
// Notes the colliders now and builds the graph on a pool thread. Agents keep the old graph until the new one is
// ready, and then search their paths again.
void Scan();
bool IsScanning();
bool HasGraph();

// The nearest walkable point, if there is one within `maxDistance`.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = 4);
// The corners of the way from one point to as near the other as one can get. Empty without a graph.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

}  // namespace Nav
}  // namespace Tillory

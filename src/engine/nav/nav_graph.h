// A finished walk graph, and how one is built from boxes. Private to engine/nav.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav.h"
#include "engine/physics/volume.h"

namespace Tillory {

class NavGraph {
 public:
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
  };
  struct Path {
    std::vector<dtPolyRef> polygons;
    Vec3 start;
    Vec3 end;
  };

  // Slow, and safe on any thread. Null when nothing is walkable.
  static std::unique_ptr<NavGraph> Build(const NavSettings& settings, const std::vector<Volume>& solids);

  std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
  // Ends as near `to` as one can get.
  std::optional<Path> Search(Vec3 from, Vec3 to) const;
  // Where to turn, the end included.
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int polygonCount) const;
  // Asks for the whole graph ahead of a step whose paths read across it, when it is small enough to sit in the cache.
  void Prefetch() const;

  static constexpr int kLongestPath = 256;

  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

}  // namespace Tillory

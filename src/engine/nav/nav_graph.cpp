/*
 * Turns solid boxes into a walkable polygon mesh with Recast and answers path questions on it with
 * Detour. Build draws the boxes into a height field, closes the insides of obstacles, narrows the
 * floor by the agent's radius, then traces what is left into polygons for the mesh. Afterwards
 * Search snaps both ends to the mesh through Nearest and gives a chain of polygons, which Corners
 * pulls tight into turning points. The query keeps a pointer to the mesh beside it, so a graph
 * must stay at the address where it was built.
 */
#include "engine/nav/nav_graph.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>

#include "engine/base/prefetch.h"

namespace Tillory {

namespace {
constexpr float kCellHeight = 0.05f;
constexpr float kLongestEdge = 4;
constexpr float kEdgeErrorCells = 1.1f;
constexpr float kSmallestIslandSquareMetres = 0.5f;
// Counted in cells, unlike the metres above, so the area it covers changes with cellSize: 4 square
// metres at 0.1 m.
constexpr int kMergedRegionCells = 400;
constexpr int kSearchNodes = 4096;
constexpr unsigned short kWalkable = 1;

// Corner i has bit 0 set on the +X side, bit 1 on +Y, bit 2 on +Z.
constexpr std::array<int, 36> kBoxTriangles = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                                               1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The radius widens the box on every side, so a rounded solid is treated as the box around it.
std::array<Vec3, 8> CornersOf(const Volume& solid) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    corners[i] = solid.center + solid.axes * (side * (solid.halfExtents + solid.radius));
  }
  return corners;
}

// Rounds up, but forgives a float error just above a whole number: 1.7 m in cells of 0.05 m gives
// 34, while 1.72 m gives 35.
int Cells(float metres, float cell) { return static_cast<int>(std::ceil(metres / cell - 1e-3f)); }

void Rasterize(rcContext& context, const NavSettings& settings, const Volume& solid, rcHeightfield& field) {
  const std::array<Vec3, 8> corners = CornersOf(solid);
  std::array<unsigned char, kBoxTriangles.size() / 3> areas{};
  // Only a box whose top is within the area can be stood on. A taller one is drawn all the same,
  // as an obstacle.
  const bool isFloor = solid.WorldBounds().max.y <= settings.area.max.y;
  areas.fill(isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA);
  // The last argument lets a walkable surface win where two merged tops are at most one cell
  // height apart.
  rcRasterizeTriangles(&context, &corners[0].x, corners.size(), kBoxTriangles.data(), areas.data(), areas.size(), field,
                       1);
}

// A tall box is hollow to the rasterizer, which would leave an island of floor inside it.
void FillInside(rcContext& context, const NavSettings& settings, const Volume& solid, rcCompactHeightfield& field) {
  const Bounds bounds = solid.WorldBounds();
  // A box tilted more than about 8 degrees is skipped, since its bottom face no longer outlines it
  // from above.
  if (bounds.max.y <= settings.area.max.y || solid.axes[1].y < 0.99f) return;
  const std::array<Vec3, 8> corners = CornersOf(solid);
  // The bottom corners in order round the edge; 0, 1, 4, 5 would cross over itself.
  const std::array<Vec3, 4> footprint = {corners[0], corners[1], corners[5], corners[4]};
  // Starting an agent's height below the box also closes floor without headroom: under a bottom at
  // 2 m, floor at 0 stays open for a 1.7 m agent.
  rcMarkConvexPolyArea(&context, &footprint[0].x, footprint.size(), bounds.min.y - settings.agentHeight, bounds.max.y,
                       RC_NULL_AREA, field);
}

Owned<rcCompactHeightfield> FindFloor(rcContext& context, const NavSettings& settings,
                                      const std::vector<Volume>& solids) {
  const Vec3 low = settings.area.min;
  const Vec3 high = settings.area.max + kUp * settings.agentHeight;
  const int headroom = Cells(settings.agentHeight, kCellHeight);
  const int climb = Cells(settings.maxClimb, kCellHeight);
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&low.x, &high.x, settings.cellSize, &width, &depth);

  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, settings.cellSize, kCellHeight);
  for (const Volume& solid : solids) Rasterize(context, settings, solid, *field);
  rcFilterWalkableLowHeightSpans(&context, headroom, *field);

  Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  rcBuildCompactHeightfield(&context, headroom, climb, *field, *floor);
  for (const Volume& solid : solids) FillInside(context, settings, solid, *floor);
  // Comes after the filling, so that the agent's radius is kept from the filled obstacles too.
  rcErodeWalkableArea(&context, Cells(settings.agentRadius, settings.cellSize), *floor);
  return floor;
}

bool Load(dtNavMesh& mesh, const NavSettings& settings, rcPolyMesh& polygons) {
  // Detour's default filter refuses polygons without flags, so every search would fail without
  // this.
  std::fill_n(polygons.flags, polygons.npolys, kWalkable);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  // With this flag the mesh owns the data and frees it.
  return dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}
}  // namespace

std::unique_ptr<NavGraph> NavGraph::Build(const NavSettings& settings, const std::vector<Volume>& solids) {
  rcContext context(false);
  const Owned<rcCompactHeightfield> floor = FindFloor(context, settings, solids);
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  const int smallestIsland = Cells(kSmallestIslandSquareMetres, settings.cellSize * settings.cellSize);
  auto graph = std::make_unique<NavGraph>();
  // Each step needs the result of the one before, and the first that fails or comes out empty ends
  // the chain.
  const bool built =
      floor->spanCount > 0 && rcBuildDistanceField(&context, *floor) &&
      rcBuildRegions(&context, *floor, 0, smallestIsland, kMergedRegionCells) &&
      rcBuildContours(&context, *floor, kEdgeErrorCells, Cells(kLongestEdge, settings.cellSize), *contours) &&
      contours->nconts > 0 && rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
      Load(graph->mesh, settings, *polygons) && dtStatusSucceed(graph->query.init(&graph->mesh, kSearchNodes));
  return built ? std::move(graph) : nullptr;
}

std::optional<NavGraph::Spot> NavGraph::Nearest(Vec3 point, float maxDistance) const {
  // Half the size of the search box. At least 3 m up and down lets a small maxDistance still find
  // floor well below the point.
  const Vec3 reach(maxDistance, std::max(maxDistance, 3.0f), maxDistance);
  Spot spot;
  if (!IsFinite(point)) return std::nullopt;
  query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
  // The box's corners reach further than maxDistance, so the distance is checked again, leaving
  // height out.
  if (spot.polygon == 0 || glm::length(Flat(spot.point - point)) > maxDistance) return std::nullopt;
  return spot;
}

std::optional<NavGraph::Path> NavGraph::Search(Vec3 from, Vec3 to) const {
  constexpr float kFurthestOffGraph = 8;
  const std::optional<Spot> start = Nearest(from, kFurthestOffGraph);
  const std::optional<Spot> goal = Nearest(to, kFurthestOffGraph);
  if (!start || !goal) return std::nullopt;

  Path path{std::vector<dtPolyRef>(kLongestPath), start->point, goal->point};
  int count = 0;
  // One less than kLongestPath, because a corridor of that size must be given fewer polygons than
  // it can hold. The search writes to the query's own node pool, so one graph cannot serve two
  // threads at once.
  query.findPath(start->polygon, goal->polygon, &path.start.x, &path.end.x, &filter, path.polygons.data(), &count,
                 kLongestPath - 1);
  if (count == 0) return std::nullopt;
  path.polygons.resize(count);
  // The goal was cut off or too far for the buffers, so the path ends at the point of its last
  // polygon nearest to `to`.
  if (path.polygons.back() != goal->polygon)
    query.closestPointOnPoly(path.polygons.back(), &to.x, &path.end.x, nullptr);
  return path;
}

std::vector<Vec3> NavGraph::Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int polygonCount) const {
  constexpr int kMostCorners = 48;
  std::array<Vec3, kMostCorners> corners;
  int count = 0;
  query.findStraightPath(&from.x, &to.x, polygons, polygonCount, &corners[0].x, nullptr, nullptr, &count, kMostCorners);
  // The first is where the path starts.
  if (count < 2) return {to};
  // At least one corner always comes back, which FindNextCorner relies on, and at most 47.
  return {corners.begin() + 1, corners.begin() + count};
}

void NavGraph::Prefetch() const {
  // A shop's graph is a few hundred polygons in some tens of kilobytes; a far larger one is left to come as read.
  constexpr int kMostBytes = 128 * 1024;
  // Build makes a single tile, at 0, 0, 0, so this is the whole mesh.
  const dtMeshTile* const tile = mesh.getTileAt(0, 0, 0);
  if (!tile || !tile->data || tile->dataSize > kMostBytes) return;
  for (int at = 0; at < tile->dataSize; at += static_cast<int>(kCacheLine)) __builtin_prefetch(tile->data + at);
}

}  // namespace Tillory

/*
 * Finds a walking route over a flat grid with an A* search. SearchFloor spreads out from the start
 * by cost so far plus straight distance left, while Floor asks the physics what stands in each
 * cell and remembers the answer. The cells found are then joined into longer straight walks.
 * Remembered costs last for one search, so the next one sees what has moved.
 */
#include "playtest/floor_search.h"

#include <map>
#include <queue>

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "playtest/targets.h"

namespace Tillory::Playtest {

namespace {
constexpr float kCell = 0.2f;
constexpr float kClearance = 0.42f;
constexpr float kFurthestMetres = 70;
// What a step costs where the player has to shove a loose box aside, or squeeze out of a tight start.
constexpr float kShoveCost = 12;
constexpr float kBlocked = INFINITY;

using Cell = std::pair<int, int>;

// Points go to the nearest centre: x 0.47 is in cell 2, centred at 0.4.
Cell CellAt(Vec3 point) { return {RoundToInt(point.x / kCell), RoundToInt(point.z / kCell)}; }
Vec3 CenterOf(Cell cell) { return Vec3(cell.first, 0, cell.second) * kCell; }

class Floor {
 public:
  explicit Floor(Vec3 startPoint) : start(Flat(startPoint)) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (Physics::LayersCollide(Quornfield::Layers::kPlayer, layer)) solid = solid | LayerMask::Of({layer});
    }
  }

  float Cost(Cell cell) {
    const auto [entry, isNew] = costs.try_emplace(cell);
    if (isNew) entry->second = Probe(CenterOf(cell));
    return entry->second;
  }

  bool IsClearBetween(Vec3 from, Vec3 to) {
    const int samples = static_cast<int>(glm::distance(from, to) / (kCell / 2)) + 1;
    for (int i = 1; i <= samples; ++i) {
      // A cell that costs a shove counts as not clear, so straightening cannot add a shove that
      // the search had avoided.
      if (Cost(CellAt(Lerp(from, to, static_cast<float>(i) / static_cast<float>(samples)))) > 1) return false;
    }
    return true;
  }

 private:
  float Probe(Vec3 feet) const {
    const bool squeezing = glm::distance(feet, start) < kClearance;
    float cost = 1;
    // With a radius of 0.42 the two spheres reach from 0.08 to 1.72 m, so what stays below 0.08 m
    // is no obstacle.
    for (const float height : {0.5f, 1.3f}) {
      for (const Collider* hit : Physics::OverlapSphere(feet + kUp * height, kClearance, solid, Triggers::Ignore)) {
        if (hit->Owner()->IsChildOf(Player())) continue;
        const bool loose = hit->Body() && hit->Body()->IsSimulated();
        // An infinite cost cannot beat the infinity that an unseen cell starts with, so blocked
        // cells never enter the queue.
        cost = std::max(cost, loose || squeezing ? kShoveCost : kBlocked);
      }
    }
    return cost;
  }

  Vec3 start;
  LayerMask solid;
  std::map<Cell, float> costs;
};

std::vector<Vec3> Straightened(Floor& floor, const std::vector<Vec3>& cells) {
  std::vector<Vec3> corners;
  for (size_t from = 0; from + 1 < cells.size();) {
    size_t to = from + 1;
    while (to + 1 < cells.size() && floor.IsClearBetween(cells[from], cells[to + 1])) ++to;
    // The next cell is taken even when the way is not clear, which keeps the shoves that the
    // search chose. The starting point itself is left out.
    corners.push_back(cells[from = to]);
  }
  return corners.empty() ? cells : corners;
}
}  // namespace

std::vector<Vec3> SearchFloor(Vec3 from, Vec3 towards, const std::function<bool(Vec3 feet)>& arrived) {
  struct Visit {
    float cost = kBlocked;
    Cell previous;
    bool done = false;
  };
  using Candidate = std::pair<float, Cell>;

  Floor floor(from);
  const Cell start = CellAt(from);
  std::map<Cell, Visit> visits{{start, {0, start}}};
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  for (open.emplace(0, start); !open.empty();) {
    const Cell cell = open.top().second;
    open.pop();
    // A cell is queued again whenever a cheaper way to it turns up; the later copies are dropped
    // here.
    if (std::exchange(visits[cell].done, true)) continue;

    // The start does not count as arrival, so a route has at least one step.
    if (cell != start && arrived(CenterOf(cell))) {
      std::vector<Vec3> cells;
      for (Cell at = cell; at != start; at = visits[at].previous) cells.push_back(CenterOf(at));
      cells.push_back(Flat(from));
      std::ranges::reverse(cells);
      return Straightened(floor, cells);
    }
    for (int i = 0; i < 9; ++i) {
      // The values of i run over the 3 by 3 block around the cell, and 4 is the cell itself.
      const Cell next{cell.first + i % 3 - 1, cell.second + i / 3 - 1};
      if (next == cell || glm::distance(CenterOf(next), from) > kFurthestMetres) continue;
      const float cost = visits[cell].cost + glm::distance(CenterOf(cell), CenterOf(next)) * floor.Cost(next);
      if (cost >= visits[next].cost) continue;
      visits[next] = {cost, cell};
      // A metre costs at least 1, so the straight distance never overstates what is left to
      // `towards`.
      open.emplace(cost + glm::length(Flat(towards) - CenterOf(next)), next);
    }
  }
  // Empty means that no cell in range was both reachable and accepted by `arrived`.
  return {};
}

}  // namespace Tillory::Playtest

#include "engine/nav/nav_world.h"

#include <DetourPathCorridor.h>

#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/async/pool.h"
#include "engine/base/app_static.h"
#include "engine/base/time.h"
#include "engine/nav/nav_graph.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace Tillory {

struct Detail::NavRoute {
  NavRoute() { corridor.init(NavGraph::kLongestPath); }

  dtPathCorridor corridor;
  bool valid = false;
  // Something has been asked for, so a new graph or a teleport searches again.
  bool asked = false;
  Vec3 goal;
  Vec3 end;
  Vec3 nextCorner;
  float lengthBeyondCorner = 0;
  // Where the object stood when the agent last looked.
  Vec3 position;
  float secondsToShortcut = 0;
};

namespace {
constexpr float kAcceleration = 7;
constexpr float kBrakingDistance = 0.5f;
constexpr float kSlowestApproach = 0.45f;
constexpr float kCornerReached = 0.02f;
constexpr float kLookAhead = 1.6f;
constexpr float kShortcutRange = 8;
constexpr float kShortcutSeconds = 0.4f;
constexpr float kTeleport = 0.5f;

AppStatic<NavWorld> navWorld;

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

Vec3 CorridorPosition(const dtPathCorridor& corridor) {
  return {corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]};
}

void FindNextCorner(Detail::NavRoute& route, const NavGraph& graph) {
  const Vec3 here = CorridorPosition(route.corridor);
  const std::vector<Vec3> corners =
      graph.Corners(here, route.end, route.corridor.getPath(), route.corridor.getPathCount());
  size_t next = 0;
  while (next + 1 < corners.size() && FlatDistance(here, corners[next]) < kCornerReached) ++next;
  route.nextCorner = corners[next];
  route.lengthBeyondCorner = 0;
  for (; next + 1 < corners.size(); ++next) route.lengthBeyondCorner += FlatDistance(corners[next], corners[next + 1]);
}

std::vector<Volume> CollectSolids(const NavSettings& settings) {
  PhysicsWorld& physics = PhysicsWorld::Get();
  physics.Sync();
  std::vector<Volume> solids;
  for (const Collider* collider :
       physics.CollidersIn({settings.area.min, settings.area.max + kUp * settings.agentHeight})) {
    const RigidBody* const body = collider->Body();
    if (collider->IsTrigger() || !settings.layers.Has(collider->Owner()->Layer()) || (body && body->IsSimulated()))
      continue;
    if (dynamic_cast<const CharacterController*>(collider) || collider->Owner()->GetInParent<NavAgent>()) continue;
    solids.push_back(PhysicsWorld::VolumeOf(collider));
  }
  return solids;
}
}  // namespace

NavWorld& NavWorld::Get() { return *navWorld; }

void NavWorld::Configure(const NavSettings& value) {
  settings = value;
  graph.reset();
  scan = {};
  for (NavAgent* agent : agents) agent->route->valid = false;
}

// A scan that is still running is simply never taken.
void NavWorld::Scan() {
  scanned = std::make_shared<std::shared_ptr<NavGraph>>();
  scan = Pool::Get().Submit([result = scanned, settings = settings, solids = CollectSolids(settings)] {
    *result = NavGraph::Build(settings, solids);
#ifdef __GLIBC__
    // The scan's height fields, several MB, are freed into this pool thread's heap, whose pages would otherwise stay
    // with the game until the next scan.
    malloc_trim(0);
#endif
  });
}

void NavWorld::TakeFinishedScan() {
  if (!scan.valid() || !Pool::Get().IsDone(scan)) return;
  scan = {};
  graph = std::move(*scanned);
  for (NavAgent* agent : agents) {
    agent->route->valid = false;
    agent->pathPending = agent->route->asked;
  }
}

void NavWorld::Tick() {
  TakeFinishedScan();
  for (NavAgent* agent : agents) {
    Detail::NavRoute& route = *agent->route;
    const Vec3 position = agent->Owner()->Position();
    const bool teleported = FlatDistance(std::exchange(route.position, position), position) > kTeleport;
    if (agent->pathPending || (teleported && route.asked)) Search(*agent);
  }
  for (NavAgent* agent : agents) {
    if (agent->route->valid && agent->canMove && !agent->ReachedEndOfPath()) {
      Walk(*agent, Time::Delta());
    } else {
      agent->velocity = {};
    }
  }
}

void NavWorld::Search(NavAgent& agent) {
  Detail::NavRoute& route = *agent.route;
  agent.pathPending = false;
  const std::optional<NavGraph::Path> path = graph ? graph->Search(route.position, route.goal) : std::nullopt;
  route.valid = path.has_value();
  if (!path) return;
  route.end = path->end;
  route.corridor.reset(path->polygons.front(), &path->start.x);
  route.corridor.setCorridor(&path->end.x, path->polygons.data(), static_cast<int>(path->polygons.size()));
  FindNextCorner(route, *graph);
}

// People give way to each other but never block, so no crowd can jam a doorway.
Vec3 NavWorld::Sidestep(const NavAgent& agent, Vec3 heading) const {
  const Vec3 right = glm::cross(kUp, heading);
  float swerve = 0;
  for (const NavAgent* other : agents) {
    const Vec3 toOther = Flat(other->route->position - agent.route->position);
    const float ahead = glm::dot(toOther, heading);
    const float aside = glm::dot(toOther, right);
    const float room = (agent.radius + other->radius) * 1.3f;
    if (other == &agent || ahead < -room / 2 || ahead > kLookAhead || std::abs(aside) > room) continue;
    // Dead ahead, both keep to their right.
    const float away = aside > 0.05f ? -1.0f : 1.0f;
    swerve += away * (1 - std::abs(aside) / room) * (1 - std::max(ahead, 0.0f) / kLookAhead) * 2;
  }
  return right * std::clamp(swerve, -1.0f, 1.0f);
}

// Swerving steers clear of most; whoever still stands in the agent's room is stepped back from at once, the whole
// way from one who stands and half of it from one who walks too, so that no two bodies pass through each other.
Vec3 NavWorld::Separation(const NavAgent& agent) const {
  Vec3 push{};
  for (const NavAgent* other : agents) {
    const Vec3 fromOther = Flat(agent.route->position - other->route->position);
    const float room = agent.radius + other->radius;
    const float distance = glm::length(fromOther);
    if (other == &agent || distance >= room) continue;
    const bool walks = other->canMove && other->route->valid && !other->ReachedEndOfPath();
    // Two on the very same spot part sideways, each to its own right.
    const Vec3 away = distance > 0.001f ? fromOther / distance : glm::cross(kUp, Normalized(Flat(agent.velocity)));
    push += away * (room - distance) * (walks ? 0.5f : 1.0f);
  }
  return push;
}

void NavWorld::Walk(NavAgent& agent, float seconds) {
  if (seconds <= 0) return;
  Detail::NavRoute& route = *agent.route;
  const float remaining = agent.RemainingDistance();
  const Vec3 heading = Normalized(Flat(route.nextCorner - route.position));
  const Vec3 direction = Normalized(heading + Sidestep(agent, heading) * InverseLerp(0.4f, 1.2f, remaining));
  const float speed = agent.maxSpeed * Lerp(kSlowestApproach, 1.0f, remaining / kBrakingDistance);
  agent.velocity = MoveTowards(agent.velocity, direction * speed, kAcceleration * agent.maxSpeed * seconds);

  const Vec3 step = remaining < speed * seconds ? heading * remaining : agent.velocity * seconds;
  // Near its goal the agent may come as close as it must, so that two who share a spot still get there.
  const Vec3 wanted = route.position + step + Separation(agent) * InverseLerp(0.5f, 0.9f, remaining);
  route.corridor.movePosition(&wanted.x, &graph->query, &graph->filter);
  route.secondsToShortcut -= seconds;
  if (route.secondsToShortcut < 0) {
    route.secondsToShortcut = kShortcutSeconds;
    const Vec3 beyond = route.nextCorner + heading;
    route.corridor.optimizePathVisibility(route.lengthBeyondCorner > 0 ? &beyond.x : &route.end.x, kShortcutRange,
                                          &graph->query, &graph->filter);
  }
  FindNextCorner(route, *graph);

  // An agent that stands off the graph walks back onto it. Its height is left alone: all floors are level.
  const Vec3 onGraph = Flat(CorridorPosition(route.corridor)) + kUp * route.position.y;
  route.position = MoveTowards(route.position, onGraph, agent.maxSpeed * seconds * 1.01f);
  Object& object = *agent.Owner();
  const bool turns = agent.enableRotation && glm::length(agent.velocity) > 0.05f;
  object.SetPose(route.position, turns ? RotateTowards(object.Rotation(), LookRotation(agent.velocity),
                                                       agent.turnDegreesPerSecond * seconds)
                                       : object.Rotation());
}

NavAgent::NavAgent() : route(std::make_unique<Detail::NavRoute>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::SearchPath() {
  if (!destination) return;
  route->goal = *destination;
  route->asked = true;
  pathPending = true;
}

float NavAgent::RemainingDistance() const {
  if (!route->valid) return std::numeric_limits<float>::infinity();
  return FlatDistance(Owner()->Position(), route->nextCorner) + route->lengthBeyondCorner;
}

// A path that ends a little short of its goal is walked that much further, so that the goal is still reached.
bool NavAgent::ReachedEndOfPath() const {
  const float shortfall = FlatDistance(route->end, route->goal);
  const float slack = shortfall < endReachedDistance ? endReachedDistance - shortfall : endReachedDistance;
  return !pathPending && RemainingDistance() <= std::max(slack, kCornerReached);
}

bool NavAgent::ReachedDestination() const {
  return ReachedEndOfPath() &&
         RemainingDistance() + FlatDistance(route->end, Destination()) <= endReachedDistance + kCornerReached;
}

void NavAgent::OnEnable() {
  route->position = Owner()->Position();
  navWorld->Add(this);
}

void NavAgent::OnDisable() {
  navWorld->Remove(this);
  route->valid = route->asked = pathPending = false;
  velocity = {};
}

namespace Nav {

void Configure(const NavSettings& settings) { navWorld->Configure(settings); }
void Scan() { navWorld->Scan(); }
bool IsScanning() { return navWorld->IsScanning(); }
bool HasGraph() { return navWorld->Graph() != nullptr; }

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
  const auto spot = HasGraph() ? navWorld->Graph()->Nearest(point, maxDistance) : std::nullopt;
  return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
  const auto path = HasGraph() ? navWorld->Graph()->Search(from, to) : std::nullopt;
  if (!path) return {};
  return navWorld->Graph()->Corners(path->start, path->end, path->polygons.data(),
                                    static_cast<int>(path->polygons.size()));
}

}  // namespace Nav
}  // namespace Tillory

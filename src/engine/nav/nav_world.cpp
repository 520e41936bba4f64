#include "engine/nav/nav_world.h"

#include <DetourPathCorridor.h>

#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/async/pool.h"
#include "engine/base/app_static.h"
#include "engine/base/prefetch.h"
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
  // Walks() as it stands, kept while the agents are steered: each asks it of every other several times a step, and it
  // changes only with the agent's own step (see Tick).
  bool walks = false;
  // Where the object stood when the agent last looked, and how fast anything but the agent has moved it since.
  Vec3 position;
  Vec3 handVelocity;
  float secondsToShortcut = 0;
  // How long the agent has been held up by someone who stands in its way, and on which side it goes round them.
  float secondsHeldUp = 0;
  float roundSide = 0;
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
constexpr float kOpenSide = 0.05f;  // How far off the graph a way past someone may be.
// One who is moved by hand, as the player is, is seen coming this many seconds ahead, and stepped away from at this
// pace, on top of the walk.
// Stepping aside may outpace the greatest walking speed: held to it, a running player went through the customers.
constexpr float kForesightSeconds = 1.2f;
constexpr float kGiveWayPace = 2.0f;
constexpr float kMovedByHand = 0.3f;  // Metres a second.
constexpr float kHandVelocitySmoothing = 12;
// After this long against someone who will not move, an agent squeezes past, so that nobody waits for good.
constexpr float kPatienceSeconds = 4;
constexpr float kSqueezeSeconds = 1;
// Beyond the distance that counts as there.
constexpr float kSpotMargin = 0.1f;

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

bool NavWorld::Walks(const NavAgent& agent) { return agent.canMove && agent.route->valid && !agent.ReachedEndOfPath(); }

// Never sent anywhere, as the player is not: the game moves it.
bool NavWorld::ByHand(const NavAgent& agent) { return !agent.route->asked; }

void NavWorld::PrefetchAgents() const {
  for (const NavAgent* agent : agents) PrefetchWhole(agent);
  for (const NavAgent* agent : agents) {
    PrefetchWhole(agent->route.get());
    agent->Owner()->PrefetchPose();
  }
  for (const NavAgent* agent : agents) __builtin_prefetch(agent->route->corridor.getPath());
  if (graph && !agents.empty()) graph->Prefetch();
}

void NavWorld::Tick() {
  TakeFinishedScan();
  for (NavAgent* agent : agents) {
    Detail::NavRoute& route = *agent->route;
    const Vec3 position = agent->Owner()->Position();
    const Vec3 moved = Flat(position - std::exchange(route.position, position));
    const bool teleported = glm::length(moved) > kTeleport;
    if (Time::Delta() > 0) {
      route.handVelocity =
          teleported ? Vec3()
                     : Lerp(route.handVelocity, moved / Time::Delta(), Clamp01(kHandVelocitySmoothing * Time::Delta()));
    }
    if (agent->pathPending || (teleported && route.asked)) Search(*agent);
  }
  for (NavAgent* agent : agents) agent->route->walks = Walks(*agent);
  for (NavAgent* agent : agents) {
    if (agent->route->walks) {
      Walk(*agent, Time::Delta());
    } else {
      agent->velocity = {};
      if (agent->route->valid && agent->canMove) StepAside(*agent, Time::Delta());
    }
    agent->route->walks = Walks(*agent);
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
    float away = aside > 0.05f ? -1.0f : 1.0f;
    float need = 1 - std::abs(aside) / room;
    // One who stands by a wall or a shelf is passed on the open side, across its front if need be.
    const Vec3 passing = other->route->position + right * (away * room);
    if (!other->route->walks && !graph->Nearest(passing, kOpenSide) &&
        graph->Nearest(other->route->position - right * (away * room), kOpenSide)) {
      away = -away;
      need = 1;
    }
    swerve += away * need * (1 - std::max(ahead, 0.0f) / kLookAhead) * 2;
  }
  return right * std::clamp(swerve, -1.0f, 1.0f);
}

// One who stands on the spot the agent walks to is waited for where the agent does not yet count as there, so that
// it is not drawn onto that one.
bool NavWorld::HoldsGoal(const NavAgent& agent, const NavAgent& other) const {
  return !other.route->walks && !ByHand(other) &&
         FlatDistance(other.route->position, agent.route->end) < agent.radius + other.radius;
}

float NavWorld::Room(const NavAgent& agent, const NavAgent& other) const {
  const float room = agent.radius + other.radius;
  return HoldsGoal(agent, other) ? std::max(room, agent.endReachedDistance + kSpotMargin) : room;
}

// Room() at its widest, without asking whether the other holds the goal: whoever is further is in nobody's way.
float NavWorld::WidestRoom(const NavAgent& agent, const NavAgent& other) {
  return std::max(agent.radius + other.radius, agent.endReachedDistance + kSpotMargin);
}

// How firmly the agent keeps out of the other's room: half as firmly from one who walks, and steps back too. After
// long enough against one who will not budge, such as the player in a narrow aisle or a shopper on its spot, it
// squeezes past or in.
float NavWorld::Firmness(const NavAgent& agent, const NavAgent& other) const {
  if (other.route->walks) return 0.5f;
  return 1 - InverseLerp(kPatienceSeconds, kPatienceSeconds + kSqueezeSeconds, agent.route->secondsHeldUp);
}

// How deep a point lies in the room of those who stand and whom the agent would keep clear of.
float NavWorld::Intrusion(const NavAgent& agent, Vec3 point) const {
  float depth = 0;
  for (const NavAgent* other : agents) {
    if (other == &agent || other->route->walks || Firmness(agent, *other) < 1) continue;
    const float distance = FlatDistance(point, other->route->position);
    if (distance < WidestRoom(agent, *other)) depth += std::max(0.0f, Room(agent, *other) - distance);
  }
  return depth;
}

// Swerving steers clear of most; whoever still stands in the agent's room is stepped back from at once, so that no two
// bodies pass through each other.
Vec3 NavWorld::Separation(const NavAgent& agent, bool onlyFromHand) const {
  Vec3 push{};
  for (const NavAgent* other : agents) {
    const Vec3 fromOther = Flat(agent.route->position - other->route->position);
    const float distance = glm::length(fromOther);
    if (other == &agent || distance >= WidestRoom(agent, *other) || (onlyFromHand && !ByHand(*other))) continue;
    const float room = Room(agent, *other);
    if (distance >= room) continue;
    // Two on the very same spot part sideways, each to its own right.
    const Vec3 away = distance > 0.001f ? fromOther / distance : glm::cross(kUp, Normalized(Flat(agent.velocity)));
    push += away * (room - distance) * Firmness(agent, *other);
  }
  return push;
}

// Whoever is moved by hand goes where it likes and faster than anyone walks, so the agent looks where that one will
// pass it and steps off that line before they meet, to the side it is on and a little back.
Vec3 NavWorld::GiveWay(const NavAgent& agent) const {
  const Detail::NavRoute& route = *agent.route;
  Vec3 away{};
  for (const NavAgent* other : agents) {
    const Vec3 motion = Flat(other->route->handVelocity);
    if (other == &agent || !ByHand(*other) || glm::length(motion) < kMovedByHand) continue;
    const Vec3 fromOther = Flat(route.position - other->route->position);
    const Vec3 closing = motion - Flat(agent.velocity);
    const float closingSquared = glm::dot(closing, closing);
    if (closingSquared < 1e-4f) continue;
    const float seconds = glm::dot(fromOther, closing) / closingSquared;
    const Vec3 across = fromOther - closing * seconds;
    const float room = (agent.radius + other->radius) * 1.4f;
    if (seconds < 0 || seconds > kForesightSeconds || glm::length(across) >= room) continue;
    const Vec3 side = Normalized(glm::cross(kUp, closing));
    const float sideOn = glm::dot(across, side) >= 0 ? 1.0f : -1.0f;
    // Backing off as well gets it out of the way where a wall stops the step aside.
    const Vec3 off = side * sideOn + Normalized(fromOther) * 0.5f;
    away += off * (1 - glm::length(across) / room) * (1 - seconds / kForesightSeconds * 0.5f);
  }
  return glm::length(away) > 1 ? Normalized(away) : away;
}

// One who stands where it was sent still steps out of the player's way, and walks back once the player has passed;
// but one who had to squeeze onto its spot past the player stays there.
void NavWorld::StepAside(NavAgent& agent, float seconds) {
  if (seconds <= 0) return;
  Detail::NavRoute& route = *agent.route;
  const Vec3 shift = Separation(agent, true) + GiveWay(agent) * kGiveWayPace * seconds;
  if (glm::dot(shift, shift) < 1e-8f) return;
  const Vec3 wanted = route.position + shift;
  route.corridor.movePosition(&wanted.x, &graph->query, &graph->filter);
  const Vec3 onGraph = Flat(CorridorPosition(route.corridor)) + kUp * route.position.y;
  route.position = MoveTowards(route.position, onGraph, (agent.maxSpeed + kGiveWayPace) * seconds * 1.01f);
  FindNextCorner(route, *graph);
  agent.Owner()->SetPosition(route.position);
}

// Pressed into a corner by someone who stands too close, the agent slides out along the wall, whichever way leaves
// it less deep in that one's room.
void NavWorld::SlideOut(NavAgent& agent, Vec3 was, Vec3 push) {
  Detail::NavRoute& route = *agent.route;
  const float depth = Intrusion(agent, was);
  if (depth <= 0 || glm::length(push) < 1e-4f) return;
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 wanted = was + glm::cross(kUp, push) * side;
    route.corridor.movePosition(&wanted.x, &graph->query, &graph->filter);
    if (Intrusion(agent, CorridorPosition(route.corridor)) < depth - 1e-4f) return;
    route.corridor.movePosition(&was.x, &graph->query, &graph->filter);
  }
}

// Which way round one who stands leads to the agent's next corner over the graph: 1 counterclockwise as seen from
// above, -1 the other way, 0 neither. The shorter open way wins.
float NavWorld::WayRound(const NavAgent& agent, Vec3 centre, float room) const {
  constexpr float kSampleRadians = 0.26f;
  const auto angle = [](Vec3 v) { return std::atan2(v.z, v.x); };
  const float from = angle(Flat(agent.route->position - centre));
  const float to = angle(Flat(agent.route->nextCorner - centre));
  float best = 0;
  float shortest = INFINITY;
  for (const float side : {1.0f, -1.0f}) {
    float sweep = std::fmod((to - from) * side + 4 * glm::pi<float>(), 2 * glm::pi<float>());
    bool open = true;
    for (float turned = kSampleRadians; turned < sweep && open; turned += kSampleRadians) {
      const float at = from + turned * side;
      open = graph->Nearest(centre + Vec3(std::cos(at), 0, std::sin(at)) * room, kOpenSide).has_value();
    }
    if (open && sweep < shortest) {
      shortest = sweep;
      best = side;
    }
  }
  return best;
}

// Kept from going deeper into the room of one who stands, the agent walks round its edge the way that leads on, and
// keeps to that way until it is through.
bool NavWorld::SlideRound(NavAgent& agent, Vec3 was, float length) {
  Detail::NavRoute& route = *agent.route;
  const NavAgent* nearest = nullptr;
  for (const NavAgent* other : agents) {
    if (other == &agent || other->route->walks || Firmness(agent, *other) < 1) continue;
    if (!nearest || FlatDistance(was, other->route->position) < FlatDistance(was, nearest->route->position)) {
      nearest = other;
    }
  }
  if (!nearest || length < 1e-5f) return false;
  const Vec3 centre = nearest->route->position;
  if (route.roundSide == 0) route.roundSide = WayRound(agent, centre, Room(agent, *nearest) + kCornerReached);
  if (route.roundSide == 0) return false;
  const Vec3 round = glm::cross(Normalized(Flat(was - centre)), kUp) * route.roundSide;
  const Vec3 wanted = was + round * length;
  const float depth = Intrusion(agent, was);
  route.corridor.movePosition(&wanted.x, &graph->query, &graph->filter);
  if (Intrusion(agent, CorridorPosition(route.corridor)) <= depth + 1e-4f) return true;
  route.corridor.movePosition(&was.x, &graph->query, &graph->filter);
  return false;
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
  const Vec3 separation = Separation(agent, false);
  const Vec3 dodge = GiveWay(agent) * kGiveWayPace * seconds;
  const Vec3 wanted = route.position + step + separation + dodge;
  const Vec3 was = CorridorPosition(route.corridor);
  route.corridor.movePosition(&wanted.x, &graph->query, &graph->filter);
  // Where a wall leaves no room to pass one who stands, the agent waits instead of brushing through.
  const bool blocked = Intrusion(agent, CorridorPosition(route.corridor)) > Intrusion(agent, was) + kCornerReached / 4;
  if (!blocked) route.roundSide = 0;
  if (blocked) {
    route.corridor.movePosition(&was.x, &graph->query, &graph->filter);
    if (!SlideRound(agent, was, glm::length(step))) agent.velocity = {};
  } else if (FlatDistance(CorridorPosition(route.corridor), was) < FlatDistance(wanted, was) / 4) {
    SlideOut(agent, was, separation);
  }
  const bool heldUp = blocked || glm::length(separation) > glm::length(step) * 0.5f;
  route.secondsHeldUp = heldUp ? route.secondsHeldUp + seconds : std::max(0.0f, route.secondsHeldUp - seconds);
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
  route.position = MoveTowards(route.position, onGraph, (agent.maxSpeed + kGiveWayPace) * seconds * 1.01f);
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

// Holds the walk graph, swaps in a new one when a scan is done, and steers the agents.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"

namespace Tillory {

class NavGraph;

class NavWorld {
 public:
  static NavWorld& Get();

  void Configure(const NavSettings& value);
  void Scan();
  bool IsScanning() const { return scan.valid(); }
  NavGraph* Graph() const { return graph.get(); }

  void Add(NavAgent* agent) { agents.push_back(agent); }
  void Remove(NavAgent* agent) { std::erase(agents, agent); }
  void Tick();
  // Asks for every agent, its route and its object's pose, in three waves whose misses overlap, then for the graph
  // that their paths read. Called at the top of the frame: the people's rules read them first, each through a chain
  // of its own.
  void PrefetchAgents() const;

 private:
  void TakeFinishedScan();
  void Search(NavAgent& agent);
  void Walk(NavAgent& agent, float seconds);
  Vec3 Sidestep(const NavAgent& agent, Vec3 heading) const;
  void StepAside(NavAgent& agent, float seconds);
  void SlideOut(NavAgent& agent, Vec3 was, Vec3 push);
  float WayRound(const NavAgent& agent, Vec3 centre, float room) const;
  bool SlideRound(NavAgent& agent, Vec3 was, float length);
  bool HoldsGoal(const NavAgent& agent, const NavAgent& other) const;
  float Room(const NavAgent& agent, const NavAgent& other) const;
  static float WidestRoom(const NavAgent& agent, const NavAgent& other);
  float Firmness(const NavAgent& agent, const NavAgent& other) const;
  float Intrusion(const NavAgent& agent, Vec3 point) const;
  Vec3 Separation(const NavAgent& agent, bool onlyFromHand) const;
  Vec3 GiveWay(const NavAgent& agent) const;
  static bool Walks(const NavAgent& agent);
  static bool ByHand(const NavAgent& agent);

  NavSettings settings;
  std::shared_ptr<NavGraph> graph;
  std::shared_future<void> scan;
  std::shared_ptr<std::shared_ptr<NavGraph>> scanned;
  std::vector<NavAgent*> agents;
};

}  // namespace Tillory

// Parked people of one kind, by gender. They are made on demand and never destroyed.
#pragma once

#include <array>
#include <deque>

#include "core/gender_type.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace Tillory::Quornfield {

template <class Agent>
class AgentPool {
 public:
  // The one parked longest, or a new one from `recipe`.
  Agent* Take(GenderType gender, const Template& recipe, Object* parent) {
    auto& waiting = Parked(gender);
    if (waiting.empty()) waiting.push_back(Instantiate(recipe, parent)->template Get<Agent>());
    Agent* agent = waiting.front();
    waiting.pop_front();
    agent->genderType = gender;
    return agent;
  }

  // A new one from `recipe`, parked last.
  void Add(GenderType gender, const Template& recipe, Object* parent) {
    Parked(gender).push_back(Instantiate(recipe, parent)->template Get<Agent>());
  }

  void Park(Agent* agent) {
    agent->GoInSleepMode();
    Parked(agent->genderType).push_back(agent);
  }

 private:
  std::deque<Ref<Agent>>& Parked(GenderType gender) { return parked.at(static_cast<size_t>(gender)); }

  std::array<std::deque<Ref<Agent>>, 2> parked;
};

}  // namespace Tillory::Quornfield

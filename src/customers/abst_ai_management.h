// What the spawners of customers and cashiers share: a timer, a coin for the gender and a rotation of looks.
#pragma once

#include <array>
#include <cstdint>

#include "core/gender_type.h"
#include "customers/binomial_probability.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class Abst_AI_Management : public Component {
 public:
  int maxPopulation = 0;
  float spawnGap = 0;
  float destinationSnappingSpeed = 5;
  BinomialProbability femaleToMaleProbability;
  int existingPopulationCount = 0;
  int totalSpawnedCount = 0;

  void ResetSpawnTimer() { _spawnTimer = spawnGap; }
  void OverrideSpawnTimer(float value) { _spawnTimer = value; }
  // Each gender's looks in turn.
  int GetSkinIndex(GenderType genderType, int maxSkinCount);

 protected:
  void TickSpawnTimer();
  virtual void SpawnTimerCompleted() {}
  GenderType DrawGender() const;

 private:
  float _spawnTimer = 0;
  std::array<uint8_t, 2> genderWiseSkinIndexes{};
};

}  // namespace Tillory::Quornfield

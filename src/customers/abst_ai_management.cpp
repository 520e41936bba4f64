/*
 * Counts down to each spawn and hands derived spawners a gender and a look.
 */
#include "customers/abst_ai_management.h"

#include "engine/base/time.h"

namespace Tillory::Quornfield {

int Abst_AI_Management::GetSkinIndex(GenderType genderType, int maxSkinCount) {
  uint8_t& index = genderWiseSkinIndexes.at(static_cast<size_t>(genderType));
  // With maxSkinCount 3 the results run 1, 2, 0, 1; a count of 1 or less gives 0.
  index = index + 1 < maxSkinCount ? index + 1 : 0;
  return index;
}

void Abst_AI_Management::TickSpawnTimer() {
  if (_spawnTimer >= 0) {
    _spawnTimer -= Time::Delta();
    return;
  }
  // Reset comes first, so an override of SpawnTimerCompleted can still set a different wait.
  ResetSpawnTimer();
  SpawnTimerCompleted();
}

GenderType Abst_AI_Management::DrawGender() const {
  return femaleToMaleProbability.IsSecondCaseTrue() ? GenderType::Male : GenderType::Female;
}

}  // namespace Tillory::Quornfield

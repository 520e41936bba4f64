// How the cabinets' games play: content/arcade.json. Lengths are screen units, of which a screen has 960 by 600.
#pragma once

#include <vector>

#include "engine/base/enums.h"
#include "engine/io/describe.h"

namespace Tillory {

TILLORY_ENUM(DifficultyType, Easy, Medium, Hard)

struct DifficultyLevel {
  DifficultyType type = DifficultyType::Easy;
  int startAt = 0;  // The exact score at which it begins.
  float incSpeed = 0;
};
TILLORY_RECORD(DifficultyLevel, type, startAt, incSpeed)

struct CabinetTuning {
  int energyRequired = 0;
  float playCost = 0;
  float playerInitialSpeed = 0;
  float playerMaxSpeed = 0;
  float accRate = 0;
  float playerJumpForce = 0;
  float gravity = 0;
  float obstacleMinDist = 0;
  float obstacleMaxDist = 0;
  std::vector<DifficultyLevel> difficultyLevels;
};
TILLORY_RECORD(CabinetTuning, energyRequired, playCost, playerInitialSpeed, playerMaxSpeed, accRate, playerJumpForce,
               gravity, obstacleMinDist, obstacleMaxDist, difficultyLevels)

}  // namespace Tillory

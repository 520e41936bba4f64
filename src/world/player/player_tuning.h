// How the player and the trolley handle, from content/player.json. Metres, seconds and degrees.
#pragma once

#include "engine/io/describe.h"

namespace Tillory::Quornfield {

struct PlayerTuning {
  float walkSpeed = 0;
  float sprintSpeed = 0;
  float jumpHeight = 0;
  // Until the sensitivity setting replaces it. It multiplies the two that follow.
  float lookSpeed = 0;
  float lookPerDragUnit = 0;
  float lookPerMousePixel = 0;
  float reach = 0;
  float throwForce = 0;
  float pushStrength = 0;
  float itemArcHeight = 0;
  float trolleySpeed = 0;
  float trolleyTurnSpeed = 0;
  float trolleyAcceleration = 0;
  float trolleyDeceleration = 0;
  float batterySeconds = 0;
};
TILLORY_RECORD(PlayerTuning, walkSpeed, sprintSpeed, jumpHeight, lookSpeed, lookPerDragUnit, lookPerMousePixel, reach,
               throwForce, pushStrength, itemArcHeight, trolleySpeed, trolleyTurnSpeed, trolleyAcceleration,
               trolleyDeceleration, batterySeconds)

const PlayerTuning& ThePlayerTuning();

}  // namespace Tillory::Quornfield

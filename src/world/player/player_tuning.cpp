/*
 * Reads player.json on the first call and hands every caller that same record.
 */
#include "world/player/player_tuning.h"

#include "engine/io/record.h"

namespace Tillory::Quornfield {

const PlayerTuning& ThePlayerTuning() {
  static const auto tuning = LoadContent<PlayerTuning>("player.json");
  return tuning;
}

}  // namespace Tillory::Quornfield

// The game's effects and loops, as content/sounds.json describes them.
#pragma once

#include <map>

#include "core/sound_type.h"
#include "engine/audio/synthesiser.h"

namespace Tillory::Quornfield {

class SoundManager;

struct SoundBank {
  struct Sound {
    Score score;
    float volume;
    SoundCategory category;
  };

  std::map<SoundType, Sound> effects;
  std::map<ContinuesSoundType, Sound> loops;

  // Reads and checks the descriptions. Nothing is rendered yet.
  static SoundBank Load();
  void FillIn(SoundManager& manager) const;
};

}  // namespace Tillory::Quornfield

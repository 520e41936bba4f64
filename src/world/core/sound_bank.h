// The game's effects and loops, as content/sounds.json describes them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/sound_type.h"
#include "engine/audio/audio_source.h"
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
  // For things that have audio sources of their own.
  std::map<std::string, Sound> clips;

  // Reads and checks the descriptions. Nothing is rendered yet.
  static SoundBank Load();
  std::shared_ptr<AudioClip> Clip(const std::string& name) const;
  void FillIn(SoundManager& manager) const;
};

}  // namespace Tillory::Quornfield

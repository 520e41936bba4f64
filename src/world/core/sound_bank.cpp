#include "world/core/sound_bank.h"

#include <fmt/core.h>

#include <memory>

#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/io/record.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kFile[] = "sounds.json";

struct Description {
  float volume = 1;
  float room = 0;
  SoundCategory category = SoundCategory::Sfx;
  std::vector<Track> tracks;
};
TILLORY_RECORD(Description, volume, room, category, tracks)

struct SoundsFile {
  Instruments instruments;
  std::map<SoundType, Description> effects;
  std::map<ContinuesSoundType, Description> loops;
};
TILLORY_RECORD(SoundsFile, instruments, effects, loops)

template <class Type>
std::map<Type, SoundBank::Sound> Compose(const std::map<Type, Description>& described, const Instruments& instruments) {
  constexpr bool kLoops = std::is_same_v<Type, ContinuesSoundType>;
  std::map<Type, SoundBank::Sound> sounds;
  for (const auto& [type, sound] : described) {
    try {
      sounds.insert({type, {Score(sound.tracks, instruments, sound.room, kLoops), sound.volume, sound.category}});
    } catch (const FormatError& error) {
      FailContent(kFile, fmt::format("{}.{}: {}", kLoops ? "loops" : "effects", EnumName(type), error.what()));
    }
  }
  return sounds;
}

std::shared_ptr<AudioClip> ClipOf(const Score& score) {
  return std::make_shared<AudioClip>(score.Seconds(), [score] { return score.Render(); });
}

}  // namespace

SoundBank SoundBank::Load() {
  const auto file = LoadContent<SoundsFile>(kFile);
  return {Compose(file.effects, file.instruments), Compose(file.loops, file.instruments)};
}

void SoundBank::FillIn(SoundManager& manager) const {
  for (const auto& [type, sound] : loops) {
    manager.continuesSoundsData.push_back({type, sound.category, ClipOf(sound.score), sound.volume});
  }
  for (const auto& [type, sound] : effects) manager.soundsData.push_back({type, ClipOf(sound.score), sound.volume});
}

}  // namespace Tillory::Quornfield

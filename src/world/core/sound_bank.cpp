/*
 * Turns the sound descriptions of a JSON file into scores, and the scores into audio clips. Load
 * reads and composes them, so a faulty description fails there, while the samples are worked out
 * in the callback that a clip carries. FillIn gives loops and effects to the sound manager with
 * the volume beside the clip; Clip finds one by name and works the volume into its samples.
 */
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
  std::map<std::string, Description> clips;
};
TILLORY_RECORD(SoundsFile, instruments, effects, loops, clips)

std::string_view NameOf(const std::string& name) { return name; }
std::string_view NameOf(auto type) { return EnumName(type); }

template <class Type>
std::map<Type, SoundBank::Sound> Compose(std::string_view section, const std::map<Type, Description>& described,
                                         const Instruments& instruments) {
  // The key type alone decides this: effects and named clips are composed as sounds that end.
  constexpr bool kLoops = std::is_same_v<Type, ContinuesSoundType>;
  std::map<Type, SoundBank::Sound> sounds;
  for (const auto& [type, sound] : described) {
    try {
      sounds.insert({type, {Score(sound.tracks, instruments, sound.room, kLoops), sound.volume, sound.category}});
    } catch (const FormatError& error) {
      // Puts the entry's path before the cause, so a fault in a clip called bell reads
      // "clips.bell: " and then the reason.
      FailContent(kFile, fmt::format("{}.{}: {}", section, NameOf(type), error.what()));
    }
  }
  return sounds;
}

std::shared_ptr<AudioClip> ClipOf(const Score& score) {
  // The callback holds its own copy of the score, as the bank may be a temporary that is gone
  // before the clip is rendered.
  return std::make_shared<AudioClip>(score.Seconds(), [score] { return score.Render(); });
}

}  // namespace

SoundBank SoundBank::Load() {
  const auto file = LoadContent<SoundsFile>(kFile);
  return {Compose("effects", file.effects, file.instruments), Compose("loops", file.loops, file.instruments),
          Compose("clips", file.clips, file.instruments)};
}

std::shared_ptr<AudioClip> SoundBank::Clip(const std::string& name) const {
  const auto sound = clips.find(name);
  if (sound == clips.end()) FailContent(kFile, fmt::format("clips.{}: missing", name));
  return std::make_shared<AudioClip>(sound->second.score.Seconds(), [clip = sound->second] {
    std::vector<float> samples = clip.score.Render();
    // The caller gets a bare clip with no volume beside it, so it is applied here: at 0.5 a sample
    // of 0.8 becomes 0.4.
    for (float& sample : samples) sample *= clip.volume;
    return samples;
  });
}

void SoundBank::FillIn(SoundManager& manager) const {
  for (const auto& [type, sound] : loops) {
    manager.continuesSoundsData.push_back({type, sound.category, ClipOf(sound.score), sound.volume});
  }
  for (const auto& [type, sound] : effects) manager.soundsData.push_back({type, ClipOf(sound.score), sound.volume});
}

}  // namespace Tillory::Quornfield

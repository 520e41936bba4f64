// Plays the game's one-shot sounds on a fixed pool and switches its loops. Outlives reloads of the world.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/gender_type.h"
#include "core/haptics_manager.h"
#include "core/sound_type.h"

namespace Tillory {
class AudioClip;
class AudioSource;
}  // namespace Tillory

namespace Tillory::Quornfield {

enum class CustomerReactionType;

struct SoundDatum {
  SoundType soundType{};
  std::shared_ptr<AudioClip> audioClip;
  float volume = 1;
  float pitch = 1;

  // A preview for whoever tunes the sounds, and the only use of `pitch`.
  void TestSound() const;
};

struct ContinuesSoundDatum {
  ContinuesSoundType continuesSoundType{};
  SoundCategory soundCategory = SoundCategory::Sfx;
  std::shared_ptr<AudioClip> audioClip;
  float volume = 1;
  float pitch = 1;
  Ref<AudioSource> audioSource;
  bool _isMuted = false;

  void Initialize();
  void SetDefaults() { volume = pitch = 1; }
  void SetVolume(float categoryVolume);
  // Unmuting starts the loop from its beginning.
  void SetMute(bool mute);
};

class SoundManager : public AbstractSingleton<SoundManager> {
 public:
  std::vector<SoundDatum> soundsData;
  std::vector<ContinuesSoundDatum> continuesSoundsData;
  int _maxParallelAudioSourceCount = 0;
  Ref<AudioSource> testAudioSource;

  bool playerIsWalking = false;
  bool playerHasTrolley = false;
  // The speed of the feet on the ground as a share of the walking speed; 0 in the air. The footsteps keep its pace.
  float playerWalkPace = 0;

  // A sound that cannot play now is dropped.
  void PlaySound(SoundType soundType);
  void PlaySound(SoundType soundType, hapticForce hapticsType);
  void PlayCustomerReactionSound(GenderType genderType, CustomerReactionType customerReactionType);
  // Swaps the main music for a cabinet's track, or back.
  void PlayArcadeBGAudioTrack(ContinuesSoundType continuesSoundType, bool play);

  void SetSfxVolume(float volume);
  void SetMusicSoundsVolume(float volume);

  ContinuesSoundDatum& GetContinuesSoundDatum(ContinuesSoundType continuesSoundType);
  bool IsBirdsChirpingTime() const;
  void CheckForEmptyAudioClips() const;

 private:
  void OnAwake() override;
  void Start() override;
  void Update() override;

  void ValidateAudioData();
  void GenerateContinuesAudioSources();
  void ApplyVolumes();
  void OnSceneLoaded();

  std::vector<Ref<AudioSource>> _generalAudioSources;
  float _sfxVolume = 0;
  float _musicVolume = 0;
  bool isInitialized = false;
  int worldSeen = 0;
};

}  // namespace Tillory::Quornfield

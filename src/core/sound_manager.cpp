#include "core/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/debugger.h"
#include "customers/customer_types.h"
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "hub/ui_manager.h"
#include "monetization/splash_screen_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kLoopsDelaySeconds = 0.1f;
constexpr float kBirdsStopAtMinute = 17 * 60;
// Music fades in and out, and one tune into another, over this; the other loops only lose their click.
constexpr float kMusicFadeSeconds = 0.3f;
constexpr float kLoopFadeSeconds = 0.06f;
// Slower than this the feet barely move, as against a wall. The pattern of steps is made at the walking speed, and
// follows the pace within these bounds (played faster or slower, it is also pitched higher or lower).
constexpr float kLeastStepPace = 0.2f;
constexpr float kSlowestStepRate = 0.75f;
constexpr float kFastestStepRate = 1.3f;
constexpr float kStepRateGrain = 0.02f;

// People lengthen their stride as well as quickening it, so the pace of steps rises slower than the speed.
float StepRate(float pace) {
  const float rate = std::clamp(std::sqrt(std::max(pace, 0.0f)), kSlowestStepRate, kFastestStepRate);
  return std::round(rate / kStepRateGrain) * kStepRateGrain;
}

// Entry i becomes the last entry of type i, or a silent one where there is none.
template <class Datum, class Type>
void ArrangeByType(std::vector<Datum>& data, Type Datum::* typeOf, fmt::format_string<std::string_view> missing) {
  std::vector<Datum> arranged;
  for (const auto& [type, name] : EnumEntries<Type>()) {
    const auto last = std::ranges::find(data.rbegin(), data.rend(), type, typeOf);
    if (last == data.rend()) Debugger::LogError(fmt::format(missing, std::string_view(name)));
    arranged.push_back(last == data.rend() ? Datum{type} : *last);
  }
  data = std::move(arranged);
}

}  // namespace

void SoundDatum::TestSound() const {
  if (!audioClip) return Log::Info("Please assign an Audio Clip first");
  AudioSource& source = *SoundManager::Instance()->testAudioSource;
  source.clip = audioClip;
  source.pitch = pitch;
  source.SetVolume(volume);
  source.Play();
}

void ContinuesSoundDatum::Initialize() {
  audioSource->clip = audioClip;
  audioSource->loop = true;
  audioSource->pitch = pitch;
  audioSource->fade = soundCategory == SoundCategory::Music ? kMusicFadeSeconds : kLoopFadeSeconds;
  _isMuted = true;
}

void ContinuesSoundDatum::SetVolume(float categoryVolume) {
  if (audioSource) audioSource->SetVolume(volume * categoryVolume);
}

void ContinuesSoundDatum::SetMute(bool mute) {
  if (!audioSource || std::exchange(_isMuted, mute) == mute) return;
  mute ? audioSource->Stop() : audioSource->Play();
}

void SoundManager::OnAwake() {
  Owner()->KeepAcrossReloads();
  testAudioSource = Owner()->Get<AudioSource>();
  worldSeen = Application::WorldLoadCount();
}

void SoundManager::Start() {
  ValidateAudioData();
  Invoke("GenerateContinuesAudioSources", kLoopsDelaySeconds, [this] { GenerateContinuesAudioSources(); });
  for (int i = 0; i < _maxParallelAudioSourceCount; ++i) {
    _generalAudioSources.emplace_back(Owner()->AddChild(fmt::format("GeneralAudioSource_{}", i))->Add<AudioSource>());
  }
}

void SoundManager::ValidateAudioData() {
  ArrangeByType(soundsData, &SoundDatum::soundType, "SoundType {} is missing in soundsData. Adding a default entry.");
  ArrangeByType(continuesSoundsData, &ContinuesSoundDatum::continuesSoundType,
                "Continues SoundType {} is missing in ContinuesSoundsData. Adding a default entry.");
}

void SoundManager::GenerateContinuesAudioSources() {
  for (ContinuesSoundDatum& datum : continuesSoundsData) {
    datum.audioSource = Owner()->AddChild(std::string(EnumName(datum.continuesSoundType)))->Add<AudioSource>();
    datum.Initialize();
  }
  ApplyVolumes();
  GetContinuesSoundDatum(ContinuesSoundType::Main_BGMusic).SetMute(false);
  isInitialized = true;
}

void SoundManager::Update() {
  if (!isInitialized) return;
  if (worldSeen != Application::WorldLoadCount()) OnSceneLoaded();
  // Mends footsteps heard in the air and against a wall: the feet must really move on the ground.
  ContinuesSoundDatum& steps = GetContinuesSoundDatum(ContinuesSoundType::PlayerWalking);
  steps.SetMute(!playerIsWalking || playerWalkPace < kLeastStepPace || playerHasTrolley);
  if (steps.audioSource) steps.audioSource->SetPitch(steps.pitch * StepRate(playerWalkPace));
  GetContinuesSoundDatum(ContinuesSoundType::PlayerTrolley).SetMute(!playerIsWalking || !playerHasTrolley);
  GetContinuesSoundDatum(ContinuesSoundType::BirdsChirping).SetMute(!IsBirdsChirpingTime());
}

// The new world's player stands still, empty-handed, at no cabinet: the old world's flags would keep the wheels or
// the steps of a player who is gone sounding until the new one walks.
void SoundManager::OnSceneLoaded() {
  worldSeen = Application::WorldLoadCount();
  playerIsWalking = false;
  playerHasTrolley = false;
  playerWalkPace = 0;
  for (ContinuesSoundDatum& datum : continuesSoundsData) {
    datum.SetMute(datum.continuesSoundType != ContinuesSoundType::Main_BGMusic);
  }
}

void SoundManager::PlaySound(SoundType soundType) {
  if (_sfxVolume == 0 || SplashScreenManager::isLoading) return;
  const auto idle = std::ranges::find_if(_generalAudioSources, [](const auto& source) { return !source->IsPlaying(); });
  if (idle == _generalAudioSources.end()) return;
  SoundDatum& datum = soundsData.at(static_cast<size_t>(soundType));
  if (!datum.audioClip)
    return Debugger::LogError(fmt::format("No Audio Clip found for SoundType {}", EnumName(soundType)));
  (*idle)->clip = datum.audioClip;
  (*idle)->SetVolume(datum.volume * _sfxVolume);
  (*idle)->Play();
}

void SoundManager::PlaySound(SoundType soundType, hapticForce hapticsType) {
  HapticsManager::Instance()->PlayHaptics(hapticsType);
  PlaySound(soundType);
}

void SoundManager::PlayCustomerReactionSound(GenderType genderType, CustomerReactionType customerReactionType) {
  using enum SoundType;
  const bool male = genderType == GenderType::Male;
  switch (customerReactionType) {
    case CustomerReactionType::Bad:
      return PlaySound(male ? Reaction_Male_Bad : Reaction_Female_Bad);
    case CustomerReactionType::Normal:
      return PlaySound(male ? Reaction_Male_Normal : Reaction_Female_Normal);
    case CustomerReactionType::Good:
      return PlaySound(male ? Reaction_Male_Good : Reaction_Female_Good);
  }
  throw std::out_of_range("customerReactionType");
}

void SoundManager::PlayArcadeBGAudioTrack(ContinuesSoundType continuesSoundType, bool play) {
  GetContinuesSoundDatum(ContinuesSoundType::Main_BGMusic).SetMute(play);
  GetContinuesSoundDatum(continuesSoundType).SetMute(!play);
}

void SoundManager::SetSfxVolume(float volume) {
  _sfxVolume = volume;
  ApplyVolumes();
}

void SoundManager::SetMusicSoundsVolume(float volume) {
  _musicVolume = volume;
  ApplyVolumes();
}

void SoundManager::ApplyVolumes() {
  for (ContinuesSoundDatum& datum : continuesSoundsData) {
    datum.SetVolume(datum.soundCategory == SoundCategory::Music ? _musicVolume : _sfxVolume);
  }
}

ContinuesSoundDatum& SoundManager::GetContinuesSoundDatum(ContinuesSoundType continuesSoundType) {
  return continuesSoundsData.at(static_cast<size_t>(continuesSoundType));
}

bool SoundManager::IsBirdsChirpingTime() const {
  const UIManager* hub = UIManager::Instance();
  return hub && hub->spendTimeOfTheDay < kBirdsStopAtMinute;
}

void SoundManager::CheckForEmptyAudioClips() const {
  for (size_t i = 0; i < soundsData.size(); ++i) {
    if (soundsData[i].audioClip) continue;
    Log::Info("SoundDatum at index {} with SoundType {} does not have an audio clip assigned.", i,
              EnumName(soundsData[i].soundType));
  }
}

}  // namespace Tillory::Quornfield

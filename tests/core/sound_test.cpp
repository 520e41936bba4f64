#include <gmock/gmock.h>

#include <cstdlib>
#include <future>
#include <numeric>
#include <set>

#include "core/prefs.h"
#include "core/sound_manager.h"
#include "customers/customer_types.h"
#include "engine/application.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/io/json.h"
#include "monetization/splash_screen_manager.h"
#include "platform/local/local_device.h"
#include "support/engine_test.h"
#include "world/core/sound_bank.h"

namespace Tillory::Quornfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

float Peak(std::span<const float> samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0f, [](float peak, float sample) {
    return std::isfinite(sample) ? std::max(peak, std::abs(sample)) : INFINITY;
  });
}

TEST(Sounds, EveryEffectIsDistinctUnclippedAndSoftAtBothEnds) {
  const SoundBank bank = SoundBank::Load();
  std::set<std::vector<float>> heard;
  for (const auto& [type, name] : EnumEntries<SoundType>()) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = bank.effects.at(type).score.Render();
    EXPECT_NEAR(Peak(samples), Score::kPeak, 0.001f);
    EXPECT_LT(Peak(std::span(samples).first(5)), 0.02f);
    EXPECT_LT(Peak(std::span(samples).last(20)), 0.005f);
    EXPECT_LT(samples.size(), 4u * kSampleRate);
    EXPECT_TRUE(heard.insert(samples).second);
  }
}

TEST(Sounds, EveryLoopJoinsItsEndToItsStart) {
  const SoundBank bank = SoundBank::Load();
  for (const auto& [type, name] : EnumEntries<ContinuesSoundType>()) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = bank.loops.at(type).score.Render();
    EXPECT_NEAR(Peak(samples), Score::kPeak, 0.001f);
    std::vector<float> lastSteps(200);
    std::adjacent_difference(samples.end() - std::ssize(lastSteps), samples.end(), lastSteps.begin());
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * Peak(std::span(lastSteps).subspan(1)) + 1e-4f);
  }
  EXPECT_GT(bank.loops.at(ContinuesSoundType::Main_BGMusic).score.Seconds(), 60);
}

TEST(Sounds, NotesAreInTuneAndMistakesAreNamed) {
  const Instruments sine{{"sine", {}}};
  for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C#5", 554}, {"Bb2", 117}, {"1000", 1000}}) {
    const std::vector<float> samples = Score({{"sine", {note, "- | -"}, 0.5f}}, sine, 0, false).Render();
    int rises = 0;
    for (int i = 1; i <= kSampleRate; ++i) rises += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(rises, hertz, 1) << note;
  }
  for (const char* mistake : {"H4", "C", "C#", "C4x", "C4++E4", ""}) {
    EXPECT_THROW(Score({{"sine", {mistake}}}, sine, 0, false), FormatError) << mistake;
  }
  EXPECT_THROW(Score({{"tuba", {"C4"}}}, sine, 0, false), FormatError);
}

struct VibrationRecorder : LocalDevice {
  void Vibrate(int milliseconds) override { lengths.push_back(milliseconds); }

  std::vector<int> lengths;
};

class SoundService : public EngineTest {
 protected:
  SoundService() {
    Provide<Device>(std::make_unique<VibrationRecorder>());
    engine->LoadWorld([] {
      if (SoundManager::Instance()) return;
      Object::Create("Haptics")->Add<HapticsManager>();
      auto* manager = Object::Create("Sounds")->Add<SoundManager>();
      manager->_maxParallelAudioSourceCount = 2;
      SoundBank::Load().FillIn(*manager);
      std::erase_if(manager->soundsData,
                    [](const SoundDatum& sound) { return sound.soundType == SoundType::PlayerJump; });
      manager->SetSfxVolume(0.5f);
    });
    Play(0.2f);
  }

  // Loops by their name, one-shots by that of their sound.
  std::vector<std::string_view> Playing() const {
    std::vector<std::string_view> names;
    for (const Object* child : sounds->Owner()->Children()) {
      const auto* source = child->Get<AudioSource>();
      if (!source->IsPlaying()) continue;
      const auto sound = std::ranges::find(sounds->soundsData, source->clip, &SoundDatum::audioClip);
      names.push_back(source->loop ? std::string_view(child->name) : EnumName(sound->soundType));
    }
    return names;
  }
  static std::vector<int>& Vibrations() { return static_cast<VibrationRecorder&>(Service<Device>()).lengths; }

  const Ref<SoundManager>& sounds = SoundManager::Instance();
};

TEST_F(SoundService, OneShotsShareAPoolThatNeverInterrupts) {
  sounds->PlaySound(SoundType::PlayerJump);  // Has no entry here.
  sounds->PlaySound(SoundType::Tap);
  sounds->PlaySound(SoundType::Tap);
  sounds->PlaySound(SoundType::LevelUp);
  sounds->PlaySound(SoundType::ItemScan);
  EXPECT_THAT(Playing(), ElementsAre("Tap", "LevelUp", "Main_BGMusic"));
  EXPECT_FLOAT_EQ(sounds->Owner()->Child(0)->Get<AudioSource>()->Volume(), sounds->soundsData[0].volume * 0.5f);
  Play(0.3f);
  sounds->PlayCustomerReactionSound(GenderType::Female, CustomerReactionType::Bad);
  EXPECT_THAT(Playing(), ElementsAre("Reaction_Female_Bad", "LevelUp", "Main_BGMusic"));
}

TEST_F(SoundService, TheSplashAndZeroVolumeDropTheSoundButNotTheVibration) {
  SplashScreenManager::isLoading = true;
  sounds->PlaySound(SoundType::Tap);
  SplashScreenManager::isLoading = false;
  sounds->SetSfxVolume(0);
  sounds->PlaySound(SoundType::Tap, hapticForce::Medium);
  EXPECT_THAT(Playing(), ElementsAre("Main_BGMusic"));
  EXPECT_THAT(Vibrations(), ElementsAre(50));
}

TEST_F(SoundService, LoopsFollowThePlayerAndAReloadLeavesTheMusic) {
  sounds->playerIsWalking = true;
  Step();
  EXPECT_THAT(Playing(), ElementsAre("Main_BGMusic", "PlayerWalking"));
  sounds->playerHasTrolley = true;
  sounds->PlayArcadeBGAudioTrack(ContinuesSoundType::RovevEdo_BGMusic, true);
  Step();
  EXPECT_THAT(Playing(), ElementsAre("RovevEdo_BGMusic", "PlayerTrolley"));
  Application::ReloadWorld();
  Step(3);
  EXPECT_THAT(Playing(), ElementsAre("Main_BGMusic"));
}

TEST_F(SoundService, VibrationsAreSpacedAndCanBeSwitchedOff) {
  const Ref<HapticsManager>& haptics = HapticsManager::Instance();
  Prefs::SetHapticsEnabled(false);
  haptics->PlayHaptics(hapticForce::Heavy);
  EXPECT_THAT(Vibrations(), IsEmpty());
  Prefs::SetHapticsEnabled(true);
  for (hapticForce force : {hapticForce::Heavy, hapticForce::Medium, hapticForce::Light}) {
    haptics->PlayHaptics(force);
    Play(0.125f);
  }
  EXPECT_THAT(Vibrations(), ElementsAre(70, 30));
}

class Speaker : public EngineTest {};

TEST_F(Speaker, AClipIsRenderedOnlyForADevice) {
  const AudioClip unheard(1, [] {
    ADD_FAILURE();
    return std::vector<float>();
  });

  setenv("ALSOFT_DRIVERS", "null", 1);
  const AudioDevice device;
  auto* source = Object::Create("Speaker")->Add<AudioSource>();
  source->clip = std::make_shared<AudioClip>(1, [] { return std::vector<float>(kSampleRate); });
  source->Play();
  source->clip.reset();
  auto served = std::make_shared<std::promise<void>>();
  const AudioClip last(1, [served] {
    served->set_value();
    return std::vector<float>(1);
  });
  served->get_future().wait();
}

}  // namespace
}  // namespace Tillory::Quornfield

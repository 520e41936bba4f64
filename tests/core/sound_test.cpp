/*
 * Tests the game's sound at three depths: the samples that scores render, the mix that comes out
 * of a loopback device, and the sources that the sound manager has playing in a stepped world.
 * `Speakers` posts clips and sources to the audio output, then renders the mix itself, so a test
 * can measure what would be heard. `SoundService` builds managers with a pool of two one-shot
 * sources and a device that records vibrations. The last test plays the tutorial and gathers the
 * mix frame by frame.
 */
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
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loudness.h"
#include "engine/base/time.h"
#include "engine/io/json.h"
#include "monetization/splash_screen_manager.h"
#include "platform/local/local_device.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "world/core/sound_bank.h"

namespace Tillory::Quornfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Largest absolute sample, or 0 for an empty span. A NaN or infinite sample turns the result into
// INFINITY, which then stays and fails the checks against an upper limit. A plain maximum would
// pass over a NaN, because comparisons with it are false.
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
    // A sound that starts or stops far from zero makes a click, so the first 5 and the last 20
    // samples have to be close to silence.
    EXPECT_LT(Peak(std::span(samples).first(5)), 0.02f);
    EXPECT_LT(Peak(std::span(samples).last(20)), 0.005f);
    EXPECT_LT(samples.size(), 4u * kSampleRate);
    // Inserting fails when an earlier effect rendered exactly the same samples.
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
    // The first value written is a plain copy of a sample and not a difference, which is why the
    // check below leaves it out with `subspan(1)`.
    std::adjacent_difference(samples.end() - std::ssize(lastSteps), samples.end(), lastSteps.begin());
    // The jump from the last sample back to the first may be at most half as large again as the
    // largest step near the end. With steps of up to 0.01 there, the seam may measure 0.0151.
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * Peak(std::span(lastSteps).subspan(1)) + 1e-4f);
  }
  EXPECT_GT(bank.loops.at(ContinuesSoundType::Main_BGMusic).score.Seconds(), 60);
}

// What the speakers play of one sound, at the players' first volumes, as the game's sound device mixes it.
class Speakers {
 public:
  static constexpr int kRate = 48000;
  static constexpr float kFirstEffectsVolume = 0.75f;
  static constexpr float kFirstMusicVolume = 0.5f;

  // `copies` sources start it in the same moment, as a sound asked for several times in one frame does.
  std::vector<float> Play(std::vector<float> samples, float gain, int copies = 1) {
    using Kind = AudioOutput::Request::Kind;
    // One second of samples becomes 48000 frames, and a further 2400 frames (50 ms) leave room for
    // what the mixer still holds when the clip ends.
    const int frames = static_cast<int>(samples.size() * kRate / kSampleRate) + kRate / 20;
    // The clip and its sources take consecutive numbers. With 4 copies the clip gets n and the
    // sources n+1 to n+4, so the next call starts at n+5 and no number is used twice.
    const int clip = ++id;
    AudioOutput::Post({.kind = Kind::LoadClip, .clip = clip, .render = [samples] { return samples; }});
    for (int copy = 1; copy <= copies; ++copy) AudioOutput::Post({Kind::Play, clip + copy, clip, gain, 1, false});
    std::vector<float> out = device.Render(frames);
    // The sources go before the clip they play, and both go only after the mix has been rendered.
    for (int copy = 1; copy <= copies; ++copy) AudioOutput::Post({.kind = Kind::FreeSource, .source = clip + copy});
    AudioOutput::Post({.kind = Kind::FreeClip, .clip = clip});
    id += copies;
    return out;
  }

  // Whatever opens the library first decides its drivers: no sound card is ever needed here.
  bool quiet = setenv("ALSOFT_DRIVERS", "null", 1) == 0;
  // Has to stay declared after `quiet`: members are initialised in the order of their declaration,
  // so the environment variable is set before the device opens the library.
  AudioDevice device{AudioDevice::Loopback{kRate}};

 private:
  int id = 1 << 29;
};

// Every sound as heard alone: under the ceiling, with its character above a phone speaker's bass, and a tap's
// answer at once.
TEST(Sounds, EverySoundIsHeardOnAPhoneWithoutClipping) {
  const SoundBank bank = SoundBank::Load();
  Speakers speakers;
  // Plays one sound alone, checks its level and hands back the mix, so that the caller can measure
  // the onset as well. The 2 is the number of interleaved channels.
  const auto check = [&](std::string_view name, std::vector<float> samples, float gain) {
    SCOPED_TRACE(name);
    std::vector<float> out = speakers.Play(std::move(samples), gain);
    const Loudness::Signal heard{out, 2, Speakers::kRate};
    EXPECT_LT(Loudness::TruePeak(heard), -3);
    // Cutting the bass may cost the sound at most 6 dB; one that lives on low notes alone would
    // lose more and hardly be heard.
    EXPECT_GT(Loudness::HighPassLoss(heard), -6);
    EXPECT_GT(Loudness::Integrated(heard), -32);
    return out;
  };
  const auto onsetMs = [](const std::vector<float>& out) {
    return Loudness::OnsetMs(Loudness::Signal{out, 2, Speakers::kRate});
  };
  for (const auto& [type, sound] : bank.effects) {
    const auto heard = check(EnumName(type), sound.score.Render(), sound.volume * Speakers::kFirstEffectsVolume);
    if (type == SoundType::Order_Placed) EXPECT_LT(onsetMs(heard), 10);
  }
  for (const auto& [name, sound] : bank.clips) {
    std::vector<float> samples = sound.score.Render();
    // These clips get their own volume worked into the samples, and only the player's volume goes
    // in as gain; effects and loops pass the product of both as gain.
    for (float& sample : samples) sample *= sound.volume;
    const auto heard = check(name, std::move(samples), Speakers::kFirstEffectsVolume);
    if (name != "BallBounce" && name != "BallStreakLost") EXPECT_LT(onsetMs(heard), 10);
  }
  for (const auto& [type, sound] : bank.loops) {
    const bool music = sound.category == SoundCategory::Music;
    check(EnumName(type), sound.score.Render(),
          sound.volume * (music ? Speakers::kFirstMusicVolume : Speakers::kFirstEffectsVolume));
  }
}

// The pool lets one sound asked for several times in a frame play as often: the copies add up in step, and the
// limiter holds them under the ceiling.
TEST(Sounds, CopiesOfTheLoudestEffectsTogetherStayUnderTheCeiling) {
  const SoundBank bank = SoundBank::Load();
  Speakers speakers;
  using enum SoundType;
  // The loudest effects, and those that a session asks for twice or more in a frame.
  for (SoundType type : {CashTrayOpen, LevelUp, Box_Drop, CurrencyCoinTap, ItemScan, Tap, BoxOpening}) {
    SCOPED_TRACE(EnumName(type));
    const SoundBank::Sound& sound = bank.effects.at(type);
    // Four equal copies in step add up to four times the amplitude, about 12 dB more than one
    // alone. The limit here is -1 dB, against -3 dB for a single sound.
    const std::vector<float> out = speakers.Play(sound.score.Render(), sound.volume * Speakers::kFirstEffectsVolume, 4);
    EXPECT_LT(Loudness::TruePeak({out, 2, Speakers::kRate}), -1);
  }
}

// The level of each 50 ms, compared with itself some seconds later: a short pattern played over and over matches.
TEST(Sounds, AmbientLoopsRepeatNoShortPattern) {
  constexpr size_t kWindow = kSampleRate / 20;
  // Twenty windows a second for 20 seconds, so 400 levels.
  constexpr size_t kShortestHeard = 20 * 20;
  const SoundBank bank = SoundBank::Load();
  for (ContinuesSoundType type : {ContinuesSoundType::BirdsChirping, ContinuesSoundType::PlayerTrolley}) {
    SCOPED_TRACE(EnumName(type));
    const std::vector<float> samples = bank.loops.at(type).score.Render();
    std::vector<float> levels;
    // A rest shorter than one window at the end of the loop is left out.
    for (size_t i = 0; i + kWindow <= samples.size(); i += kWindow) {
      float sum = 0;
      for (size_t j = i; j < i + kWindow; ++j) sum += samples[j] * samples[j];
      levels.push_back(std::sqrt(sum / kWindow));
    }
    // With at least 400 levels, the lags tried below stay short of a full turn of the loop, where
    // it would match itself perfectly.
    ASSERT_GE(levels.size(), kShortestHeard);
    const float mean = std::accumulate(levels.begin(), levels.end(), 0.0f) / static_cast<float>(levels.size());
    // Without the mean taken off, a steady loudness would look like a match at every lag.
    for (float& level : levels) level -= mean;
    float most = 0;
    // Lags run from 20 windows, one second, to just under 20 seconds.
    for (size_t lag = 20; lag < kShortestHeard; ++lag) {
      float together = 0, alone = 0;
      for (size_t i = 0; i < levels.size(); ++i) {
        // The index wraps round as the loop does, so both sums have the same number of terms. The
        // ratio is 1 for an exact repeat: a pattern of 4 seconds would give that at lag 80.
        together += levels[i] * levels[(i + lag) % levels.size()];
        alone += levels[i] * levels[i];
      }
      most = std::max(most, together / alone);
    }
    EXPECT_LT(most, 0.6f);
  }
}

TEST(Sounds, NotesAreInTuneAndMistakesAreNamed) {
  const Instruments sine{{"sine", {}}};
  for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C#5", 554}, {"Bb2", 117}, {"1000", 1000}}) {
    const std::vector<float> samples = Score({{"sine", {note, "- | -"}, 0.5f}}, sine, 0, false).Render();
    int rises = 0;
    // Counts the upward crossings of zero in one second, which is the frequency in hertz. The
    // expected numbers are rounded, as C#5 is 554.37 Hz, and a cycle cut off at the edge may add
    // or lose one, hence the tolerance of 1. Reading up to index `kSampleRate` needs more than a
    // second of samples.
    for (int i = 1; i <= kSampleRate; ++i) rises += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(rises, hertz, 1) << note;
  }
  for (const char* mistake : {"H4", "C", "C#", "C4x", "C4++E4", ""}) {
    // The constructor itself has to throw, since nothing is rendered here.
    EXPECT_THROW(Score({{"sine", {mistake}}}, sine, 0, false), FormatError) << mistake;
  }
  EXPECT_THROW(Score({{"tuba", {"C4"}}}, sine, 0, false), FormatError);
}

// Stands in for the device and keeps the length of each vibration in the order asked for.
struct VibrationRecorder : LocalDevice {
  void Vibrate(int milliseconds) override { lengths.push_back(milliseconds); }

  std::vector<int> lengths;
};

class SoundService : public EngineTest {
 protected:
  SoundService() {
    Provide<Device>(std::make_unique<VibrationRecorder>());
    engine->LoadWorld([] {
      // If the world is built again while the sound manager lives on, nothing is added, and the
      // manager keeps its settings and its music.
      if (SoundManager::Instance()) return;
      Object::Create("Haptics")->Add<HapticsManager>();
      auto* manager = Object::Create("Sounds")->Add<SoundManager>();
      // Two one-shots at a time make a full pool easy to reach.
      manager->_maxParallelAudioSourceCount = 2;
      SoundBank::Load().FillIn(*manager);
      // Leaves one sound type without data, to test a request for it.
      std::erase_if(manager->soundsData,
                    [](const SoundDatum& sound) { return sound.soundType == SoundType::PlayerJump; });
      manager->SetSfxVolume(0.5f);
    });
    Play(0.2f);
  }

  // Loops by their name, one-shots by that of their sound.
  std::vector<std::string_view> Playing() const {
    std::vector<std::string_view> names;
    // The order of the children gives the order of the names: the pool's sources come before the
    // loops.
    for (const Object* child : sounds->Owner()->Children()) {
      const auto* source = child->Get<AudioSource>();
      if (!source->IsPlaying()) continue;
      // A one-shot is recognised by the clip it holds. The result is used only for sources that
      // don't loop, and their clip has to be in `soundsData`.
      const auto sound = std::ranges::find(sounds->soundsData, source->clip, &SoundDatum::audioClip);
      names.push_back(source->loop ? std::string_view(child->name) : EnumName(sound->soundType));
    }
    return names;
  }
  static std::vector<int>& Vibrations() { return static_cast<VibrationRecorder&>(Service<Device>()).lengths; }

  // Bound before the constructor's body builds the world, when the slot is still empty. As a
  // reference to the slot and not a copy of it, it shows the manager once that exists.
  const Ref<SoundManager>& sounds = SoundManager::Instance();
};

TEST_F(SoundService, OneShotsShareAPoolThatNeverInterrupts) {
  sounds->PlaySound(SoundType::Tap);
  sounds->PlaySound(SoundType::Tap);  // A second copy takes a source of its own.
  EXPECT_THAT(Playing(), ElementsAre("Tap", "Tap", "Main_BGMusic"));
  Play(0.3f);
  sounds->PlaySound(SoundType::PlayerJump);  // Has no entry here.
  sounds->PlaySound(SoundType::LevelUp);
  sounds->PlaySound(SoundType::Tap);
  // `LevelUp` and `Tap` already hold both sources, so this request is dropped and cuts neither of
  // them short.
  sounds->PlaySound(SoundType::ItemScan);
  EXPECT_THAT(Playing(), ElementsAre("LevelUp", "Tap", "Main_BGMusic"));
  const auto levelUp = static_cast<size_t>(SoundType::LevelUp);
  // Taking the entry by its enum value relies on entries in enum order, with the erased
  // `PlayerJump` not standing before this one.
  EXPECT_FLOAT_EQ(sounds->Owner()->Child(0)->Get<AudioSource>()->Volume(), sounds->soundsData[levelUp].volume * 0.5f);
  Play(0.3f);
  // After another 0.3 s the tap has ended while `LevelUp` still plays, so the reaction gets the
  // second source.
  sounds->PlayCustomerReactionSound(GenderType::Female, CustomerReactionType::Bad);
  EXPECT_THAT(Playing(), ElementsAre("LevelUp", "Reaction_Female_Bad", "Main_BGMusic"));
}

TEST_F(SoundService, TheSplashAndZeroVolumeDropTheSoundButNotTheVibration) {
  SplashScreenManager::isLoading = true;
  sounds->PlaySound(SoundType::Tap);
  // The flag is static, so it would outlast this test; with it still set, the next call would not
  // test the zero volume either.
  SplashScreenManager::isLoading = false;
  sounds->SetSfxVolume(0);
  sounds->PlaySound(SoundType::Tap, hapticForce::Medium);
  EXPECT_THAT(Playing(), ElementsAre("Main_BGMusic"));
  EXPECT_THAT(Vibrations(), ElementsAre(50));
}

TEST_F(SoundService, LoopsFollowThePlayerAndAReloadLeavesTheMusic) {
  sounds->playerIsWalking = true;
  sounds->playerWalkPace = 0;  // In the air, or against a wall.
  Step();
  EXPECT_THAT(Playing(), ElementsAre("Main_BGMusic"));
  sounds->playerWalkPace = 0.5f;
  Step();
  EXPECT_THAT(Playing(), ElementsAre("Main_BGMusic", "PlayerWalking"));
  // A reference to the live source, so its pitch can be read again after a later step.
  const AudioSource& steps = *sounds->GetContinuesSoundDatum(ContinuesSoundType::PlayerWalking).audioSource;
  EXPECT_LT(steps.pitch, 0.8f);
  sounds->playerWalkPace = 1;
  Step();
  EXPECT_FLOAT_EQ(steps.pitch, 1);
  // With a trolley the trolley's loop takes the place of the footsteps, and the arcade track that
  // of the main music.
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
  // The calls come at 0, 0.125 and 0.25 s. Medium follows too soon after Heavy and is dropped;
  // Light is far enough from Heavy to pass, so a dropped call does not start the wait anew. Nor
  // does the call made while haptics were off, or Heavy would be missing.
  for (hapticForce force : {hapticForce::Heavy, hapticForce::Medium, hapticForce::Light}) {
    haptics->PlayHaptics(force);
    Play(0.125f);
  }
  EXPECT_THAT(Vibrations(), ElementsAre(70, 30));
}

class Speaker : public EngineTest {};

float PeakOf(const std::vector<float>& samples, float fromSeconds, float toSeconds) {
  // Turns seconds into an index of interleaved stereo samples: 0.1 s is frame 4800 and so index
  // 9600. Doubling after the cast keeps the index on the left channel.
  const auto frame = [](float seconds) { return static_cast<ptrdiff_t>(seconds * Speakers::kRate) * 2; };
  return Peak(std::span(samples).subspan(frame(fromSeconds), frame(toSeconds - fromSeconds)));
}

TEST_F(Speaker, AFadingSourceStartsStopsAndPausesWithoutAStep) {
  constexpr float kHertz = 441;
  Speakers speakers;
  auto* source = Object::Create("Music")->Add<AudioSource>();
  source->clip = std::make_shared<AudioClip>(1, [] {
    // One second of 441 Hz holds 441 whole cycles, so the loop joins without a jump that would
    // disturb the peaks.
    std::vector<float> tone(kSampleRate);
    for (size_t i = 0; i < tone.size(); ++i)
      tone[i] = 0.5f * std::sin(2 * kPi * kHertz * static_cast<float>(i) / kSampleRate);
    return tone;
  });
  source->loop = true;
  source->fade = 0.3f;
  source->Play();
  // The engine takes no step between `Play` and this render, so neither the start nor the fade can
  // depend on one.
  const std::vector<float> start = speakers.device.Render(Speakers::kRate / 2);
  // From 0.4 s on the fade of 0.3 s is over. This level is the measure for the peaks checked
  // below.
  const float full = PeakOf(start, 0.4f, 0.5f);
  EXPECT_GT(full, 0.3f);
  EXPECT_LT(PeakOf(start, 0, 0.01f), 0.02f * full);
  EXPECT_LT(PeakOf(start, 0.1f, 0.11f), 0.6f * full);

  source->Stop();
  const std::vector<float> stop = speakers.device.Render(Speakers::kRate / 2);
  EXPECT_GT(PeakOf(stop, 0.05f, 0.06f), 0.6f * full);
  EXPECT_LT(PeakOf(stop, 0.35f, 0.5f), 0.001f);

  source->Play();
  // Half a second takes the source past its fade-in, so the pause starts from the full level.
  speakers.device.Render(Speakers::kRate / 2);
  engine->Pause();
  const std::vector<float> paused = speakers.device.Render(Speakers::kRate / 2);
  EXPECT_GT(PeakOf(paused, 0.05f, 0.06f), 0.6f * full);
  EXPECT_LT(PeakOf(paused, 0.35f, 0.5f), 0.001f);
}

TEST_F(Speaker, AClipIsRenderedOnlyForADevice) {
  // Made before a device is open and never given to a source: rendering it at all fails the test.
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
  // A promise can't be copied, so a lambda that held it directly couldn't be either; the shared
  // pointer makes it copyable.
  auto served = std::make_shared<std::promise<void>>();
  const AudioClip last(1, [served] {
    served->set_value();
    return std::vector<float>(1);
  });
  // Blocks until the device renders `last`, which is made after the playing source has lost its
  // clip. `set_value` would throw on a second rendering.
  served->get_future().wait();
}

// The tutorial as the speakers play it: nothing reaches the ceiling, however the sounds fall together.
class Session : public GameTest {};

TEST_F(Session, TheTutorialStaysUnderTheCeiling) {
  Speakers speakers;
  std::vector<float> heard;
  float peak = 0;
  driver.afterFrame = [&] {
    // One sixtieth of a second for each game frame: 800 stereo frames, or 1600 samples.
    const std::vector<float> frame = speakers.device.Render(Speakers::kRate / 60);
    peak = std::max(peak, Peak(frame));
    // Every tenth frame is enough to tell the loudness.
    if (Time::FrameCount() % 10 == 0) heard.insert(heard.end(), frame.begin(), frame.end());
  };
  Play("bot tutorial");
  // The callback refers to locals of this test, so it is taken off before they go.
  driver.afterFrame = nullptr;
  // A peak of 0.89 is about -1 dB. Silence would pass here as minus infinity, but not the lower
  // bound on loudness below.
  EXPECT_LT(20 * std::log10(peak), -1);
  const double loudness = Loudness::Integrated({heard, 2, Speakers::kRate});
  EXPECT_GT(loudness, -22);
  EXPECT_LT(loudness, -16);
}

}  // namespace
}  // namespace Tillory::Quornfield

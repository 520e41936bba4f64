/*
 * Works the settings panel by script and reads the results where the game uses them, such as loop
 * volumes, render scale and shadows. ChangeEverything moves the controls and
 * ExpectEverythingChanged checks the effects, so a case can put a restart or a crash between the
 * two. Other cases cover the report on a visit, the lighter start on little memory, the links and
 * the layout.
 */
#include "core/sound_manager.h"
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "hub/hud_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_test.h"
#include "platform/link_settings.h"
#include "player/first_person_controller.h"

namespace Tillory::Quornfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public AdsTest {
 protected:
  // The share of its own volume at which a loop of that kind plays.
  static float Loudness(SoundCategory category) {
    const auto& loop = *std::ranges::find(SoundManager::Instance()->continuesSoundsData, category,
                                          &ContinuesSoundDatum::soundCategory);
    // The slider's share is got back by dividing out the loop's own level, so a loop of volume 0.4
    // playing at 0.08 reads 0.2. It needs a loop of the category in the list, with a volume other
    // than zero.
    return loop.audioSource->Volume() / loop.volume;
  }
  static float LookSpeed() { return Playtest::Player()->Get<Brackwen::FirstPersonController>()->RotationSpeed; }
  static bool CastsShadows() { return UIManager::Instance()->sunlight->shadows != ShadowMode::None; }

  // The sliders go to fixed places, but the last three taps switch or step from the present state.
  // The values expected afterwards hold only when this runs once, from the defaults.
  void ChangeEverything() {
    Play(R"(
      slide SoundSlider 0.2
      slide MusicSlider 0
      slide SensitivitySlider 1
      slide ResolutionSlider 0.5
      slide FrameRateSlider 0
      tap HapticsSwitch
      tap ShadowsSwitch
      tap LanguageNext)");
  }

  void ExpectEverythingChanged() {
    EXPECT_NEAR(Loudness(SoundCategory::Sfx), 0.2f, 0.01f);
    EXPECT_NEAR(Loudness(SoundCategory::Music), 0, 0.001f);
    EXPECT_NEAR(LookSpeed(), 0.7f, 0.001f);
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 0.85f);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_FALSE(Prefs::HapticsEnabled());
    EXPECT_TRUE(CastsShadows());
    EXPECT_EQ(Localization::CurrentLanguage().name, "French");
  }
};

TEST_F(SettingsTest, EachTakesEffectAtOnceAndSurvivesARestart) {
  // Set ahead of the start because the defaults depend on it: with 1536 the scale begins at 0.75
  // and the rate at 30, not at 1 and 60.
  Settings::Get<DeviceSettings>().memoryMegabytes = 4096;
  Play("stage level 1\n tap SettingsButton");
  EXPECT_FLOAT_EQ(Loudness(SoundCategory::Sfx), 0.75f);
  EXPECT_FLOAT_EQ(Loudness(SoundCategory::Music), 0.5f);
  EXPECT_FLOAT_EQ(LookSpeed(), 0.25f);
  EXPECT_EQ(Graphics::RenderScale(), 1);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  EXPECT_FALSE(CastsShadows());

  ChangeEverything();
  ExpectEverythingChanged();
  Play("restart\n bot start");
  ExpectEverythingChanged();
}

TEST_F(SettingsTest, ClosingThePanelIsEnoughToOutliveACrash) {
  Play("stage level 1\n tap SettingsButton");
  ChangeEverything();
  // After a crash there is no orderly exit to save in, so the values must be stored by the closing
  // and the wait.
  Play("tap SettingsClose\n wait 2\n crash\n bot start");
  ExpectEverythingChanged();
}

TEST_F(SettingsTest, OnlyAVisitThatChangedSomethingIsReported) {
  Play("stage level 1\n tap SettingsButton\n tap SettingsClose\n tap SettingsButton");
  EXPECT_THAT(Sent("ByteBrew", "settingsChanged"), IsEmpty());
  // Counted beforehand because the start itself may have sent some.
  const size_t languageEvents = Sent("ByteBrew", "languageSelected").size();

  ChangeEverything();
  // Moves the frame rate a second time in the same visit, which still makes one report, holding
  // where each control ended.
  Play("slide FrameRateSlider 1\n tap SettingsClose\n wait 2");
  EXPECT_THAT(Sent("ByteBrew", "settingsChanged"), ElementsAre(With({{"level", "1"},
                                                                     {"music", "Off"},
                                                                     {"sounds", "Low"},
                                                                     {"haptics", "Off"},
                                                                     {"resolution", "Mid"},
                                                                     {"shadows", "On"},
                                                                     {"fps", "Mid"},
                                                                     {"camSensitivity", "High"},
                                                                     {"language", "French"}})));
  EXPECT_EQ(Sent("ByteBrew", "languageSelected").size(), languageEvents + 1);
}

TEST_F(SettingsTest, ASmallDeviceStartsLightAndThenKeepsWhatThePlayerChose) {
  Settings::Get<DeviceSettings>().memoryMegabytes = 1536;
  // Shadows are stored as on, yet the first start on a small device must turn them off.
  Play("stage pref ShadowsEnabled 1\n stage level 1");
  EXPECT_FLOAT_EQ(Graphics::RenderScale(), 0.75f);
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  EXPECT_FALSE(CastsShadows());

  Play("tap SettingsButton\n slide ResolutionSlider 1\n restart");
  // Stated again so that the second start also sees little memory; otherwise the scale of 1 could
  // come from the defaults and not from the saved choice.
  Settings::Get<DeviceSettings>().memoryMegabytes = 1536;
  Play("bot start");
  EXPECT_EQ(Graphics::RenderScale(), 1);
}

TEST_F(SettingsTest, TheLinksOpenTheirPages) {
  Setting().buildType = BuildType::Test;  // For the log.
  Play("stage level 1\n tap SettingsButton");
  const LinkSettings& links = Settings::Get<LinkSettings>();
  for (const auto& [button, link] : {std::pair{"FacebookLink", links.facebook},
                                     {"InstagramLink", links.instagram},
                                     {"DiscordLink", links.discord},
                                     {"SupportButton", links.supportForm}}) {
    driver.Tap(button);
    EXPECT_TRUE(log.Logged("Opening " + link)) << button;
  }
}

TEST_F(SettingsTest, EveryLanguageFitsThePanelAndTheArrowsGoRound) {
  Play("stage level 1\n tap SettingsButton");
  // As many steps back as there are languages visit each one once and end where they began, on
  // English.
  for (int i = 0; i < EnumCount<LanguageType>(); ++i) {
    driver.Tap("LanguagePrevious");
    EXPECT_THAT(UI::TextProblems(), IsEmpty()) << Localization::CurrentLanguage().name;
  }
  EXPECT_EQ(Prefs::SelectedLanguage(), LanguageType::English);
}

TEST_F(SettingsTest, TheCardLeavesTheHudRowWhole) {
  Play("stage level 1\n tap SettingsButton\n wait 1");
  const HUDPanelManager& hud = *UIManager::Instance()->hudPanelManager;
  const Rect card = RectTransform::Of(Playtest::Find("Version")->Parent())->ScreenRect();
  // The parents climbed must match how deep each text sits in its card: one up for the level, two
  // for the cash.
  for (Object* hudCard : {hud.levelParamLocal->Owner()->Parent(), hud.cashCountText->Owner()->Parent()->Parent()}) {
    EXPECT_FALSE(card.Overlaps(RectTransform::Of(hudCard)->ScreenRect())) << hudCard->name;
  }
}

}  // namespace
}  // namespace Tillory::Quornfield

/*
 * Covers what happens around a start: taking or keeping shop data held for an account, choosing
 * the language, the offer on coming back and the way into the developer tools. The cloud cases
 * write a prefs.json under the data path, let the game start with silent sign-in and then compare
 * the cash on the device with that in the copy.
 */
#include "core/firebase_file_storage_handler.h"
#include "core/player_prefs_data.h"
#include "engine/io/files.h"
#include "engine/text/localization.h"
#include "engine/ui/text_field.h"
#include "hub/developer_settings.h"
#include "hub/hub_test.h"
#include "monetization/ab_test_data.h"
#include "monetization/ads_setting.h"
#include "platform/account_settings.h"
#include "platform/settings.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

class CloudPreferences : public HubTest {
 protected:
  // Call it before the start or restart that should sign in. It also sets copy, which CashInCloud
  // reads and which must exist by then.
  void SignInWithCloudCopy(std::string_view bytes) {
    AccountSettings& account = Settings::Get<AccountSettings>();
    account.silentSignIn = true;
    copy = driver.DataPath() / account.bucket / "users" / account.id / "prefs.json";
    Files::Write(copy, bytes);
  }
  // The account has none of the other three files.
  void TearDown() override { EXPECT_THAT(log.TakeErrors(), testing::Each(testing::StartsWith("Failed to download"))); }
  static std::string RichShop() {
    PlayerPrefsData data;
    data.UserCash = 900;
    return data.Encode();
  }
  float CashInCloud() const { return PlayerPrefsData::Decode(*Files::Read(copy)).UserCash; }

  std::filesystem::path copy;
};

TEST_F(CloudPreferences, ANewDeviceTakesThem) {
  SignInWithCloudCopy(RichShop());
  Play("bot start\nwait 3\nexpect cash == 900\nsees $900");
  EXPECT_EQ(CashInCloud(), 900);
}

TEST_F(CloudPreferences, ADeviceWithAShopKeepsItsOwnAndUploadsItUnlessTheAccountIsFurtherOn) {
  Play("bot start");
  // By now the device has a shop of its own, with cash 40, before it first meets the account.
  FirebaseFileStorageHandler::Instance()->InitializeGooglePlayGamesSignInManually();
  Play("wait 2\nrestart\nuntil ready == true");
  for (const int levelInCloud : {1, 2}) {
    SCOPED_TRACE(levelInCloud);
    PlayerPrefsData data;
    data.UserCash = 900;
    data.UserLevel = levelInCloud;
    SignInWithCloudCopy(data.Encode());
    Play("restart\nuntil ready == true\nwait 3\nexpect cash == 40");
    // At level 1 the copy is no further on than the device, so the device's 40 replaces its 900.
    // At level 2 the copy is kept, but the device still shows 40.
    EXPECT_EQ(CashInCloud(), levelInCloud > 1 ? 900 : 40);
    Files::Remove(copy);
  }
}

TEST_F(CloudPreferences, ANegativeBalanceIsClampedAndTheRestTaken) {
  // The negative cash becomes 0 while the other fields are taken as they stand, and the corrected
  // amount goes back to the copy.
  SignInWithCloudCopy(R"({"UserCash":-5.0,"UserEnergy":12,"UserXP":60,"DayCount":4})");
  Play("bot start\nwait 3\nexpect cash == 0\nexpect energy == 12\nexpect xp == 60\nexpect day == 4");
  EXPECT_EQ(CashInCloud(), 0);
}

TEST_F(CloudPreferences, AWantedCopyThatCannotBeReadIsNotOverwritten) {
  SignInWithCloudCopy("{garbled");
  Prefs::SetPreferServerData(true);
  Play("stage pref Welcome3 1\nbot start\nwait 5\nexpect cash == 40");
  // Taken out here because TearDown accepts only errors about downloads.
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::StartsWith("Failed to convert stream to data class: ")));
  EXPECT_EQ(Files::Read(copy), "{garbled");
}

using LanguagePanel = HubTest;

TEST_F(LanguagePanel, TheChoiceWrapsAroundAndIsAskedOnlyOnce) {
  // One step back from English, the first language, comes round to Vietnamese.
  Play("touchable LanguagePrevious 30\ntap LanguagePrevious\nbot start\nrestart\nuntil ready == true\nwait 2");
  Play("untouchable LanguageConfirm");
  EXPECT_EQ(Localization::CurrentLanguage().name, "Vietnamese");
  EXPECT_EQ(UIManager::ConvertStringToEnum("fRENCH"), LanguageType::French);
  EXPECT_EQ(UIManager::ConvertStringToEnum("Klingon"), LanguageType::English);
}

using ResumeOffer = HubTest;

TEST_F(ResumeOffer, PaysOnceHalfAMinuteHasPassed) {
  Play("stage level 1\nremember energy");
  ABTestData::SetValue(ABTestType::InterstitialAppOpen, 5);
  // An absence of 60 soon after the start brings no offer; after 30 more of play, an absence of 1
  // does.
  Play("pause\nresume 60\nwait 1\nsees-no Welcome back");
  Play("wait 30\npause\nresume 1\nsees +5\nwait 1\ntext-fits\nuntil energy == $energy+5\nwait 1\nsees-no Welcome back");
}

class DeveloperEntry : public HubTest {
 protected:
  void SetUp() override {
    Play("bot start");
    Object* screen = Object::Create("Developer");
    panels = {.cheatPanel = screen->AddChild("Password"), .cheatPanelMain = screen->AddChild("Tools")};
    panels.passwordInputField = Kit::Field(panels.cheatPanel, "Field");
    panels.cheatPanel->SetActive(false);
    panels.cheatPanelMain->SetActive(false);
    // The test keeps the same panels, so it sees what the hub switches on.
    Hub().developer = panels;
  }
  bool AsksAfter(int taps) {
    // The pause sets these taps apart from those of an earlier call.
    driver.Wait(1.1f);
    for (int tap = 0; tap < taps; ++tap) Hub().EnableCheatPanel();
    return panels.cheatPanel->ActiveSelf();
  }
  bool Opens(std::string configured, std::string_view typed) {
    Settings::Get<DeveloperSettings>().password = std::move(configured);
    panels.passwordInputField->SetText(typed);
    Hub().CheckCheatPassword();
    // The helper does not close the tools again, so refusals have to be tested before the password
    // that is accepted.
    return panels.cheatPanelMain->ActiveSelf();
  }

  DeveloperWidgets panels;
};

TEST_F(DeveloperEntry, NeedsATestBuildElevenTapsAndAPasswordThatIsSet) {
  AdsSetting::Instance()->buildType = BuildType::Production;
  EXPECT_FALSE(AsksAfter(11));
  EXPECT_FALSE(Opens("greengage", "greengage"));

  AdsSetting::Instance()->buildType = BuildType::Test;
  EXPECT_FALSE(AsksAfter(10));
  EXPECT_TRUE(AsksAfter(11));
  EXPECT_FALSE(Opens("", ""));
  EXPECT_FALSE(Opens("greengage", "Greengage"));
  EXPECT_TRUE(Opens("greengage", "greengage"));
  EXPECT_FALSE(log.Logged("greengage"));
}

}  // namespace
}  // namespace Tillory::Quornfield

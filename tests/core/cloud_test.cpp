/*
 * Runs sign-in, upload and download against a temporary folder that plays the part of the cloud
 * storage. The usual path is SaveAShop, which fills the account, then Relaunch or
 * NewDeviceSignedOut to return as the same or a new device, and last a comparison of Copies or
 * IsTheSavedShop. AccountSettings chooses the identity and which service calls fail. Many waits
 * exceed 15 seconds because uploads are held back for that long.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/firebase_file_storage_handler.h"
#include "core/item_manager.h"
#include "core/player_prefs_data.h"
#include "core/prefs.h"
#include "core/sign_in_panel.h"
#include "core/static_data_manager.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_setting.h"
#include "platform/account_settings.h"
#include "platform/local/local_device.h"
#include "playtest/starting.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace Tillory::Quornfield {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// The files that make up one saved game. SaveAShop insists that all four have reached the account.
constexpr std::array kCloudFiles{"shop.dat", "rack.json", "box.dat", "prefs.json"};
// This licence and the energy below mark the saved shop, so tests change one or both locally to
// tell the two games apart.
constexpr int kSavedLicense = 2;
constexpr int kSavedEnergy = 777;

class Cloud : public GameTest {
 protected:
  // The folder belongs to the fixture, so it outlives the restarts within a test. The helpers that
  // start the game again point the account back to it.
  Cloud() { Account().bucket = bucket.path; }

  static AccountSettings& Account() { return Settings::Get<AccountSettings>(); }

  // The next run, signed in, on this device or on one that has never seen the game. Its world is not built yet.
  void Relaunch(bool newDevice) {
    driver.Close();
    // The session is read after the close and before the folder is emptied, then written back
    // ahead of the start. Someone must have signed in before: without a session file, value()
    // throws.
    const std::optional<std::string> session = Files::Read(driver.DataPath() / "account.json");
    if (newDevice) std::filesystem::remove_all(driver.DataPath());
    Files::Write(driver.DataPath() / "account.json", session.value());
    driver.Start();
    Account().bucket = bucket.path;
    // An app-open ad over the splash would hold back the uploads at the start that these tests look at.
    AdsSetting::Instance()->showAppOpenOnLoad = false;
  }

  void SignIn() {
    SignInPanel::Instance()->OpenPanel();
    // The save button can be touched only when signed in, so waiting for it waits for the sign-in.
    Play("tap SignInButton\n touchable CloudSave 3");
  }

  // A device that has never seen the game, and no account yet. Its world is not built yet.
  void NewDeviceSignedOut() {
    driver.Close();
    // The session file goes with the rest, which is what signs this device out.
    std::filesystem::remove_all(driver.DataPath());
    driver.Start();
    Account().bucket = bucket.path;
  }

  // A shop that differs from a new player's in every file.
  void SaveAShop(int level = 2) {
    Playtest::StageLevel(driver, level);
    // The clock has to pass 15 seconds, or the save below would be turned away.
    driver.WaitUntil("uploads to be allowed", 20, [] { return Time::Now() > 15; });
    ItemManager::Instance()->PurchaseLicense(kSavedLicense);
    Prefs::SetUserEnergy(kSavedEnergy);
    SignIn();
    // The button is locked while the upload runs. Seeing it locked and then free again shows that
    // an upload began and ended.
    Play("tap CloudSave\n untouchable CloudSave 1\n touchable CloudSave 5");
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(Copies().size(), kCloudFiles.size());
  }

  std::filesystem::path CopyOf(const std::string& name) const { return bucket / "users/local-player" / name; }

  // Names without a copy are left out, so the size tells how many files the account holds.
  std::map<std::string, std::string> Copies() const {
    std::map<std::string, std::string> copies;
    for (const char* name : kCloudFiles) {
      if (const auto bytes = Files::Read(CopyOf(name))) copies[name] = *bytes;
    }
    return copies;
  }

  // The licence comes from shop.dat and the energy from prefs.json, so a load that brought only
  // one of them does not pass.
  static bool IsTheSavedShop() {
    return ItemManager::Instance()->FindMeLicense(kSavedLicense).purchased && Prefs::UserEnergy() == kSavedEnergy;
  }

  static bool Shows(const Ref<Object>& notice) { return notice->ActiveInHierarchy(); }

  TemporaryFolder bucket;
  // A reference and not a copy, so that it can be used after a restart has replaced the handler.
  const Ref<FirebaseFileStorageHandler>& cloud = FirebaseFileStorageHandler::Instance();
};

TEST_F(Cloud, ALoadNeedsNoSecondDownloadOnceItHasDeletedTheLocalGame) {
  SaveAShop();
  const auto saved = Copies();
  // The local game now has one licence more and other energy, so it can be told from the one in
  // the account.
  ItemManager::Instance()->PurchaseLicense(kSavedLicense + 1);
  Prefs::SetUserEnergy(1);
  Play("tap CloudLoad");
  driver.WaitUntil("the reload", 5, [] { return Application::WorldLoadCount() == 2; });
  EXPECT_FALSE(StaticDataManager::AllDataLoaded());
  // From here no download succeeds, so the new world has to live on what the load had already
  // fetched.
  Account().failing = {AccountFault::Download};
  Play("bot start\n wait 5");
  EXPECT_FALSE(Prefs::PreferServerData());
  EXPECT_EQ(Copies().at("shop.dat"), saved.at("shop.dat"));

  // The loaded shop is the local one from now on, even after a crash and without a connection.
  driver.Close(false);
  driver.Start();
  Settings::Get<DeviceSettings>().offline = true;
  driver.WaitUntil("the saves to load", 10, StaticDataManager::AllDataLoaded);
  EXPECT_TRUE(IsTheSavedShop());
  // The extra licence belonged to the local game that the load replaced.
  EXPECT_FALSE(ItemManager::Instance()->FindMeLicense(kSavedLicense + 1).purchased);
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("download")));
}

TEST_F(Cloud, AFailedOrGarbledLoadKeepsTheLocalGameAndSaysSo) {
  SaveAShop();
  // A preference of the local game, there to show that a refused load has not cleared the
  // preferences.
  Preferences::SetString("ORDERED_DATA", "an order");
  const Ref<Object>& refused = SignInPanel::Instance()->loadRefusedNotice;
  const auto expectRefusal = [&] {
    Play("tap CloudLoad\n wait 2");
    EXPECT_TRUE(log.Logged("Keeping the local game"));
    EXPECT_TRUE(Shows(refused));
    // Takes the errors of this round away, so that they do not carry over into the next.
    log.TakeErrors();
    EXPECT_EQ(Application::WorldLoadCount(), 1);
    EXPECT_TRUE(Files::Exists(driver.DataPath() / "shop.dat"));
    EXPECT_TRUE(Preferences::HasKey("ORDERED_DATA"));
    EXPECT_TRUE(StaticDataManager::AllDataLoaded() && !Prefs::PreferServerData());
  };

  for (const auto& [name, bytes] : Copies()) {
    SCOPED_TRACE(name);
    // Half a file breaks off in the middle; "{}" is well-formed but has nothing in it.
    for (const std::string& garbled : {bytes.substr(0, bytes.size() / 2), std::string("{}")}) {
      Files::Write(CopyOf(name), garbled);
      expectRefusal();
    }
    // Put back before the next name, so that one bad copy at a time is enough for a refusal.
    Files::Write(CopyOf(name), bytes);
  }
  Account().failing = {AccountFault::Download};
  expectRefusal();
  Account().failing = {};
  for (const char* name : kCloudFiles) Files::Remove(CopyOf(name));
  expectRefusal();
  SignInPanel::Instance()->ClosePanel();
  // Opening the panel anew clears the notice, so an old refusal does not linger.
  SignInPanel::Instance()->OpenPanel();
  EXPECT_FALSE(Shows(refused));
  cloud->SignOut();
  expectRefusal();
}

TEST_F(Cloud, ALoadTakesTheBackUpOfAFileThatTheAccountLacks) {
  SaveAShop();
  Play("wait 31");
  // With its copy gone from the account, the licence has to come from a back-up, while the energy
  // still comes from prefs.json.
  Files::Remove(CopyOf("shop.dat"));
  Prefs::SetUserEnergy(1);
  Play("tap CloudLoad");
  driver.WaitUntil("the reload", 5, [] { return Application::WorldLoadCount() == 2; });
  Play("bot start\n wait 3");
  EXPECT_TRUE(IsTheSavedShop());
  EXPECT_FALSE(log.Logged("Keeping the local game"));
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(Cloud, ASignedInDeviceWithoutSavesTakesAllFourCopies) {
  SaveAShop(3);
  // Even with a step of the tutorial done: the preferences come with the account's shop, as one moment.
  for (const bool tutorialBegun : {false, true}) {
    SCOPED_TRACE(tutorialBegun);
    Relaunch(true);
    // Set before the world is built, so the device no longer looks untouched when it decides whose
    // preferences to take.
    if (tutorialBegun) Preferences::SetInt("Welcome3", 1);
    Play("bot start\n wait 5");
    EXPECT_TRUE(IsTheSavedShop());
    EXPECT_EQ(Prefs::UserLevel(), 3);
    // The new device must not have sent its own starting values up in the meantime.
    EXPECT_EQ(PlayerPrefsData::Decode(Copies().at("prefs.json")).UserEnergy, kSavedEnergy);
  }
}

// Level 5 on one device; a second one signs in to the same account and plays on. Whatever it uploads by itself,
// the account keeps its level-5 game, which Load then brings to the second device whole.
TEST_F(Cloud, ASecondDeviceNeverUploadsOverAGameFurtherOnUntilThePlayerSaves) {
  SaveAShop(5);
  const auto saved = Copies();
  const int savedXp = Prefs::UserXp();
  NewDeviceSignedOut();
  Play("bot tutorial 3");
  const Ref<SignInPanel>& panel = SignInPanel::Instance();
  SignIn();
  Play("wait 1");
  EXPECT_TRUE(Shows(panel->accountAheadNotice));
  Play("sees Load brings it in\n text-fits");
  panel->ClosePanel();

  // Goes through the upload paths that need no tap on Save and expects the account's files to stay
  // the same byte for byte. It runs before and after a restart, as the restraint must not depend
  // on what this session remembers.
  const auto everyAutomaticUpload = [&] {
    FirebaseFileStorageHandler::IsConnecterThisSession = false;
    // Longer than the 15 seconds between uploads, so that it is not the delay that holds them
    // back.
    Play("wait 16");
    cloud->UploadDataClicked();
    cloud->ForceUploadPrefData();
    for (FileType file : {FileType::SHOP, FileType::RACK, FileType::BOX}) cloud->UploadUserFileAsync(file);
    cloud->StartRoutine(cloud->PeriodicUpload(1));
    Play("wait 5");
    EXPECT_EQ(Copies(), saved);
  };
  everyAutomaticUpload();
  Relaunch(false);
  Play("bot start\n wait 5");
  // Starting again does not bring the other game in by itself: the second device keeps its own
  // level.
  EXPECT_EQ(Prefs::UserLevel(), 1);
  everyAutomaticUpload();
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

  SignInPanel::Instance()->OpenPanel();
  EXPECT_TRUE(Shows(SignInPanel::Instance()->accountAheadNotice));
  Play("tap CloudLoad");
  driver.WaitUntil("the reload", 5, [] { return Application::WorldLoadCount() == 2; });
  Play("bot start\n wait 3");
  EXPECT_TRUE(IsTheSavedShop());
  EXPECT_EQ(Prefs::UserLevel(), 5);
  EXPECT_EQ(Prefs::UserXp(), savedXp);
  SignInPanel::Instance()->OpenPanel();
  // Once the local game is the account's game, nothing is ahead any more.
  EXPECT_FALSE(Shows(SignInPanel::Instance()->accountAheadNotice));
}

TEST_F(Cloud, SaveReplacesAGameFurtherOnBecauseThePlayerAsks) {
  SaveAShop(5);
  NewDeviceSignedOut();
  Play("bot start\n wait 16");
  SignIn();
  Play("tap CloudSave\n untouchable CloudSave 1\n touchable CloudSave 5");
  // The level 5 of the first device has given way to level 1, since a tap on Save overrides the
  // protection.
  EXPECT_EQ(PlayerPrefsData::Decode(Copies().at("prefs.json")).UserLevel, 1);
  EXPECT_FALSE(Shows(SignInPanel::Instance()->accountAheadNotice));
}

TEST_F(Cloud, CopiesThatCouldNotBeDownloadedAreNotOverwritten) {
  SaveAShop();
  Relaunch(true);
  // With a trailing blank, so that even an upload of the same state would show.
  for (const auto& [name, bytes] : Copies()) Files::Write(CopyOf(name), bytes + ' ');
  // Taken after the blanks were added, so it is the altered files that must survive.
  const auto saved = Copies();
  Account().failing = {AccountFault::Download};
  Play("bot start\n wait 15");
  cloud->UploadDataClicked();
  driver.Wait(3);
  EXPECT_EQ(Copies(), saved);
  // Without its first letter the word matches with a capital or a small one.
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("ownload")));
}

TEST_F(Cloud, AtANormalStartTheLocalShopWinsAndIsUploaded) {
  SaveAShop();
  ItemManager::Instance()->PurchaseLicense(kSavedLicense + 1);
  Prefs::SetUserEnergy(5);
  // The same device again, with its files: the later licence and energy exist only there and must
  // reach the account.
  Relaunch(false);
  Play("bot start\n wait 3");
  EXPECT_TRUE(ShopSaveData::Decode(Copies().at("shop.dat")).licenses->at(kSavedLicense + 1));
  EXPECT_EQ(PlayerPrefsData::Decode(Copies().at("prefs.json")).UserEnergy, 5);
}

TEST_F(Cloud, AnUploadThatFailsOrIsHeldBackChangesNothingAndLetsTimeGoOn) {
  SaveAShop();
  const auto saved = Copies();
  Prefs::SetUserEnergy(5);
  // A mark that a successful upload would change; after the failures below it must still be -1.
  Prefs::SetUserUnSavedEnergy(-1);
  Play("tap CloudSave");
  // An upload stops time while it runs. The scale is still 1, so this tap started none.
  EXPECT_EQ(Time::Scale(), 1) << "too soon after the last";

  Account().failing = {AccountFault::Upload};
  Play("wait 16\n tap CloudSave");
  EXPECT_EQ(Time::Scale(), 0);
  Play("touchable CloudSave 5");
  // One error for each of the four files: the first failure does not stop the others.
  EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::SizeIs(4), Each(StartsWith("Failed to upload"))));

  Account().failing = {};
  Play("wait 16\n tap CloudSave");
  // Set after the tap, so the ad holds back an upload that is already under way.
  AdsManager::ShowingAppOpen = true;
  Play("touchable CloudSave 5");
  EXPECT_EQ(Copies(), saved);
  EXPECT_EQ(Prefs::UserUnSavedEnergy(), -1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Cloud, AReloadInTheMiddleOfAnUploadDoesNotFreezeTheGame) {
  SaveAShop();
  Play("wait 16\n tap CloudSave");
  // Time stands still when the world goes, and the upload that would have started it again goes
  // too. The new world must run at scale 1 all the same.
  StaticDataManager::ReloadWorld();
  driver.Step(2);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Cloud, AnUploadThatWaitedForTheGatesEndsWhenItsUserHasGone) {
  Playtest::StartGame(driver);
  SignIn();
  // One save that counts as not loaded is enough to keep an upload waiting.
  StaticDataManager::boxDataLoaded = false;
  const RoutineHandle upload = cloud->UploadUserFileAsync(FileType::SHOP);
  driver.Wait(2);
  EXPECT_TRUE(upload.Running());
  cloud->SignOut();
  // Signed out, the user id is a filler of twenty letters and not empty.
  EXPECT_EQ(cloud->userId, std::string(20, 'x'));
  // The gate opens only now, with the user gone: the upload has to notice and write nothing.
  StaticDataManager::boxDataLoaded = true;
  driver.Wait(2);
  EXPECT_TRUE(std::filesystem::is_empty(bucket.path));
}

// Notes the path if the service refuses it. Other exceptions pass through. The path is a copy, as
// the routine may run on after the loop that started it; the list must outlive it.
Routine TryToRead(std::string path, std::vector<std::string>* refusals) {
  try {
    co_await Service<CloudStorageService>().Get(path);
  } catch (const AccountError&) {
    refusals->push_back(path);
  }
}

TEST_F(Cloud, NoAccountReachesAnothersFiles) {
  Playtest::StartGame(driver);
  SignIn();
  // In turn: another account's folder, a way out through "..", a folder whose name merely begins
  // with this account's id, and an absolute path. The third would pass a check that compares only
  // the start of the text.
  const std::vector<std::string> paths{"users/other/shop.dat", "users/local-player/../other/shop.dat",
                                       "users/local-player-2/a", "/etc/hostname"};
  std::vector<std::string> refusals;
  for (const std::string& path : paths) cloud->StartAsync(TryToRead(path, &refusals));
  driver.Wait(1);
  EXPECT_EQ(refusals, paths);

  // Signing in works with these ids; it is the uploads that must fail, as the id would become the
  // name of a folder.
  for (const char* id : {"", ".", "..", "../other", "a\\b"}) {
    cloud->SignOut();
    Account().id = id;
    SignIn();
    cloud->UploadUserFileAsync(FileType::SHOP);
    cloud->ForceUploadPrefData();
    driver.Wait(1);
    // Each() also holds for an empty list, so the list is required to have entries.
    EXPECT_THAT(log.TakeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), Each(HasSubstr("cannot name a folder"))))
        << id;
  }
  EXPECT_TRUE(std::filesystem::is_empty(bucket.path));
}

// The panel hears of no failure: it waits until it is closed, and offers the button again when it is next opened.
TEST_F(Cloud, AFailedSignInWaitsUntilThePanelIsClosed) {
  Playtest::StartGame(driver);
  const auto attempt = [&] {
    SignInPanel::Instance()->OpenPanel();
    // The button stays locked after the failure, and only closing and reopening the panel frees
    // it.
    Play("tap SignInButton\n untouchable SignInButton\n text-fits\n wait 3\n untouchable SignInButton");
    SignInPanel::Instance()->ClosePanel();
    SignInPanel::Instance()->OpenPanel();
    Play("touchable SignInButton");
    SignInPanel::Instance()->ClosePanel();
  };
  for (AccountFault fault : {AccountFault::PlayGames, AccountFault::SignIn}) {
    Account().failing = {fault};
    attempt();
  }
  // Two faults but one error: a failure of the first kind is not logged, only the later sign-in
  // step reports.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Firebase Authentication failed with GooglePlayGames")));
  Account().failing = {};
  Settings::Get<DeviceSettings>().offline = true;
  attempt();
  EXPECT_FALSE(cloud->IsConnected());
}

TEST_F(Cloud, EveryWayOfSigningInIsAnnouncedOnceAndLeavesNoTokenBehind) {
  using Handler = FirebaseFileStorageHandler;
  driver.Step();
  cloud->InitializeGoogleSignIn();
  std::vector<bool> announced;
  std::vector<int> signInLinesWhenAnnounced;
  // Keeps, along with each announcement, how many sign-in lines the log had at that moment, which
  // gives the order of the two.
  cloud->OnUserSignInStatusChanged.Add(cloud, [&](bool signedIn) {
    announced.push_back(signedIn);
    signInLinesWhenAnnounced.push_back(log.Count("Signed in user: "));
  });
  // Lets a sign-in that begins at the start finish before the counting begins.
  driver.Wait(5);
  for (auto signIn : {&Handler::AuthenticateWithFacebook, &Handler::AuthenticateWithGoogle,
                      &Handler::InitializeGooglePlayGamesSignIn}) {
    cloud->SignOut();
    // Cleared after the sign-out, so that whatever it announces is not counted with the sign-in.
    announced.clear();
    signInLinesWhenAnnounced.clear();
    EXPECT_FALSE(*Handler::IsConnecterThisSession);
    const int signInLines = log.Count("Signed in user: ");
    (*cloud.*signIn)();
    driver.Wait(1);
    EXPECT_THAT(announced, ElementsAre(true));
    // The sign-in is announced before it is logged.
    EXPECT_THAT(signInLinesWhenAnnounced, ElementsAre(signInLines));
    EXPECT_EQ(log.Count("Signed in user: "), signInLines + 1);
    EXPECT_EQ(cloud->userId, Account().id);
  }
  EXPECT_TRUE(*Handler::IsConnecterThisSession);

  for (int attempt = 0; attempt < 2; ++attempt) {
    // The last way in the loop was Play Games. The first pass adds Google to that account; the
    // second finds it already linked, which is logged and adds no second entry.
    cloud->AuthenticateWithGoogle();
    driver.Wait(1);
  }
  EXPECT_THAT(Service<AuthService>().CurrentUser()->providers,
              ElementsAre(AccountProvider::PlayGames, AccountProvider::Google));
  EXPECT_TRUE(log.Logged("The account is already linked with this provider."));
  EXPECT_FALSE(log.Logged("local-token"));
  // The session file is kept between runs, so the token must not end up there either.
  EXPECT_THAT(*Files::Read(driver.DataPath() / "account.json"), testing::Not(HasSubstr("token")));
}

TEST_F(Cloud, EachFailedStepOfASignInSaysWhatFailed) {
  driver.Step();
  cloud->InitializeGoogleSignIn();
  // Tries both services under the given faults and hands back the errors in the order they were
  // logged.
  const auto errorsWith = [&](std::vector<AccountFault> faults) {
    Account().failing = std::move(faults);
    cloud->AuthenticateWithGoogle();
    cloud->AuthenticateWithFacebook();
    driver.Wait(1);
    return log.TakeErrors();
  };
  EXPECT_THAT(
      errorsWith({AccountFault::Google, AccountFault::FacebookLogin}),
      ElementsAre(StartsWith("Google Sign-In encountered an error: "), "Facebook login failed or was cancelled"));
  // A cancelled Google sign-in is the player's choice and logs nothing, so the one error is
  // Facebook's, from the step that follows its login.
  EXPECT_THAT(errorsWith({AccountFault::GoogleCancelled, AccountFault::SignIn}),
              ElementsAre(StartsWith("Firebase Authentication failed with Facebook: ")));
  EXPECT_FALSE(cloud->IsConnected());

  Account().failing = {AccountFault::FacebookStart};
  // The wait leaves time for the start of the Facebook SDK, which reports its failure without
  // anyone signing in.
  driver.Wait(12);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to initialize Facebook SDK"));
}

}  // namespace
}  // namespace Tillory::Quornfield

// Gives the owners of saved state their signal to load, signs the player in, and keeps the account's cloud copies.
// Without an account every cloud operation ends at once.
#pragma once

#include <optional>
#include <string>

#include "core/abstract_singleton.h"
#include "engine/base/app_static.h"
#include "platform/account.h"

namespace Tillory {

struct CloudDownload {
  // Missing: the account is known to have no such file. Failed: it may well have one.
  enum class Status { Ok, Missing, Failed };

  Status status = Status::Failed;
  std::string bytes;

  bool Ok() const { return status == Status::Ok; }
  bool Failed() const { return status == Status::Failed; }
};

class FirebaseFileStorageHandler : public Quornfield::AbstractSingleton<FirebaseFileStorageHandler> {
 public:
  enum class FileType { SHOP, RACK, BOX, UserPrefs };

  // Half a second after the world starts, and again after a sign-in. Add in OnAwake, Remove in the handler.
  Event<> OnFirebaseConnectionStatusUpdated;
  Event<bool> OnUserSignInStatusChanged;
  // Around an upload of all files.
  Event<> OnDataUploadingStarted;
  Event<> OnDataUploadingCompleted;

  std::string userId;
  // Set by a sign-in, and holds back automatic uploads of all files until the player has chosen Save.
  static inline AppStatic<bool> IsConnecterThisSession{false};

  bool IsConnected() const { return currentUser.has_value(); }
  bool UserSignedIn() const { return _userSignedIn; }
  bool IsDataUploading() const { return isShopUploading && isRackUploading && isBoxUploading && isUserPrefUploading; }
  void ProceedToMainApp();

  // Uploads run on by themselves; the handle says when one has ended.
  RoutineHandle UploadUserFileAsync(FileType fileType);
  RoutineHandle UploadUserPrefsJsonStringAsync();
  std::string GeneratePlayerPrefsJsonString() const;
  void ForceUploadPrefData() { UploadUserPrefsJsonStringAsync(); }
  // `playerAsked`: the Save button, which replaces the account's game whatever it holds.
  void UploadDataClicked(bool playerAsked = false) { UploadDataToServer(playerAsked); }
  void UploadDataToServer(bool playerAsked = false);
  Routine PeriodicUpload(float interval);
  // For an owner that needed the cloud copy and could not read it: no upload of this run will overwrite it.
  void ProtectCloudCopy(FileType fileType);

  Task<CloudDownload> DownloadUserFileAsync(FileType fileType);
  // Replaces the local game with the cloud copy, once all of that has arrived intact.
  void DownLoadServerDataClicked();
  void DeleteAllFiles();
  // A Load that kept the local game, as a copy did not arrive or could not be read.
  Event<> OnCloudLoadRefused;

  // The account holds a game further on than this device's (a higher level, or more experience at the same level):
  // nothing is uploaded by itself then, so that only the player's Save replaces it, and Load brings it in.
  bool AccountHoldsMore() const { return accountHoldsMore; }
  Event<> OnAccountStandingChanged;
  // At this start, whether the account's files are taken as one set with its prefs.json, or the device keeps its own.
  bool TakesAccountSet();

  // Signing in.
  void InitializeFirebase();
  void InitializeGooglePlayGamesSignIn();
  void InitializeGooglePlayGamesSignInManually();
  void InitializeGoogleSignIn();
  void AuthenticateWithGoogle();
  void AuthenticateWithFacebook();
  void InitializeFacebookSDK();
  void LinkAccountWithCredential(const AccountCredential& credential);
  void SignOut();
  void ShowAuthenticationUI();

 private:
  void OnAwake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override { isGamePaused = paused; }

  Routine Upload(FileType fileType);
  Routine UploadPrefs();
  Routine UploadAll(bool playerAsked);
  // Waits until the shop can be sent, asks the account, and sends all four files of one frame.
  Routine UploadSet();
  Routine SendSet();
  // Nothing when the account's progress cannot be learnt now.
  Task<std::optional<bool>> AccountIsAhead();
  // Logs why not.
  Task<bool> MayReplaceAccountGame();
  Routine CheckAccountStanding();
  void SetAccountHoldsMore(bool holdsMore);
  Task<CloudDownload> Fetch(FileType fileType);
  void RefuseCloudLoad(std::string_view reason);
  bool& BusyFlag(FileType fileType);
  bool MayUpload(FileType fileType) const;
  // Throws when the user's id could lead to another account's files.
  std::string CloudPath(FileType fileType) const;
  Routine LoadFromCloud();

  void SplashScreenEnded();
  Routine StartSocialSdkLate();
  Routine StartFacebook();
  void AuthStateChanged();
  void SetUserSignedIn(bool signedIn);
  Routine SignInSilently();
  Routine SignInManually();
  Routine ContinueWithPlayGames();
  Routine FirebaseAuthWithGooglePlayGames(std::string code);
  Routine SignInWithGoogle();
  Routine FirebaseAuthWithGoogle(std::string idToken);
  Routine SignInWithFacebook();
  Routine FirebaseAuthWithFacebook(std::string accessToken);
  // The reason, when it fails.
  Task<std::optional<std::string>> SignInWith(AccountCredential credential);
  Routine Link(AccountCredential credential);

  std::optional<std::string> currentUser;  // The account's id.
  GoogleSignInConfig googleSignInConfig;
  bool _userSignedIn = false;
  bool isShopUploading = false;
  bool isRackUploading = false;
  bool isBoxUploading = false;
  bool isUserPrefUploading = false;
  bool setWaiting = false;
  float lastUploadTime = 0;
  bool isGamePaused = false;
  RoutineHandle cloudLoad;
  bool accountHoldsMore = false;
  std::optional<bool> takesAccountSet;
};

}  // namespace Tillory

namespace Tillory::Quornfield {

// As the owners of the saved files name them.
using FileType = FirebaseFileStorageHandler::FileType;

}  // namespace Tillory::Quornfield

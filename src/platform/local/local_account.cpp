/*
 * Plays the account services on the desktop, with answers that come after a short wait and fail
 * when the settings say so. The three ways of signing in hand out the same fixed token, which
 * LocalAuth accepts as proof and turns into a user with the id from the settings. That user is
 * kept in a session file and read back when first asked for. FolderStorage asks AuthService for
 * the current user at each transfer, so Put and Get work only after a sign-in or with a session
 * still valid.
 */
#include "platform/local/local_account.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "platform/account.h"
#include "platform/account_settings.h"
#include "platform/device.h"

namespace Tillory {

// Gives the user its JSON form for the session file. Only these two fields go there, never a
// token.
TILLORY_RECORD(AccountUser, id, providers)

namespace {

// Long enough for the game's waiting states to be real.
constexpr float kAnswerSeconds = 0.25f;
constexpr char kSessionFile[] = "account.json";
// There is nobody to prove anything to, so this is no secret.
constexpr char kToken[] = "local-token";

bool Fails(AccountFault step) { return std::ranges::count(Settings::Get<AccountSettings>().failing, step) > 0; }

// Waits first, then checks the connection and the fault, so both count as they stand when the
// answer is due. The exception comes out of the caller's co_await, and nothing after that line
// runs.
Task<> RoundTrip(AccountFault step) {
  co_await RealSeconds(kAnswerSeconds);
  if (!Service<Device>().InternetReachable()) throw AccountError("There is no connection");
  if (Fails(step)) throw AccountError("The service refused");
}

class LocalAuth : public AuthService {
 public:
  const std::optional<AccountUser>& CurrentUser() override {
    // The flag is set before the read, so a file that cannot be read is tried once and not at
    // every call.
    if (!std::exchange(sessionRead, true)) ReadSession();
    return user;
  }

  Task<> SignIn(AccountCredential credential) override {
    co_await RoundTrip(AccountFault::SignIn);
    if (credential.token != kToken) throw AccountError("The credential is not valid");
    // Starts a new list of providers, so signing in replaces whatever an earlier session had
    // linked.
    SetUser(AccountUser{Settings::Get<AccountSettings>().id, {credential.provider}});
  }

  Task<> Link(AccountCredential credential) override {
    co_await RoundTrip(AccountFault::Link);
    // A copy, so that the user changes only through SetUser. It is taken after the wait: a player
    // who signed out meanwhile can no longer link.
    std::optional<AccountUser> linked = CurrentUser();
    if (!linked || credential.token != kToken) throw AccountError("The credential is not valid");
    linked->providers.push_back(credential.provider);
    SetUser(std::move(linked));
  }

  void SignOut() override { SetUser(std::nullopt); }

 private:
  // A session counts only for the player whom the settings name now.
  void ReadSession() {
    try {
      if (const auto text = Files::Read(DataFolder::Path(kSessionFile))) user = FromJsonText<decltype(user)>(*text);
      // Only the copy in memory is dropped. The file stays until the next SetUser, so naming the
      // earlier player again before then brings the session back at the next launch.
      if (user && user->id != Settings::Get<AccountSettings>().id) user.reset();
    } catch (const std::runtime_error& error) {
      Log::Warning("Signed out, as the session cannot be read: {}", error.what());
    }
  }

  void SetUser(std::optional<AccountUser> next) {
    user = std::move(next);
    // Without this, a first CurrentUser() after a failed write would read the old file and undo
    // the change.
    sessionRead = true;
    try {
      Files::Write(DataFolder::Path(kSessionFile), ToJsonText(user));
    } catch (const FileError& error) {
      Log::Warning("The session will not outlast this run: {}", error.what());
    }
    // Comes last, so that listeners who ask for CurrentUser() see the new one. It is raised even
    // when the file could not be written.
    stateChanged.Raise();
  }

  std::optional<AccountUser> user;
  bool sessionRead = false;
};

class LocalPlayGames : public PlayGamesService {
 public:
  Task<SignInStatus> Authenticate(bool /*mayAskThePlayer*/) override {
    co_await RealSeconds(kAnswerSeconds);
    // A failure here is a status, not an exception, and the connection plays no part.
    co_return Fails(AccountFault::PlayGames) ? SignInStatus::Canceled : SignInStatus::Success;
  }
  Task<std::string> RequestServerCode() override { co_return kToken; }
};

class LocalGoogleSignIn : public GoogleSignInService {
 public:
  Task<std::optional<std::string>> SignIn(GoogleSignInConfig config) override {
    co_await RoundTrip(AccountFault::Google);
    // Google has two faults: the one above throws, while this one answers with no token, as when
    // the player backs out. If both are set, the throw comes first.
    if (Fails(AccountFault::GoogleCancelled)) co_return std::nullopt;
    if (!config.requestIdToken) throw AccountError("No id token was asked for");
    co_return kToken;
  }
};

class LocalFacebook : public FacebookService {
 public:
  bool IsInitialized() const override { return initialized; }
  Task<> Initialize() override {
    co_await RealSeconds(kAnswerSeconds);
    // A failed start does not throw. It shows only in IsInitialized(), which callers must check
    // after waiting.
    initialized = !Fails(AccountFault::FacebookStart);
  }
  void ActivateApp() override { Log::Info("App activation reported"); }
  Task<std::optional<std::string>> LogIn(std::vector<std::string> /*readPermissions*/) override {
    co_await RealSeconds(kAnswerSeconds);
    if (Fails(AccountFault::FacebookLogin)) co_return std::nullopt;
    co_return kToken;
  }

 private:
  bool initialized = false;
};

class FolderStorage : public CloudStorageService {
 public:
  Task<> Put(std::string path, std::string bytes) override {
    co_await RoundTrip(AccountFault::Upload);
    // The capture runs OwnFile before the work is handed to the pool, so the pool touches only the
    // file, and a refused path never gets there.
    co_await OnPool([file = OwnFile(path), bytes = std::move(bytes)] { Files::Write(file, bytes); });
  }

  Task<std::optional<std::string>> Get(std::string path) override {
    co_await RoundTrip(AccountFault::Download);
    co_return co_await OnPool([file = OwnFile(path)] { return Files::Read(file); });
  }

 private:
  static std::filesystem::path OwnFile(const std::string& path) {
    const std::optional<AccountUser>& user = Service<AuthService>().CurrentUser();
    // For the user "ann" the folder is "users/ann/". The path "users/ann/save.json" leaves
    // "save.json" and passes; "users/ann/../bob/save.json" leaves a rest with separators and is
    // refused. The id is checked too, since it becomes a folder name.
    const std::string folder = user ? "users/" + user->id + "/" : "";
    if (!user || !IsPlainPathStep(user->id) || !path.starts_with(folder) ||
        !IsPlainPathStep(path.substr(folder.size()))) {
      throw AccountError("Permission denied");
    }
    return DataFolder::Path(Settings::Get<AccountSettings>().bucket) / path;
  }
};

}  // namespace

// Building these reads no file and looks up no other service; that waits for the first calls.
void ProvideLocalAccount() {
  Provide<AuthService>(std::make_unique<LocalAuth>());
  Provide<PlayGamesService>(std::make_unique<LocalPlayGames>());
  Provide<GoogleSignInService>(std::make_unique<LocalGoogleSignIn>());
  Provide<FacebookService>(std::make_unique<LocalFacebook>());
  Provide<CloudStorageService>(std::make_unique<FolderStorage>());
}

}  // namespace Tillory

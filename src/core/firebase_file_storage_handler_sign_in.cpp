/*
 * Signs the player in through Play Games, Google or Facebook and keeps the handler's idea of the
 * current user in step with the account service. Each provider's routine obtains a code or token,
 * wraps it in a credential, then links it to the user already signed in or signs in with it.
 * AuthStateChanged is where these paths meet: it copies the service's user into currentUser and
 * userId, on which the cloud transfers depend. InitializeFirebase must run first, so that later
 * changes are heard. The Facebook SDK starts separately and late, once the game's data is loaded.
 */
#include "core/firebase_file_storage_handler.h"

#include <algorithm>

#include "core/qf_extensions.h"
#include "core/static_data_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "platform/account_settings.h"

namespace Tillory {

using namespace Quornfield;

using QuornfieldMonetization::QF_Extensions;
namespace {

// userId takes this value when a user signs out. A start with nobody signed in leaves userId
// untouched, so ask currentUser, not userId, whether there is an account.
constexpr char kSignedOutId[] = "xxxxxxxxxxxxxxxxxxxx";
constexpr float kSocialSdkDelaySeconds = 10;
constexpr float kSocialSdkSettleSeconds = 0.5f;

void Step(std::string_view step) { Log::Info("Authentication Step :: {}", step); }

AuthService& Auth() { return Service<AuthService>(); }

}  // namespace

void FirebaseFileStorageHandler::SplashScreenEnded() {
  Log::Info("Delayed SDK Initialization Facebook 1");
  StartRoutine(StartSocialSdkLate());
}

Routine FirebaseFileStorageHandler::StartSocialSdkLate() {
  // The delay counts from the end of loading, not from the start of the game.
  co_await Until(StaticDataManager::AllDataLoaded);
  co_await Seconds(kSocialSdkDelaySeconds);
  InitializeFacebookSDK();
  Log::Info("Delayed SDK Initialization Facebook 2");
  // InitializeFacebookSDK returns before its routine has finished, so this pause does not prove
  // that the SDK is up.
  co_await Seconds(kSocialSdkSettleSeconds);
  Log::Info("Delayed SDK Initialization Facebook 3");
}

void FirebaseFileStorageHandler::InitializeFacebookSDK() { StartAsync(StartFacebook()); }

Routine FirebaseFileStorageHandler::StartFacebook() {
  FacebookService& facebook = Service<FacebookService>();
  if (facebook.IsInitialized()) {
    Step("FB Activated");
  } else {
    Step("FB Not Activated");
    co_await facebook.Initialize();
    // Initialize gives no result here, so the service is asked again; ActivateApp is not reached
    // unless it reports itself ready.
    if (!facebook.IsInitialized()) co_return Log::Error("Failed to initialize Facebook SDK");
    Step("FB Initiated Activated");
  }
  facebook.ActivateApp();
}

void FirebaseFileStorageHandler::InitializeFirebase() {
  Step("InitializeFirebase");
  // Removed before it is added, so that a repeated call leaves one registration.
  Auth().stateChanged.Remove(this);
  Auth().stateChanged.Add(this, &FirebaseFileStorageHandler::AuthStateChanged);
  // Takes over a user that the service already holds, without waiting for a change to be
  // signalled.
  AuthStateChanged();
}

// The only writer of the user, so that each change is announced exactly once, whoever notices it first.
void FirebaseFileStorageHandler::AuthStateChanged() {
  Step("AuthStateChanged");
  const std::optional<AccountUser>& user = Auth().CurrentUser();
  const std::optional<std::string> id = user ? std::optional(user->id) : std::nullopt;
  // Makes repeated calls harmless: after a sign-in both the service's signal and SignInWith may
  // come here, and the second finds nothing new.
  if (id == currentUser) return;
  // With no new id and a difference found above, currentUser must hold a value, so it can be read
  // here.
  if (!id) {
    Step("AuthStateChanged Signed out user:" + *currentUser);
    Log::Info("Signed out user: {}", *currentUser);
  }
  currentUser = id;
  userId = id.value_or(kSignedOutId);
  // Raised after both ids are set, so that a listener that asks IsConnected or reads userId gets
  // the new state.
  SetUserSignedIn(id.has_value());
  if (id) {
    Step("AuthStateChanged Signed in user:" + *id);
    Log::Info("Signed in user: {}", *id);
    // So that the account screen can tell at once when the account holds a game further on than this one.
    StartAsync(CheckAccountStanding());
  } else {
    // Without an account there is no game that could be further on, so an earlier finding must not
    // linger.
    SetAccountHoldsMore(false);
  }
}

void FirebaseFileStorageHandler::SetUserSignedIn(bool signedIn) {
  _userSignedIn = signedIn;
  OnUserSignInStatusChanged.Raise(signedIn);
}

// An empty result means success, so callers treat a value as the failure text. Only exceptions
// derived from std::runtime_error become text; others pass through to the caller.
Task<std::optional<std::string>> FirebaseFileStorageHandler::SignInWith(AccountCredential credential) {
  try {
    co_await Auth().SignIn(std::move(credential));
  } catch (const std::runtime_error& error) {
    co_return error.what();
  }
  // Called directly so that currentUser is up to date when the caller resumes, whenever the
  // service's own signal comes.
  AuthStateChanged();
  co_return std::nullopt;
}

// Leaves currentUser and userId alone; they change when AuthStateChanged next runs.
void FirebaseFileStorageHandler::SignOut() {
  Auth().SignOut();
  Log::Info("User signed out.");
}

void FirebaseFileStorageHandler::ShowAuthenticationUI() { Log::Info("Displaying sign-in UI..."); }

void FirebaseFileStorageHandler::InitializeGooglePlayGamesSignIn() { StartAsync(SignInSilently()); }

Routine FirebaseFileStorageHandler::SignInSilently() {
  Step("InitializeGooglePlayGamesSignIn");
  if (co_await Service<PlayGamesService>().Authenticate(false) != SignInStatus::Success) {
    // With no user to wait for, the game goes on without an account: the owners of saved state get
    // their signal again.
    if (!Auth().CurrentUser()) ProceedToMainApp();
    co_return Step("ProcessAuthentication GooglePlayGames Fail False");
  }
  Step("ProcessAuthentication GooglePlayGames Done");
  co_await ContinueWithPlayGames();
}

void FirebaseFileStorageHandler::InitializeGooglePlayGamesSignInManually() {
  if (!Auth().CurrentUser()) StartAsync(SignInManually());
}

Routine FirebaseFileStorageHandler::SignInManually() {
  Step("InitializeGooglePlayGamesSignIn Manually");
  const SignInStatus status = co_await Service<PlayGamesService>().Authenticate(true);
  if (status == SignInStatus::Success) {
    Step("ProcessAuthentication GooglePlayGames Mannually Done");
    co_await ContinueWithPlayGames();
  } else {
    // Unlike the silent attempt, a failed manual one raises no new signal to load; the game
    // carries on as it was.
    Step(fmt::format("Status not successful {}", EnumName(status)));
  }
}

Routine FirebaseFileStorageHandler::ContinueWithPlayGames() {
  // A user who is already signed in needs no server code. The linking branch of the next step is
  // therefore for a user who appeared while the code was being fetched.
  if (Auth().CurrentUser()) co_return;
  if (!QF_Extensions::InternetAvailable()) co_return ProceedToMainApp();
  std::string code = co_await Service<PlayGamesService>().RequestServerCode();
  Step("Play Games server code received");
  co_await FirebaseAuthWithGooglePlayGames(std::move(code));
}

Routine FirebaseFileStorageHandler::FirebaseAuthWithGooglePlayGames(std::string code) {
  const AccountCredential credential{AccountProvider::PlayGames, std::move(code)};
  if (currentUser) {
    LinkAccountWithCredential(credential);
    co_return Step("FirebaseAuthWithGooglePlayGames Link Done");
  }
  Step("FirebaseAuthWithGooglePlayGames New");
  if (const auto failure = co_await SignInWith(credential)) {
    Step("FirebaseAuthWithGooglePlayGames Failed");
    Log::Error("Firebase Authentication failed with GooglePlayGames: {}", *failure);
  } else {
    Step("FirebaseAuthWithGooglePlayGames Done");
  }
  // From here UploadDataToServer returns at once, periodic uploads included. Set before
  // ProceedToMainApp, whose signal makes the owners load again.
  IsConnecterThisSession = true;
  ProceedToMainApp();
}

void FirebaseFileStorageHandler::InitializeGoogleSignIn() {
  Step("InitializeGoogleSignIn");
  // Must be filled before AuthenticateWithGoogle, which passes it on as it stands. The id token is
  // requested because it becomes the Firebase credential.
  googleSignInConfig = {
      .webClientId = Settings::Get<AccountSettings>().googleWebClientId, .requestEmail = true, .requestIdToken = true};
}

void FirebaseFileStorageHandler::AuthenticateWithGoogle() { StartAsync(SignInWithGoogle()); }

// Three outcomes: an exception is an error, an empty token is a cancelled dialog, and a token goes
// on to Firebase. The first two leave the current user as it was.
Routine FirebaseFileStorageHandler::SignInWithGoogle() {
  Step("AuthenticateWithGoogle");
  std::optional<std::string> idToken;
  try {
    idToken = co_await Service<GoogleSignInService>().SignIn(googleSignInConfig);
  } catch (const std::runtime_error& error) {
    Log::Error("Google Sign-In encountered an error: {}", error.what());
    co_return Step("AuthenticateWithGoogle Faild");
  }
  if (!idToken) {
    Log::Info("Google Sign-In was canceled.");
    co_return Step("AuthenticateWithGoogle Cancel");
  }
  Log::Info("Google Sign-In successful!");
  Step("AuthenticateWithGoogle Done");
  co_await FirebaseAuthWithGoogle(std::move(*idToken));
}

Routine FirebaseFileStorageHandler::FirebaseAuthWithGoogle(std::string idToken) {
  const AccountCredential credential{AccountProvider::Google, std::move(idToken)};
  // Linking adds a provider to the same Firebase user, so the id, and with it the cloud folder
  // built from it, stays the same. A plain sign-in could switch to another user.
  if (currentUser) {
    LinkAccountWithCredential(credential);
    Step("Link Google");
  } else if (const auto failure = co_await SignInWith(credential)) {
    Step(" Google with firebase Auth Faild");
    Log::Error("Firebase Authentication failed with Google: {}", *failure);
  } else {
    Log::Info("Firebase Authentication successful with Google");
    Step(" Google with firebase Auth Done");
  }
}

void FirebaseFileStorageHandler::AuthenticateWithFacebook() { StartAsync(SignInWithFacebook()); }

Routine FirebaseFileStorageHandler::SignInWithFacebook() {
  Step("AuthenticateWithFacebook");
  std::optional<std::string> accessToken = co_await Service<FacebookService>().LogIn({"public_profile", "email"});
  // Failure and cancellation look the same here, as both give no token.
  if (!accessToken) {
    Step("AuthenticateWithFacebook LogedIn Fail");
    co_return Log::Error("Facebook login failed or was cancelled");
  }
  Step("AuthenticateWithFacebook LogedIn");
  co_await FirebaseAuthWithFacebook(std::move(*accessToken));
}

Routine FirebaseFileStorageHandler::FirebaseAuthWithFacebook(std::string accessToken) {
  const AccountCredential credential{AccountProvider::Facebook, std::move(accessToken)};
  // The same choice as for Google: link when a user is present, otherwise sign in.
  if (currentUser) {
    LinkAccountWithCredential(credential);
    Step("Link Facebook");
  } else if (const auto failure = co_await SignInWith(credential)) {
    Log::Error("Firebase Authentication failed with Facebook: {}", *failure);
    Step("Firebase Auth with Facebook Faild");
  } else {
    Log::Info("Firebase Authentication successful with Facebook");
    Step("Firebase Auth with Facebook");
  }
}

void FirebaseFileStorageHandler::LinkAccountWithCredential(const AccountCredential& credential) {
  StartAsync(Link(credential));
}

// Takes the credential by value, because the routine can outlive the caller whose local variable
// it came from.
Routine FirebaseFileStorageHandler::Link(AccountCredential credential) {
  const std::optional<AccountUser> user = Auth().CurrentUser();
  if (!user) {
    Step(" Link Faild No Signin user");
    co_return Log::Error("No user is signed in to link accounts.");
  }
  // Firebase allows one link per provider, so a second request would only fail.
  if (std::ranges::count(user->providers, credential.provider) > 0) {
    Log::Warning("The account is already linked with this provider.");
    Step(" Already Linked");
    co_return ProceedToMainApp();
  }
  try {
    co_await Auth().Link(std::move(credential));
    Log::Info("Successfully linked account to Firebase user.");
    // A successful link leaves currentUser unchanged, so no status event is raised from here.
    Step(" Link Done");
  } catch (const std::runtime_error& error) {
    Step(" Link Faild");
    // A refusal, for instance because the credential belongs to another Firebase user, is only
    // logged; the player stays signed in as before.
    Log::Error("Failed to link account: {}", error.what());
  }
}

}  // namespace Tillory

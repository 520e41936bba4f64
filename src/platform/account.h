// The player's account, the three ways of proving who the player is, and the account's cloud storage.
// A task that fails throws a std::runtime_error.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/enums.h"
#include "engine/base/event.h"
#include "platform/service.h"

namespace Tillory {

class AccountError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

TILLORY_ENUM(AccountProvider, PlayGames, Google, Facebook)

struct AccountCredential {
  AccountProvider provider{};
  std::string token;  // A secret: never logged, never saved.
};

struct AccountUser {
  std::string id;
  std::vector<AccountProvider> providers;
};

// Remembers who is signed in from one launch to the next.
class AuthService {
 public:
  virtual ~AuthService() = default;

  Event<> stateChanged;

  virtual const std::optional<AccountUser>& CurrentUser() = 0;
  virtual Task<> SignIn(AccountCredential credential) = 0;
  virtual Task<> Link(AccountCredential credential) = 0;
  virtual void SignOut() = 0;
};

TILLORY_ENUM(SignInStatus, Success, InternalError, Canceled)

class PlayGamesService {
 public:
  virtual ~PlayGamesService() = default;

  virtual Task<SignInStatus> Authenticate(bool mayAskThePlayer) = 0;
  virtual Task<std::string> RequestServerCode() = 0;
};

struct GoogleSignInConfig {
  std::string webClientId;
  bool requestEmail = false;
  bool requestIdToken = false;
};

class GoogleSignInService {
 public:
  virtual ~GoogleSignInService() = default;

  // The id token; none when the player cancels.
  virtual Task<std::optional<std::string>> SignIn(GoogleSignInConfig config) = 0;
};

class FacebookService {
 public:
  virtual ~FacebookService() = default;

  virtual bool IsInitialized() const = 0;
  virtual Task<> Initialize() = 0;
  virtual void ActivateApp() = 0;
  // The access token; none when the login fails or is cancelled.
  virtual Task<std::optional<std::string>> LogIn(std::vector<std::string> readPermissions) = 0;
};

// Paths are "users/ID/NAME". An account reaches only those with its own id.
class CloudStorageService {
 public:
  virtual ~CloudStorageService() = default;

  virtual Task<> Put(std::string path, std::string bytes) = 0;
  // None when there is no such file.
  virtual Task<std::optional<std::string>> Get(std::string path) = 0;
};

// Whether `name` can be one step of a storage path without leading anywhere else.
inline bool IsPlainPathStep(std::string_view name) {
  constexpr std::string_view kSeparators("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string_view::npos;
}

}  // namespace Tillory

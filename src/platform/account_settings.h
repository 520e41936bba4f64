// Where the account and its cloud copies live.
#pragma once

#include <string>
#include <vector>

#include "platform/settings.h"

namespace Tillory {

// The steps that the local services can be told to fail.
TILLORY_ENUM(AccountFault, PlayGames, Google, GoogleCancelled, FacebookStart, FacebookLogin, SignIn, Link, Upload,
             Download)

struct AccountSettings {
  static constexpr char kSection[] = "account";

  std::string googleWebClientId;
  // Tries Play Games at launch, without asking.
  bool silentSignIn = false;

  // For the local services: who signs in, and the folder that stands for the storage bucket. A relative folder lies
  // in the data folder; two installations share their cloud by naming the same absolute one.
  std::string id;
  std::string bucket;
  std::vector<AccountFault> failing;
};
TILLORY_RECORD(AccountSettings, googleWebClientId, silentSignIn, id, bucket, failing)

}  // namespace Tillory

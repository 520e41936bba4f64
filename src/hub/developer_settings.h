// The "developer" section of the settings.
#pragma once

#include <string>

#include "engine/io/describe.h"

namespace Tillory::Quornfield {

struct DeveloperSettings {
  static constexpr char kSection[] = "developer";

  // Opens the developer panel of a Test build; while it is empty nothing does. A secret: never log or show it.
  std::string password;
};
TILLORY_RECORD(DeveloperSettings, password)

}  // namespace Tillory::Quornfield

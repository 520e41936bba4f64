// The pages that the player can open from the game.
#pragma once

#include <string>

#include "platform/settings.h"

namespace Tillory {

struct LinkSettings {
  static constexpr char kSection[] = "links";

  std::string facebook;
  std::string instagram;
  std::string discord;
  std::string storePage;
  std::string supportForm;
};
TILLORY_RECORD(LinkSettings, facebook, instagram, discord, storePage, supportForm)

}  // namespace Tillory

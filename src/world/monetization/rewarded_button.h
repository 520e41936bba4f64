// Buttons that play a rewarded ad.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "world/ui/node.h"

namespace Tillory::Quornfield {

// Gives a kit button the ad icon, which spins while no ad is ready.
void AddAdBadge(Button* button);
Node<Button> RewardedButton(Object* parent, std::string name, std::string_view term = "WatchAd", Key key = Key::None);

}  // namespace Tillory::Quornfield

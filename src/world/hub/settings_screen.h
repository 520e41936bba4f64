// The settings panel. It needs the hub and the account screen.
#pragma once

namespace Tillory::Quornfield {

void BuildSettingsScreen();

}  // namespace Tillory::Quornfield

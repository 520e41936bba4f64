// The account screen. SignInPanel::Instance()->OpenPanel() shows it, above the settings.
#pragma once

namespace Tillory::Quornfield {

// Needs the player, whose controls rest while it is open.
void BuildSignInScreen();

}  // namespace Tillory::Quornfield

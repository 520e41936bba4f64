// The desktop's account: the player named in the settings, with a folder for a cloud. Nothing leaves the machine.
#pragma once

namespace Tillory {

void ProvideLocalAccount();

}  // namespace Tillory

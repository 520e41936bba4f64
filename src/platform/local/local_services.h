// The desktop's stand-ins for the device and the outside services. Nothing leaves the machine but the country lookup.
#pragma once

namespace Tillory {

// Call once the settings and the data folder are known.
void ProvideLocalServices();

}  // namespace Tillory

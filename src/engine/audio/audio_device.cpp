#include "engine/audio/audio_device.h"

namespace Tillory {

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

}  // namespace Tillory

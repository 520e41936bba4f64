/*
 * Reports the desktop as a device: the settings come first where they give a value, then SDL, the
 * heap or a default. Requests to the device end in the log, and reach SDL only when there is a
 * real screen.
 */
#include "platform/local/local_device.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <memory>

#include "engine/base/log.h"
#include "version.h"

namespace Tillory {
namespace {

const DeviceSettings& Pretence() { return Settings::Get<DeviceSettings>(); }

// False in tests and playtests, which must not open a browser.
bool HasScreen() {
  // The driver is null until SDL's video has started, which counts as no screen.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

int LocalDevice::SystemMemoryMegabytes() const { return Pretence().memoryMegabytes.value_or(SDL_GetSystemRAM()); }

MemoryUse LocalDevice::MemoryInUse() const {
  constexpr float kMegabyte = 1 << 20;
  const struct mallinfo2 heap = mallinfo2();
  // Mapped blocks are not part of arena, so hblkhd goes into both sums: 30 MB used of a 40 MB
  // arena, with 10 MB mapped, gives 40 and 50.
  return {static_cast<float>(heap.uordblks + heap.hblkhd) / kMegabyte,
          static_cast<float>(heap.arena + heap.hblkhd) / kMegabyte};
}

bool LocalDevice::IsTablet() const { return Pretence().tablet; }

bool LocalDevice::InternetReachable() const { return !Pretence().offline; }

std::string LocalDevice::LanguageCode() const {
  if (Pretence().language) return *Pretence().language;
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  // Only the first preferred locale counts. No list, an empty list or a three-letter code such as
  // "fil" gives "en".
  return locales && locales->language && SDL_strlen(locales->language) == 2 ? locales->language : "en";
}

std::string LocalDevice::AppVersion() const { return kVersion; }

void LocalDevice::SetKeepScreenAwake(bool awake) {
  keepsScreenAwake = awake;
  if (HasScreen()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void LocalDevice::Vibrate(int milliseconds) { Log::Info("Vibration: {} ms", milliseconds); }

void LocalDevice::OpenLink(std::string_view url) {
  // Refuses spaces, line breaks and bytes outside ASCII, so that none of them reaches the log or
  // the browser.
  const bool printable = std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; });
  if (!url.starts_with("https://") || !printable) return Log::Warning("Refused to open a link that is not https");
  Log::Info("Opening {}", url);
  if (HasScreen() && SDL_OpenURL(std::string(url).c_str()) != 0)
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void LocalDevice::ShowToast(std::string_view message) { Log::Info("Toast: {}", message); }

}  // namespace Tillory

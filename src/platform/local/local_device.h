// A desktop as the game's device. What it has no hardware for becomes a line in the log.
#pragma once

#include <optional>
#include <string>

#include "platform/device.h"
#include "platform/settings.h"

namespace Tillory {

// What the desktop pretends to be. An empty value means the real one.
struct DeviceSettings {
  static constexpr char kSection[] = "device";

  bool offline = false;
  bool tablet = false;
  std::optional<int> memoryMegabytes;
  std::optional<std::string> language;
};
TILLORY_RECORD(DeviceSettings, offline, tablet, memoryMegabytes, language)

class LocalDevice : public Device {
 public:
  int SystemMemoryMegabytes() const override;
  MemoryUse MemoryInUse() const override;
  bool IsTablet() const override;
  bool InternetReachable() const override;
  std::string LanguageCode() const override;
  std::string AppVersion() const override;
  std::string InstallerName() const override { return {}; }

  bool KeepsScreenAwake() const override { return keepsScreenAwake; }
  void SetKeepScreenAwake(bool awake) override;
  void Vibrate(int milliseconds) override;
  void OpenLink(std::string_view url) override;
  void ShowToast(std::string_view message) override;

 private:
  bool keepsScreenAwake = false;
};

}  // namespace Tillory

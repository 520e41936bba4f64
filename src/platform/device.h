// The phone, tablet or desktop that the game runs on. Reach it with Service<Device>().
#pragma once

#include <string>
#include <string_view>

#include "platform/service.h"

namespace Tillory {

// In megabytes: what the game has allocated, and what it has taken from the system for that.
struct MemoryUse {
  float allocated = 0;
  float reserved = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual int SystemMemoryMegabytes() const = 0;
  virtual MemoryUse MemoryInUse() const = 0;
  virtual bool IsTablet() const = 0;
  virtual bool InternetReachable() const = 0;
  // Two lower-case letters, such as "en".
  virtual std::string LanguageCode() const = 0;
  virtual std::string AppVersion() const = 0;
  // The store that installed the game; empty when there was none.
  virtual std::string InstallerName() const = 0;

  virtual bool KeepsScreenAwake() const = 0;
  virtual void SetKeepScreenAwake(bool awake) = 0;
  virtual void Vibrate(int milliseconds) = 0;
  // Only https links are opened.
  virtual void OpenLink(std::string_view url) = 0;
  virtual void ShowToast(std::string_view message) = 0;
};

}  // namespace Tillory

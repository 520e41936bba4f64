// Values that can be changed after the game has shipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/enums.h"

namespace Tillory {

TILLORY_ENUM(FetchStatus, Success, Failure, Pending)

class RemoteConfigService {
 public:
  struct Fetched {
    FetchStatus status = FetchStatus::Pending;
    std::string time;
  };

  virtual ~RemoteConfigService() = default;

  // Always asks the server. The getters see the result only once it has been activated.
  virtual void Fetch(std::function<void(Fetched)> answer) = 0;
  virtual void Activate() = 0;

  virtual std::vector<std::string> Keys() const = 0;
  virtual long long GetInteger(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
  virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace Tillory

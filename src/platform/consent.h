// The privacy form that players in some countries must see before ads start.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ad_layout.h"

namespace Tillory {

TILLORY_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained)

struct ConsentRequest {
  bool underAge = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

class ConsentService {
 public:
  // Empty when the step went well.
  using Error = std::optional<std::string>;
  using Done = std::function<void(Error)>;

  virtual ~ConsentService() = default;

  virtual void Update(const ConsentRequest& request, Done done) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool FormAvailable() const = 0;
  virtual void LoadForm(Done done) = 0;
  virtual void ShowForm(Done dismissed) = 0;
};

}  // namespace Tillory

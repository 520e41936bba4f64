#include "engine/base/app_static.h"

#include <vector>

namespace Tillory::Detail {

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void OnEngineShutdown(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

// Newest first. A value's destructor may bring another static to life, which then gets its turn too.
void ResetAppStatics() {
  while (!Resets().empty()) {
    const std::function<void()> reset = std::move(Resets().back());
    Resets().pop_back();
    reset();
  }
}

}  // namespace Tillory::Detail

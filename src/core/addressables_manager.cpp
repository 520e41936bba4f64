/*
 * Looks a template up by its label after framesPerLoad frames have passed, and logs whether it was
 * found.
 */
#include "core/addressables_manager.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"

namespace Tillory::Quornfield {

Task<const Template*> AddressablesManager::FetchAsync(std::string refer) const {
  // The count is copied first, so changing framesPerLoad does not affect a load under way.
  for (int frame = 0, frames = framesPerLoad; frame < frames; ++frame) co_await NextFrame();
  const Template* recipe = Templates::Find(refer);
  if (recipe) {
    Log::Info("Loaded Succeeded");
  } else {
    Log::Error("Failed to Load");
  }
  co_return recipe;
}

}  // namespace Tillory::Quornfield

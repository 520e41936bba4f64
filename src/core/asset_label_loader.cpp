/*
 * Wraps an immediate template lookup in a Task, so that callers can await it, and logs whether it
 * succeeded.
 */
#include "core/asset_label_loader.h"

#include "engine/base/log.h"

namespace Tillory::Quornfield {

Task<const Template*> AssetLabelLoader::FetchAsync(std::string refer) const {
  const Template* recipe = Templates::Find(refer);
  if (recipe) {
    Log::Info("Loaded Succeeded");
  } else {
    Log::Error("Failed to Load");
  }
  co_return recipe;
}

}  // namespace Tillory::Quornfield

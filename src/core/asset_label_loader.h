// Fetches the templates that are not part of the standing world, by the label under which the world filed them.
#pragma once

#include <string>

#include "core/abstract_singleton.h"
#include "engine/scene/template.h"

namespace Tillory::Quornfield {

class AssetLabelLoader : public AbstractSingleton<AssetLabelLoader> {
 public:
  // Null, with an error logged, for an unknown label. Recipes are in memory, so no frame passes.
  Task<const Template*> FetchAsync(std::string refer) const;
};

}  // namespace Tillory::Quornfield

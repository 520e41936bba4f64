// Fetches the templates that are not part of the standing world, by the label under which the world filed them.
#pragma once

#include <string>

#include "core/abstract_singleton.h"
#include "engine/scene/template.h"

namespace Tillory::Quornfield {

class AddressablesManager : public AbstractSingleton<AddressablesManager> {
 public:
  // Null, with an error logged, for an unknown label.
  Task<const Template*> FetchAsync(std::string refer) const;

  // Recipes are in memory, so on a desktop no frame passes. A phone reads them from its storage, and tests play
  // that by letting a load take this many frames.
  int framesPerLoad = 0;
};

}  // namespace Tillory::Quornfield

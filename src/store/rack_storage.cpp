/*
 * Passes a show or hide request on to each storage shelf.
 */
#include "store/rack_storage.h"

#include "store/shelf_storage.h"

namespace Tillory::Quornfield {

void RackStorage::ToggleItems(bool show) {
  for (const auto& shelf : shelves) shelf->ChangeItemStatus(show);
}

}  // namespace Tillory::Quornfield

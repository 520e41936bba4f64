// The store screen's page of free energy and free cash.
#pragma once

#include "engine/fwd.h"

namespace Tillory::Quornfield {

class ShopPanelManager;

void BuildOffersPage(Object* page, ShopPanelManager* store);

}  // namespace Tillory::Quornfield

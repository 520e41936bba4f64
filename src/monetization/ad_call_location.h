// The place in the game that asked for an ad. Analytics receive it as "location".
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

TILLORY_ENUM(AdCallLocation, None, Auto, Banner, LoadingScreen, AppUnpause, CustomerProcessed, InstantDelivery,
             FreeCash, FreeEnergy, DoubleIncome, ResourceOfferCash, ResourceOfferEnergy)

}  // namespace Tillory::Quornfield

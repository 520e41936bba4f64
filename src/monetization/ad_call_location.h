// The place in the game that asked for an ad. Analytics receive it as "location".
#pragma once

#include "engine/base/enums.h"
#include "monetization/namespaces.h"

namespace Tillory::QuornfieldMonetization::EventsTracking {

TILLORY_ENUM(AdCallLocation, None, Auto, Banner, LoadingScreen, AppUnpause, CustomerProcessed, InstantDelivery,
             FreeCash, FreeEnergy, DoubleIncome, ResourceOfferCash, ResourceOfferEnergy)

}  // namespace Tillory::QuornfieldMonetization::EventsTracking

namespace Tillory::Quornfield {

using QuornfieldMonetization::EventsTracking::AdCallLocation;

}  // namespace Tillory::Quornfield

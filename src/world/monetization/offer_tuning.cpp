/*
 * Names the fields of the tuning structs for the record macros and loads the whole set from
 * offers.json; a field added to a struct has to be named here too.
 */
#include "world/monetization/offer_tuning.h"

#include "engine/io/record.h"

namespace Tillory::Quornfield {

TILLORY_RECORD(OfferTuning::Discord, schedule, rewardEnergyCount, validApplicationPauseDuration)
TILLORY_RECORD(OfferTuning::DoubleProfit, waitTimer, stayTimer, useTimer)
TILLORY_RECORD(OfferTuning, showOffersAtStart, discord, rateUs, doubleProfit, outOfCashAmount, outOfEnergyAmount)

OfferTuning OfferTuning::Load() { return LoadContent<OfferTuning>("offers.json"); }

}  // namespace Tillory::Quornfield

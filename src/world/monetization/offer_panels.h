// The pop-ups that offer something.
#pragma once

#include "engine/fwd.h"
#include "world/monetization/offer_tuning.h"

namespace Tillory::Quornfield {

class OutOffResourceHandler;

// Needs the InteractionSystem to be there already, as the panel adds its modal to that system's
// list.
OfferPanel* BuildDiscordPanel(Object* screen, const OfferTuning::Discord& tuning);
OfferPanel* BuildRateUsPanel(Object* screen, const OfferSchedule& schedule);
// freeAmount is both stored and printed on the panel.
OutOffResourceHandler* BuildOutOfCashPanel(Object* screen, int freeAmount);
OutOffResourceHandler* BuildOutOfEnergyPanel(Object* screen, int freeAmount);

}  // namespace Tillory::Quornfield

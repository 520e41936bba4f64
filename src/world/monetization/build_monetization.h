// Ads, analytics and offers, with their screens.
#pragma once

namespace Tillory::Quornfield {

// The managers and the splash. Before whatever reports an event or waits for the splash.
void BuildMonetization();
// The panels that offer something. After the player and the store, which they are wired to.
void BuildOffers();

}  // namespace Tillory::Quornfield

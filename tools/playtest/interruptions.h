// Ads and offers, which can come between a bot and what it is about to do.
#pragma once

namespace Tillory::Playtest {

class Driver;

// Waits out a full-screen ad or an ad break, and closes any offer. False when nothing was in the way.
bool ClearAdsAndOffers(Driver& driver);
// Waits for a full-screen ad to come, and then for it to go.
void WatchAd(Driver& driver);
// Fails when the banner lies over a button that the player cannot scroll out from under it.
void ExpectBannerCoversNothing();

}  // namespace Tillory::Playtest

/*
 * Opens an offer for a new day once the player's level is at least 3. The panels are initialized
 * on awake, before a day can open one. The chosen panel is remembered in lastOfferedPanel, through
 * which later calls close it or avail the offer.
 */
#include "hub/offers_manager.h"

#include "core/prefs.h"
#include "hub/offer_panel.h"

namespace Tillory::Quornfield {
namespace {

constexpr int kFirstLevelWithOffers = 3;
constexpr float kSecondsAfterSplash = 1;

}  // namespace

void OffersManager::OnAwake() {
  for (OfferPanel* offer : _priorityViseOffers) offer->Initialize();
}

bool OffersManager::CanOffer() { return Prefs::UserLevel() >= kFirstLevelWithOffers; }

void OffersManager::OnNewDayStarted() {
  if (!CanOffer()) return;
  for (OfferPanel* offer : _priorityViseOffers) {
    if (!offer->schedule.VisibilityEligibilityOnDay(Prefs::DayCount()) || offer->IsOfferBlocked()) continue;
    // A due but blocked offer is passed over, so a later one in the list can still take the day.
    lastOfferedPanel = offer;
    return offer->TogglePanel(true);
  }
}

void OffersManager::SplashScreenEnded() {
  if (showOffersAtStart) Invoke("OnNewDayStarted", kSecondsAfterSplash, [this] { OnNewDayStarted(); });
}

void OffersManager::TestDayStart(int dayCount) {
  Prefs::SetDayCount(dayCount);
  OnNewDayStarted();
}

void OffersManager::CloseLastOfferedPanel() {
  // Emptied before the click, so a second call finds nothing to close.
  if (OfferPanel* offer = std::exchange(lastOfferedPanel, nullptr).Get()) offer->CloseButtonClicked();
}

void OffersManager::AvailLastShownOffer() {
  if (lastOfferedPanel) lastOfferedPanel->OfferAvailed();
}

}  // namespace Tillory::Quornfield

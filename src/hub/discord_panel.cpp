/*
 * Gives energy once to a player who follows the chat link and stays away long enough. A click sets
 * a flag and opens the link, losing the game's pause or focus notes the time, and coming back uses
 * up the flag and compares the time away with the limit. A stay that is too short gives nothing,
 * and the button has to be clicked again.
 */
#include "hub/discord_panel.h"

#include "core/prefs.h"
#include "core/social_media_type.h"
#include "engine/base/time.h"
#include "engine/ui/text.h"
#include "hub/offers_manager.h"
#include "hub/ui_manager.h"
#include "monetization/events_tracker.h"
#include "platform/device.h"

namespace Tillory::Quornfield {

// Also keeps the reward from being given twice, as CheckSocialMediaStatus() asks it before paying.
bool DiscordPanel::IsOfferBlocked() const { return Prefs::IsFollowingOnSocialMedia(SocialMediaType::Discord); }

void DiscordPanel::Initialize() {
  OfferPanel::Initialize();
  rewardEnergyText->SetText(std::to_string(rewardEnergyCount));
}

void DiscordPanel::OnActivation() {
  // A click from an earlier showing must not count for this one.
  _socialMediaButtonClicked = false;
  Track(InteractionStatusType::Shown);
}

void DiscordPanel::JoinDiscordButtonClicked() {
  PlayTap();
  Track(InteractionStatusType::Clicked);
  _socialMediaButtonClicked = true;
  Service<Device>().OpenLink(Prefs::SocialMediaLink(SocialMediaType::Discord));
  EventsTracker::Instance()->SocialMediaClicked(SocialMediaType::Discord);
}

// Pause and focus may both report one return; the first takes the flag, so the check runs once for
// each click.
void DiscordPanel::OnApplicationPause(bool paused) {
  if (paused) {
    _applicationPausedTime = Time::RealNow();
  } else if (std::exchange(_socialMediaButtonClicked, false)) {
    CheckSocialMediaStatus();
  }
}

void DiscordPanel::CheckSocialMediaStatus() {
  // The time away must be longer than the limit: with a limit of 5 seconds, exactly 5 is not
  // enough.
  if (Time::RealNow() - _applicationPausedTime <= validApplicationPauseDuration || IsOfferBlocked()) return;
  Prefs::FollowOnSocialMedia(SocialMediaType::Discord, true);
  UIManager::Instance()->AddEnergy(rewardEnergyCount, EnergySourceType::SocialMedia);
  OffersManager::Instance()->AvailLastShownOffer();
  OffersManager::Instance()->CloseLastOfferedPanel();
  EventsTracker::Instance()->TrackEvent("socialMediaFollowed", {{"platform", "discord"}}, SDKType::Both);
}

void DiscordPanel::Track(InteractionStatusType status) const {
  EventsTracker::Instance()->TrackOfferInteractionStatus(status, offerTypeForEvents);
}

}  // namespace Tillory::Quornfield

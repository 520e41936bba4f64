// Offers energy for joining the game's chat group. Staying away from the game for a while counts as having joined.
#pragma once

#include "hub/offer_panel.h"

namespace Tillory::Quornfield {

class DiscordPanel : public OfferPanel {
 public:
  int rewardEnergyCount = 0;
  float validApplicationPauseDuration = 0;
  Ref<Text> rewardEnergyText;

  void JoinDiscordButtonClicked();

  bool IsOfferBlocked() const override;
  void Initialize() override;
  void OfferAvailed() override { Track(InteractionStatusType::Completed); }

 private:
  void OnActivation() override;
  void OnApplicationPause(bool paused) override;
  // On a desktop the browser takes the focus without pausing the game.
  void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }

  void CheckSocialMediaStatus();
  void Track(InteractionStatusType status) const;

  bool _socialMediaButtonClicked = false;
  float _applicationPausedTime = 0;
};

}  // namespace Tillory::Quornfield

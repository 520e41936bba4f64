// The notice of the energy that an ad is about to pay a returning player.
#include "hub/ui_manager.h"
#include "world/hub/hub_screens.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

void BuildResumeOffer(UIManager* hub, Object* screen) {
  auto panel = Kit::Backdrop(screen, "ResumeOffer").Hidden();
  hub->interRewardedPanel = panel;

  // Drawn large: its animation grows it to about two thirds of this.
  auto card = Kit::Card(panel, "ResumeOfferCard").Width(720).AsColumn(16, 44).Hidden();
  Kit::Label(card, "ResumeOfferTitle", Theme::kDisplay.Sized(54));
  auto reward = Kit::Row(card);
  Kit::Icon(reward, Theme::kEnergyIcon, 150);
  hub->interRewardedAmountText = Kit::PlainLabel(reward, "", Theme::kDisplay.Sized(104));
  Kit::Label(card, "ResumeOfferText", Theme::kBody.Sized(34).Colored(Theme::kSoftInk));
}

}  // namespace Tillory::Quornfield

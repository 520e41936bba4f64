/*
 * Shows how far the balance of cash or energy falls short of a price, and pays out for rewarded
 * ads. ShowPanel stores the price, and the shortfall is worked out anew from the saved balance at
 * each refresh, so income from elsewhere counts too. Opening switches interaction off and closing
 * switches it on again. After a reward the panel either refreshes or closes.
 */
#include "hub/out_off_resource_handler.h"

#include "core/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_manager.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kScaleSeconds = 0.3f;
// Where each offer lies on the store's offers page.
constexpr float kCashOffersScroll = 0.6f;
constexpr float kEnergyOffersScroll = 1;

std::string CashText(float amount) {
  // Whole amounts go without decimals: 12 gives "$12", while 12.5 gives "$12.50".
  return amount == std::floor(amount) ? fmt::format("${:.0f}", amount) : fmt::format("${:.2f}", amount);
}

}  // namespace

void OutOffResourceHandler::ShowPanel(float fullCost) {
  cost = fullCost;
  RefreshPanel();
  Owner()->SetActive(true);
  Tween::StopAll(panelMain);
  Tween::Scale(panelMain, 1.0f, kScaleSeconds).WithEase(Ease::OutBack);
}

float OutOffResourceHandler::Missing() const {
  return cost - (isCash ? Prefs::UserCash() : static_cast<float>(Prefs::UserEnergy()));
}

void OutOffResourceHandler::RefreshPanel() {
  resourceRequiredInfo->SetParameter("VALUE", isCash ? CashText(Missing()) : std::to_string(RoundToInt(Missing())));
  InteractionSystem::Instance()->canInteract = false;
}

void OutOffResourceHandler::ClosePanel() {
  InteractionSystem::Instance()->canInteract = true;
  Tween::StopAll(panelMain);
  // The object stays active while it shrinks, since switching it off at once would hide the
  // movement.
  Tween::Scale(panelMain, 0.0f, kScaleSeconds).OnComplete(this, [this] { Owner()->SetActive(false); });
}

void OutOffResourceHandler::FreeResource() {
  UIManager::Instance()->PlayTapSound();
  const AdCallLocation location = isCash ? AdCallLocation::ResourceOfferCash : AdCallLocation::ResourceOfferEnergy;
  AdsManager::Instance()->PlayRewardedAd(location, [self = Ref(this)](bool rewarded) {
    // The answer comes later, when this component may be gone, so the reference is checked before
    // use.
    if (self && rewarded) self->PayReward();
  });
}

void OutOffResourceHandler::PayReward() {
  if (isCash) {
    UIManager::Instance()->AddCash(static_cast<float>(freeAmount), CashSourceType::ResourceOfferCash);
  } else {
    UIManager::Instance()->AddEnergy(freeAmount, EnergySourceType::ResourceOfferEnergy);
  }
  // A reward can come after the panel was closed, and must not switch the world off then.
  if (!Owner()->ActiveSelf()) return;
  // Against a cost of 500, a balance of 400 still lacks 100 and keeps the panel open; at 500
  // nothing is missing and it closes.
  Missing() > 0 ? RefreshPanel() : ClosePanel();
}

void OutOffResourceHandler::ShowMoreOffer() {
  ClosePanel();
  ShopPanelManager::Instance()->ShowMoreOffer(isCash ? kCashOffersScroll : kEnergyOffersScroll);
}

}  // namespace Tillory::Quornfield

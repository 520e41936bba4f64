// The sale-price panel. A price above the market's costs energy.
#include "core/extensions.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/controls_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "player/interaction_system.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
// Used in three ways: a click lengthens the next step by this much, and the glide lands once it is
// this close to its target.
constexpr float kCent = 0.01f;
constexpr float kLowestPrice = 0.1f;
constexpr float kHighestMarkUp = 0.3f;
// The buttons at rest; each click then makes the next step a cent longer.
constexpr float kRestingAccel = 0.1f;
constexpr float kGlideRate = 2;
constexpr int kChangesBetweenTicks = 3;
constexpr float kOpenSeconds = 0.4f;
constexpr float kCloseSeconds = 0.2f;

struct PremiumTier {
  int upToPercent;
  int energy;
};
constexpr PremiumTier kPremiumTiers[] = {{0, 0}, {10, 1}, {20, 2}, {25, 4}};
constexpr int kTopTierEnergy = 6;

std::string Dollars(float amount) { return "$" + Extensions::ToString_F2_InvariantCulture(amount); }
// Rounds to the nearest cent instead of cutting off: 12.346 becomes 1235, which getRoundTo2Decimal
// turns into 12.35.
long long Cents(float amount) { return std::llrint(amount * 100); }
}  // namespace

float UIManager::getRoundTo2Decimal(float number) { return static_cast<float>(Cents(number)) / 100; }

// In single precision, as the mark-up has always been reckoned: one that meets a boundary only nearly may fall above
// it.
int UIManager::EnergyCalculations(float salePriceTemp, float marketPrice) {
  // Needs a market price other than 0. A price below the market gives a negative mark-up and lands
  // in the first, free row.
  const float markUp = (salePriceTemp - marketPrice) / marketPrice * 100;
  for (const PremiumTier& tier : kPremiumTiers) {
    if (markUp <= static_cast<float>(tier.upToPercent)) return tier.energy;
  }
  return kTopTierEnergy;
}

// Charges only the difference between two tiers, so energy already spent on a mark-up counts. With
// a market price of 10, going from 10.50 (1 energy) to 12.20 (4 energy) costs 3. Going back down
// costs 0 and returns nothing.
int UIManager::CalculateEnegy(float salePriceTemp, float salePricePrevious, float marketPrice) {
  return std::max(EnergyCalculations(salePriceTemp, marketPrice) - EnergyCalculations(salePricePrevious, marketPrice),
                  0);
}

void UIManager::ShowPriceChangePanel(ItemType itemType) {
  const Item& item = ItemManager::Instance()->FindMeItem(itemType);
  // Assigns the whole choice, so whatever was left from the previous item goes back to its default
  // as well.
  priceChoice = {
      .itemType = itemType, .unitPrice = item.unitPrice, .salePrice = item.salePrice, .marketPrice = item.marketPrice};
  price.icon->SetSprite(item.icon);
  price.nameText->SetTerm(item.name);
  price.costText->SetParameter("VALUE", Dollars(item.unitPrice));
  price.marketText->SetParameter("VALUE", Dollars(item.marketPrice));
  price.slider->SetRange(kLowestPrice, item.marketPrice + item.marketPrice * kHighestMarkUp);
  // A sale price of 0 means that none was set, and the slider then starts at the unit price. The
  // value is set silently and the handler called by hand below, so the labels are filled even if
  // the slider has not moved.
  price.slider->SetValueWithoutNotify(item.salePrice == 0 ? item.unitPrice : item.salePrice);
  PriceChangeValueChange(price.slider->Value());
  // Until the first change, a loss has its sign after the dollar.
  price.profitText->SetParameter("VALUE", Dollars(getRoundTo2Decimal(price.slider->Value() - item.unitPrice)));

  price.panel->SetActive(true);
  // A closing tween from DismissPricePanel may still be running; left alone, it would go on
  // shrinking the content and then switch the reopened panel off.
  Tween::StopAll(price.content);
  price.content->SetLocalScale(0);
  Tween::Scale(price.content, 1.0f, kOpenSeconds).WithEase(Ease::OutBack);
  PlayTapSound();
}

void UIManager::PriceChangeValueChange(float value) {
  if (AlertSystem::Instance()->IsActive(AlertName::SliderPriceChange)) {
    InteractionSystem::Instance()->PriceSliderTutorialHand->SetActive(false);
  }
  priceChoice.salePriceTemp = getRoundTo2Decimal(value);
  // While no button is in use, the target follows the slider. During a glide it must stay ahead,
  // or the glide would pull its own target back.
  if (ButtonsAtRest()) priceChoice.salePriceTobe = priceChoice.salePriceTemp;
  ChangeValueChanged();
}

void UIManager::ChangeValueChanged() {
  // The count is tested before it is lowered: after a tick the next changes see 3, 2, 1 and 0, so
  // every fourth change is heard.
  if (_valueChangeFrameCount-- == 0) {
    SoundManager::Instance()->PlaySound(SoundType::PriceSliderAdjustment);
    _valueChangeFrameCount = kChangesBetweenTicks;
  }
  const InteractionSystem& interaction = *InteractionSystem::Instance();
  const float profit = getRoundTo2Decimal(priceChoice.salePriceTemp - priceChoice.unitPrice);
  // Measured against the confirmed sale price, not the last slider position, so moving back and
  // forth adds up to nothing. ConfirmSalePriceClicked charges this amount.
  priceChoice.tagItemEnergy = CalculateEnegy(priceChoice.salePriceTemp, priceChoice.salePrice, priceChoice.marketPrice);
  price.saleText->SetParameter("VALUE", Dollars(priceChoice.salePriceTemp));
  price.profitText->SetParameter("VALUE", (profit < 0 ? "-" : "") + Dollars(std::abs(profit)));
  price.profitText->SetColor(profit >= 0 ? interaction.RighInteractionColor : interaction.WrongInteractionColor);
  price.energyText->SetText(std::to_string(priceChoice.tagItemEnergy));
}

void UIManager::PriceChangePlusClicked() { StepPrice(1); }

void UIManager::PriceChangeMinusClicked() { StepPrice(-1); }

// The step length doubles as the state of the buttons: the first click raises it above its resting
// value, and OnPriceChangeUp puts it back.
bool UIManager::ButtonsAtRest() const { return Approximately(priceChoice.priceChangeAccel, kRestingAccel); }

void UIManager::StepPrice(float direction) {
  PlayTapSound();
  // Has to be read before the step length grows below, as that growth ends the rest.
  const bool firstStep = ButtonsAtRest();
  const float step = priceChoice.priceChangeAccel + priceChoice.tagItemPriceChangeBtnVal;
  // The target moves, not the slider, and stops at the slider's ends. With
  // tagItemPriceChangeBtnVal at 0, three clicks up from 10 give 10.10, 10.21 and 10.33.
  priceChoice.salePriceTobe = getRoundTo2Decimal(
      std::clamp(priceChoice.salePriceTobe + direction * step, price.slider->MinValue(), price.slider->MaxValue()));
  priceChoice.priceChangeAccel += kCent;
  // The release stops the glide, so a tap would otherwise get a sliver of its step.
  if (firstStep) price.slider->SetValue(priceChoice.salePriceTobe);
}

void UIManager::OnPriceChangeUp() {
  priceChoice.priceChangeAccel = kRestingAccel;
  // Drops what remains of the glide, so the next click starts from the price on display.
  priceChoice.salePriceTobe = priceChoice.salePriceTemp;
}

void UIManager::GlidePriceSlider() {
  if (ButtonsAtRest()) return;
  const float value = price.slider->Value();
  const float target = priceChoice.salePriceTobe;
  // Covers a share of the remaining gap: at 0.02 seconds a frame that is 4%, or 0.02 of a gap of
  // 0.50. Such shares never quite reach the end, hence the jump to the target within the last
  // cent.
  price.slider->SetValue(std::abs(target - value) > kCent ? Lerp(value, target, kGlideRate * Time::Delta()) : target);
}

void UIManager::ConfirmSalePriceClicked() {
  const int cost = priceChoice.tagItemEnergy;
  // On a refusal the panel and the choice stay as they are, so the player can pick a lower price.
  if (cost > 0 && !ShopManager::Instance()->HasEnoughEnergy(cost)) {
    return ShowToast(LocalizationType::NotEnoughGems, false);
  }
  DeductEnergy(cost, EnergySinkType::PremiumPrice, fmt::format("{}_PremiumPrice", EnumName(priceChoice.itemType)));
  PlayTapSound();
  // The new price becomes the base for later costs. With the energy cleared too, a second confirm
  // while the panel shrinks costs nothing more.
  priceChoice.salePrice = priceChoice.salePriceTemp;
  priceChoice.tagItemEnergy = 0;

  ItemManager& catalogue = *ItemManager::Instance();
  catalogue.ChangeItemPrice(priceChoice.itemType, priceChoice.salePrice);
  catalogue.OnItemPriceChanged.Raise(priceChoice.itemType, priceChoice.salePrice);
  DismissPricePanel();
  AlertSystem::Instance()->CompleteIfActive(AlertName::SliderPriceChange);
  catalogue.SaveData();
  AdsCaller::Instance()->PlayAutoInterstitial(false);
  ShopManager::Instance()->CollectGarbage();
}

void UIManager::DismissPricePanel() {
  if (!price.panel->ActiveSelf()) return;
  OnPriceChangeUp();
  Tween::StopAll(price.content);
  Tween::Scale(price.content, 0.0f, kCloseSeconds).OnComplete(this, [this] { price.panel->SetActive(false); });
  controlsPanelManager->ControlsStatusChange(true);

  InteractionSystem& interaction = *InteractionSystem::Instance();
  interaction.PriceSliderTutorialHand->SetActive(false);
  // The flag is cleared as it is read, so a repeated dismissal during the shrinking does not
  // restore the view twice.
  if (std::exchange(interaction.isForceOpen, false)) interaction.InteractionInView = interaction.tempInView;
}

}  // namespace Tillory::Quornfield

// The sale-price panel.
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "world/hub/hub_screens.h"
#include "world/hub/pointing_hand.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
// Starting and stopping must use the same name, or the repeat would run on after release.
constexpr char kRepeatStep[] = "RepeatStep";
// With these two, a button held for 0.9 seconds steps five times: at 0, 0.4, 0.55, 0.7 and 0.85. A
// short tap ends before the delay does and steps once.
constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatInterval = 0.15f;

// Steps at once, and again and again while it is held.
void AddStepButton(UIManager* hub, Object* row, std::string name, std::string_view icon, Key key,
                   void (UIManager::*step)()) {
  // Silent: each step plays its own tap, and a click on release gave a second sound and vibration for one press.
  Button* button = Kit::IconButton(row, std::move(name), icon, Theme::kQuietButton, key, Theme::kTouchSize, true);
  button->onPress.Add(hub, [hub, button, step] {
    (hub->*step)();
    button->InvokeRepeating(kRepeatStep, kRepeatDelay, kRepeatInterval, [hub, button, step] {
      // A button can be switched off while it is held, for instance when its panel closes, so the
      // repeat checks for itself before each further step and does not rely on the release alone.
      if (!button->Pressed() || !button->ActiveAndEnabled()) return button->CancelInvoke(kRepeatStep);
      (hub->*step)();
    });
  });
  // Release makes no step of its own. It ends the repeat and tells the hub that the run of changes
  // is over.
  button->onRelease.Add(hub, [hub, button] {
    button->CancelInvoke(kRepeatStep);
    hub->OnPriceChangeUp();
  });
}

// Answers the text of the amount, not the tile, because the hub has to rewrite only the amount.
Text* AddFigure(Object* row, std::string_view captionTerm, Color face, Color ink) {
  // The same base width and the same growth keep the three tiles equally wide, however long their
  // amounts are.
  auto tile = Kit::Plate(row, face).Width(1).Grow().AsColumn(0, 8);
  Kit::Label(tile, captionTerm, Theme::kCaption.Colored(ink.WithAlpha(0.7f))).Height(24);
  return Kit::Label(tile, "PriceAmount", Theme::kHeading.Colored(ink)).Height(32);
}
}  // namespace

// Leaves the title, icon and amounts blank or at placeholders and stores the widgets in
// hub->price, through which the hub fills them for the product at hand.
void BuildPricePanel(UIManager* hub, Object* screen) {
  PriceWidgets& price = hub->price;
  auto modal = Kit::Modal(screen, "PricePanel", "", 560);
  price.panel = modal.root;
  price.content = modal.card;
  price.nameText = modal.title;
  modal.close->onClick.Add(hub, &UIManager::DismissPricePanel);

  auto figures = Kit::Row(modal.body, 10);
  price.icon = Kit::Icon(figures, "", 80);
  price.costText = AddFigure(figures, "PriceCost", Theme::kPaper, Theme::kInk);
  price.marketText = AddFigure(figures, "PriceMarket", Theme::kPaper, Theme::kInk);
  price.profitText = AddFigure(figures, "PriceProfit", Theme::kInk, kWhite);

  price.saleText = Kit::Label(modal.body, "PriceAmount", Theme::kDisplay).Height(56);
  auto stepper = Kit::Row(modal.body);
  AddStepButton(hub, stepper, "PriceMinus", "icon-bold/minus", Key::Left, &UIManager::PriceChangeMinusClicked);
  price.slider = Kit::SliderBar(stepper, "PriceSlider").Grow();
  price.slider->onValueChanged.Add(hub, &UIManager::PriceChangeValueChange);
  AddStepButton(hub, stepper, "PricePlus", "icon-bold/plus", Key::Right, &UIManager::PriceChangePlusClicked);

  auto footer = Kit::Row(modal.body);
  price.energyText = Kit::Pill(footer, Theme::kEnergyIcon, "0", Theme::kSand).label;
  Kit::Label(footer, "PricePremium", Theme::kCaption.Sized(16)).Align(Anchor::kLeft).Size(1, 56).Grow();
  Kit::PrimaryButton(footer, "PriceConfirm", "PriceSet", Key::Enter)
      .Width(210)
      ->onClick.Add(hub, &UIManager::ConfirmSalePriceClicked);
  // The hand is a child of the slider's handle, so it follows the handle wherever the value puts
  // it, and sways 40 units to either side. It needs the slider built and the InteractionSystem
  // present.
  InteractionSystem::Instance()->PriceSliderTutorialHand = AddSwipingHand(price.slider->handle->Owner(), {40, 0});
}

}  // namespace Tillory::Quornfield

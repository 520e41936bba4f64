// The buttons for what is being placed, and the question before a rack is sold.
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "world/hub/context_button.h"
#include "world/hub/hub_screens.h"

namespace Tillory::Quornfield {
namespace {
using Do = InteractionSystem;

// Every button on these bars reports to the one InteractionSystem instance, so that must exist
// before a bar is built.
void AddButton(Object* bar, const ContextButton& options, void (Do::*handler)()) {
  AddContextButton(bar, options)->onClick.Add(InteractionSystem::Instance(), handler);
}

// What stands on a bar depends on its type. A box gets cancel and place, a rack cancel, sell, both
// turns and place, and the other two types cancel, both turns and place. So BoxBar has two
// buttons, RackBar five, EquipmentBar and CounterBar four.
Object* BuildBar(Object* panel, std::string name, BuildPanelType type) {
  auto bar = Kit::Plate(panel, Theme::kGlass, Theme::kCardRadius).AsRow(34, {28, 14, 28, 36}).Named(std::move(name));
  bar.At(Anchor::kBottom, {-40, Theme::kAboveBanner.bottom});
  const bool box = type == BuildPanelType::Box;
  AddButton(bar, {"BuildCancel", "icon-bold/x", "ActionCancel", Key::X, Theme::kRefuseButton},
            box ? &Do::BoxCancelPlaceClicked : &Do::RackCancelPlaceClicked);
  if (type == BuildPanelType::Rack) {
    AddButton(bar, {"BuildSell", "icon/coins", "ActionSell", Key::V, Theme::kEnergyButton},
              &Do::DeleteRackShowPanelClicked);
  }
  if (!box) {
    AddButton(bar, {"BuildTurnLeft", "icon-bold/arrow-clockwise", "ActionTurn", Key::Z}, &Do::RotateLeftClicked);
    AddButton(bar, {"BuildTurnRight", "icon-bold/arrow-counter-clockwise", "ActionTurn", Key::C},
              &Do::RotateRightClicked);
  }
  AddButton(bar, {"BuildPlace", "icon-bold/check", "ActionPlace", Key::F, Theme::kConfirmButton},
            &Do::RackPlaceClicked);
  return bar;
}
}  // namespace

// All four bars sit at the same spot above the banner and only their parent starts hidden, so
// whoever shows StoreBuildPanel must also leave just the fitting bar active, or they overlap.
void BuildPlacementBars(UIManager* hub, Object* actionPanel) {
  Object* panel = Kit::Group(actionPanel, "StoreBuildPanel").Fill().Hidden();
  hub->StoreBuildPanel = panel;
  hub->sBPBox = BuildBar(panel, "BoxBar", BuildPanelType::Box);
  hub->sBPRack = BuildBar(panel, "RackBar", BuildPanelType::Rack);
  hub->sBPFurniture = BuildBar(panel, "EquipmentBar", BuildPanelType::SpecialFurniture);
  hub->sBPCashCounter = BuildBar(panel, "CounterBar", BuildPanelType::CashCounter);
}

// Closing and keeping end in the same HideSellPanel. Confirming goes to the InteractionSystem
// instead, with nothing here that hides the panel.
void BuildSellPanel(UIManager* hub, Object* screen) {
  auto modal = Kit::Modal(screen, "SellPanel", "SellRackTitle", 500);
  hub->SellRackPanel = modal.root;
  modal.close->onClick.Add(hub, &UIManager::HideSellPanel);

  auto offer = Kit::Row(modal.body);
  Kit::Icon(offer, Theme::kCashIcon, 64);
  // Stays empty until the hub writes the price of the rack in question, so that has to happen
  // before the panel is shown.
  hub->selPrice = Kit::PlainLabel(offer, "", Theme::kDisplay.Colored(Theme::kGreen));
  Kit::Label(modal.body, "SellRackWarning", Theme::kBody.Colored(Theme::kSoftInk));

  auto answers = Kit::Row(modal.body);
  Kit::SecondaryButton(answers, "SellKeep", "SellRackKeep").Grow()->onClick.Add(hub, &UIManager::HideSellPanel);
  Kit::PrimaryButton(answers, "SellConfirm", "ActionSell", Key::Enter)
      .Grow()
      ->onClick.Add(InteractionSystem::Instance(), &Do::OnRackInteractionDeleteClicked);
}

}  // namespace Tillory::Quornfield

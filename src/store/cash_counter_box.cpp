#include "store/cash_counter_box.h"

#include "core/item_manager.h"
#include "customers/cash_counter.h"
#include "hub/ui_manager.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {

// The tutorial's hand, which other boxes ask for, is not for this one.
void CashCounterBox::BaseInteract(bool status) {
  Interactable::BaseInteract(status);  // NOLINT(bugprone-parent-virtual-call): skips the box's hand on purpose.
}

void CashCounterBox::Interact(bool isRightInteraction) {
  Interactable::Interact(isRightInteraction);
  const CashCounterData& counter = ItemManager::Instance()->FindMeCashCounter(cashCounterType);
  UIManager::Instance()->ShowItemInBoxText(counter.name, counter.icon);
}

void CashCounterBox::OnBoxOpenClose() { HandOver(RackManager::Instance()->CreateCashCounter(cashCounterType)); }

}  // namespace Tillory::Quornfield

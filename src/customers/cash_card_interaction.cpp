/*
 * Passes a tap on a payment prop to the counter its customer is at.
 */
#include "customers/cash_card_interaction.h"

#include "customers/cash_counter.h"
#include "customers/customer.h"
#include "engine/io/preferences.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {

void CashCardInteraction::OnWorldPress() {
  if (InteractionSystem::Instance()->IsAnyExtraGUIPanelOn()) return;
  const Customer* customer = Owner()->GetInParent<Customer>();
  if (!customer->presentingPayment || !customer->cashCounter->IsActivated()) return;
  // PaymentReceived clears presentingPayment, so a second tap on the same prop stops at the check
  // above.
  customer->cashCounter->PaymentReceived(Owner());
  if (Preferences::GetInt("SelectCash") == 0) UIManager::Instance()->CompleteTutorialItem("SelectCash");
}

}  // namespace Tillory::Quornfield

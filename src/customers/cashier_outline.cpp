/*
 * Passes an interaction on only while the cashier waits at the offer point; otherwise it clears
 * canHighlight and ends the interaction. Initialize must run first, as a later interaction or
 * click uses the cashier it stores.
 */
#include "customers/cashier_outline.h"

#include "customers/cashier.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

void CashierOutline::Initialize(Object* skinObj, Cashier* cashier) {
  outline = skinObj->Get<Outline>();
  outline->SetEnabled(false);
  _cashier = cashier;
}

void CashierOutline::BaseInteract(bool status) {
  if (status && _cashier->currentState == CashierState::WaitingOnOfferPoint) return Interact(true);
  canHighlight = false;
  DeInteract();
}

bool CashierOutline::OutlineIsHighlighted() const { return outline && outline->Enabled(); }
void CashierOutline::CashierClicked() { _cashier->StartInterview(); }

}  // namespace Tillory::Quornfield

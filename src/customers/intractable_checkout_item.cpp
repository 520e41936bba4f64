/*
 * Lays a unit on a counter, takes the tap that scans it and sends it off. Both moves run through
 * MoveOnCurve and Hop; _checkedOut tells Hop whether to destroy the unit on landing. The outline
 * and the tap area are switched together.
 */
#include "customers/intractable_checkout_item.h"

#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kLayOutSpeed = 5;
constexpr float kLayOutHeight = 1;
constexpr int kTutorialDone = 2;
}  // namespace

void IntractableCheckoutItem::Initialize(int itemIndex, Object* point, CashCounter* counter) {
  cashCounter = counter;
  index = itemIndex;
  Owner()->SetParent(nullptr);
  Owner()->SetLocalScale(1.0f);
  Owner()->SetActive(true);
  FitTapArea();

  _outline = Owner()->Add<Outline>();
  _outline->color = InteractionSystem::Instance()->RighInteractionColor;
  const CashCounter* userCounter = CashCounterManager::Instance()->userCounter;
  // Stays off only while userCounter is some other counter. Needs both the outline and the tap
  // area, so it comes after they are made.
  SetIsActive(!userCounter || userCounter == counter);
  MoveOnCurve(Flight::To(point, kLayOutSpeed, kLayOutHeight));
}

void IntractableCheckoutItem::FitTapArea() {
  const MeshRenderer* renderer = Owner()->GetInChildren<MeshRenderer>();
  // The mesh's bounds are in the renderer's space, while the collider sits on the item; this
  // matrix carries them from one to the other.
  const Mat4 toItem = glm::inverse(Owner()->WorldMatrix()) * renderer->Owner()->WorldMatrix();
  const Bounds bounds = renderer->GetMesh()->Extent().Transformed(toItem);
  tapArea = Owner()->Add<BoxCollider>(bounds.Size(), bounds.Center());
  tapArea->SetTrigger(true);
}

// The outline's flag is the only record of the state, so change it through SetIsActive to keep the
// tap area in step.
bool IntractableCheckoutItem::IsActive() const { return _outline->Enabled(); }

void IntractableCheckoutItem::SetIsActive(bool active) {
  _outline->SetEnabled(active);
  tapArea->SetEnabled(active);
}

void IntractableCheckoutItem::OnWorldPress() {
  if (!IsActive() || InteractionSystem::Instance()->IsAnyExtraGUIPanelOn()) return;
  if (CashCounter* userCounter = CashCounterManager::Instance()->userCounter) userCounter->ScanItem(this, true);
  if (Preferences::GetInt("SelectItems") < kTutorialDone) UIManager::Instance()->CompleteTutorialItem("SelectItems");
}

void IntractableCheckoutItem::CheckOutMove(Object* target, float curveSpeed, float curveHeight) {
  // Set before the hop starts, since Hop reads it on landing.
  _checkedOut = true;
  SetIsActive(false);
  MoveOnCurve(Flight::To(target, curveSpeed, curveHeight));
}

void IntractableCheckoutItem::MoveOnCurve(Flight flight) {
  // A unit can be sent off while still hopping out, and two routines would then both set its pose.
  hop.Stop();
  hop = StartRoutine(Hop(std::move(flight)));
}

Routine IntractableCheckoutItem::Hop(Flight flight) {
  co_await Fly(Owner(), std::move(flight));
  if (_checkedOut) Owner()->Destroy();
  Preferences::SetInt("SelectItemsMoved", 1);
  if (Preferences::GetInt("SelectItems") == 0) UIManager::Instance()->ShowCheckOutTutorial(true);
}

}  // namespace Tillory::Quornfield

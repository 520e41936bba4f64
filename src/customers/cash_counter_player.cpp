// How the player takes over a counter and leaves it again.
#include "core/qf_extensions.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/checkout_panel.h"
#include "customers/intractable_checkout_item.h"
#include "engine/application.h"
#include "engine/physics/collider.h"
#include "engine/render/virtual_camera.h"
#include "hub/action_panel_manager.h"
#include "hub/alert_system.h"
#include "hub/controls_panel_manager.h"
#include "hub/hud_panel_manager.h"
#include "player/first_person_controller.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {

using QuornfieldMonetization::QF_Extensions;
namespace {
constexpr int kLiveCameraPriority = 15;
constexpr float kCameraTravelSeconds = 1;
// With no more memory than this, in gigabytes, the still view of the till is drawn at half the rate.
constexpr float kSmallDeviceRam = 4;

void SetPlayerFree(bool free) {
  ControlsPanelManager::Instance()->EnableGameplayPanel(free);
  ActionPanelManager::Instance()->EnableGameplayPanel(free);
  ShopManager::Instance()->playerFPS->canMove = free;
}
}  // namespace

void CashCounter::Activate() {
  if (_isActivatedByUser || hasCashier || HUDPanelManager::Instance()->fullScreenUIVisible) return;
  // Mends two counters taken at once, of which the first could then never be left.
  if (CashCounterManager::Instance()->AnyCounterActivatedByUser()) return;
  processingCustomer = false;
  canLeave = false;
  BaseInteract(false);
  SetIntractableColliders(false);
  ActivatePanel(PanelType::ScannedDetails);
  _isActivatedByUser = true;
  CashCounterManager::Instance()->CashCounterActivatedByUser(this);

  _virtualCamera->priority = kLiveCameraPriority;
  SetPlayerFree(false);
  CheckoutPanel::Instance()->SetShowLeaveButton(true);
  Invoke(kCameraTravelSeconds, [this] { CamMovementCompleted(); });
}

void CashCounter::CamMovementCompleted() {
  Brackwen::FirstPersonController* player = ShopManager::Instance()->playerFPS;
  player->Owner()->SetPose(playerPoint->Position(), Euler(0, playerPoint->EulerAngles().y, 0));
  player->SetLookPitch(leaveCashCounterCamAngle.x);
  canLeave = true;
  if (QF_Extensions::RamSize() <= kSmallDeviceRam) Application::SetRenderFrameInterval(2);
}

void CashCounter::LeaveCounter() {
  if (!canLeave || !_isActivatedByUser) return;
  Application::SetRenderFrameInterval(1);
  processingCustomer = false;
  SetIntractableColliders(true);
  ActivatePanel(PanelType::None);
  _isActivatedByUser = false;
  CashCounterManager::Instance()->CashCounterDeactivatedByUser();

  _virtualCamera->priority = 0;
  SetPlayerFree(true);
  AlertSystem::Instance()->ActivateControls();
}

// Off, taps reach what lies on the counter.
void CashCounter::SetIntractableColliders(bool enable) {
  for (Collider* collider : Owner()->GetAll<Collider>()) collider->SetEnabled(enable);
}

void CashCounter::SetActivateItems(bool active) {
  for (IntractableCheckoutItem* item : _generatedIntractableItems) item->SetIsActive(active);
}

}  // namespace Tillory::Quornfield

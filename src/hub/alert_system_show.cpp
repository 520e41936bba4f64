// What the player sees of the tutorial: Vurir's bubble, the arrows and the hands.
#include "core/sound_manager.h"
#include "customers/cash_counter_manager.h"
#include "engine/anim/animator.h"
#include "engine/async/wait.h"
#include "engine/io/preferences.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/hud_panel_manager.h"
#include "hub/screen_arrow_handler.h"
#include "hub/shop_panel_manager.h"
#include "player/interaction_system.h"
#include "store/price_tag.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/shelf_product.h"

namespace Tillory::Quornfield {
namespace {
using enum AlertName;

constexpr char kAssistantIn[] = "AssistantIn";
constexpr float kResumeDelay = 1;
constexpr float kCueDelay = 0.3f;
constexpr float kInstructionDelay = 0.3f;
constexpr float kNextStepDelay = 0.7f;
constexpr float kBubbleDelay = 0.4f;
constexpr float kUrgentDelay = 0.7f;
constexpr Vec3 kAbovePriceTag{0, 1.25f, 0};

Object* FirstStockedPriceTag() {
  const auto& racks = RackManager::Instance()->availableRacks;
  if (racks.empty()) return nullptr;
  for (const auto& shelf : racks.front()->shelves) {
    if (shelf->HaveItems()) return shelf->priceTag->Owner();
  }
  return nullptr;
}

// The first marker goes onto the tag and the others above it. With nothing on sale they stay where they are.
void MoveToPriceTag(const std::vector<Ref<Object>>& markers) {
  Object* tag = FirstStockedPriceTag();
  if (!tag) return;
  for (Object* marker : markers) {
    if (!marker) continue;
    marker->SetParent(tag);
    marker->SetPosition(tag->Position() + (marker == markers.front() ? Vec3() : kAbovePriceTag));
  }
}

// A marker may have gone with the rack that it was put on.
void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (Object* object : objects) {
    if (object) object->SetActive(active);
  }
}

bool WorldIsInSight() {
  return !InteractionSystem::Instance()->IsAnyExtraGUIPanelOn() && !HUDPanelManager::Instance()->fullScreenUIVisible &&
         !InteractionSystem::Instance()->isArcadeMachineActivated;
}
}  // namespace

// After a start, or when an urgent alert has gone.
Routine AlertSystem::StartAlerts() {
  if (activeAlert != Welcome3) co_await Seconds(kResumeDelay);
  if (!IsFinished()) {
    if (activeAlert == Welcome3) {
      SoundManager::Instance()->PlaySound(SoundType::Story_Sound, hapticForce::Light);
    } else {
      co_await Seconds(kCueDelay);
      co_await NextFrame();
      co_await Until([this] { return !LaptopMustWait(); });
      ShowHandCues();
    }
    co_await ShowStep();
  }
  co_await EndTurn();
}

// After the step before it.
Routine AlertSystem::ActivateNextAlert() {
  if (activeAlert == Welcome3) {
    SoundManager::Instance()->PlaySound(SoundType::Story_Sound, hapticForce::Light);
  } else {
    co_await Seconds(activeAlert == Instruction ? kInstructionDelay : kNextStepDelay);
    co_await NextFrame();
    co_await Until([this] { return !LaptopMustWait() && !(activeAlert == NewFurniturePurchase && isShopOpen); });
    ShowHandCues();
  }
  co_await ShowNextStep();
  co_await EndTurn();
}

void AlertSystem::StopShowing() {
  showing.Stop();
  // A turn cut short would leave the view on the tutorial's camera and the controls off.
  if (std::exchange(turnUnderWay, false)) {
    if (vCam->priority > 0) GiveViewBack();
    ActivateControls();
    elapsedTime = 0;
  }
}

bool AlertSystem::LaptopMustWait() const {
  return activeAlert == LaptopInteractToOpenShop && !RackManager::Instance()->availableRacks.empty();
}

void AlertSystem::ShowHandCues() {
  if (activeAlert == LaptopInteractToOpenShop && CashCounterManager::Instance()->AnyCounterActivatedByUser()) {
    Preferences::SetBool("canleaveCheckout", true);
    LeaveCheckoutTutorialHand->SetActive(true);
  }
  // The store screen sets these keys once it has led the player to the step's page.
  if (activeAlert >= NewLicencePurchase && !Preferences::GetBool(fmt::format("{}Shown", EnumName(activeAlert)))) {
    ShopPanelManager::Instance()->TutorialShopBtnHand->SetActive(true);
  }
}

// The step found by a walk: the view blends over to the target.
Task<> AlertSystem::ShowStep() {
  const AlertStep& step = ShopAlerts[alertIndex];
  ShowBubble(step);
  const bool deliveryFound = step.alertName == PickUpDelivery && Preferences::GetBool("PickUpDeliveryArrow");
  std::optional<Vec3> target;
  if (!deliveryFound) {
    for (Object* reference : step.worldRefrences) {
      if (reference) reference->SetActive(true);
    }
    target = PointAtFirst(step);
  }
  SetAllActive(step.uiRefrences, true);
  for (Animator* animator : step.AnimatorRefrences) animator->SetEnabled(true);
  if (!target) co_return;
  // Behind a panel the turn would go unseen, and its end would switch the controls on under that panel.
  co_await Until(WorldIsInSight);
  StartTurn(*target);
}

// The step after a completed one: the camera's aim glides over to the target.
Task<> AlertSystem::ShowNextStep() {
  const AlertStep& step = ShopAlerts[alertIndex];
  if (!step.stepMsg.empty()) co_await Seconds(kBubbleDelay);
  ShowBubble(step);
  // One that a completed step shrank stays hidden.
  const auto shown = [](const Object* reference) { return reference && reference->LocalScale() != Vec3(0); };
  for (Object* reference : step.worldRefrences) {
    if (shown(reference)) reference->SetActive(true);
  }
  const std::optional<Vec3> target =
      !step.worldRefrences.empty() && shown(step.worldRefrences.front()) ? PointAtFirst(step) : std::nullopt;
  SetAllActive(step.uiRefrences, true);
  for (Animator* animator : step.AnimatorRefrences) animator->SetEnabled(true);
  if (!target) co_return;
  // Behind a panel the turn would go unseen, and its end would switch the controls on under that panel.
  co_await Until(WorldIsInSight);
  co_await MoveLookPoint(*target);
}

// Where the camera is to turn: the first marker as it stood before the price step moved it onto the tag.
std::optional<Vec3> AlertSystem::PointAtFirst(const AlertStep& step) {
  if (step.worldRefrences.empty() || !step.worldRefrences.front()) return std::nullopt;
  const Ref<Object> first = step.worldRefrences.front();
  _ScreenArrowHandler->PointTowards(first);
  const Vec3 target = first->Position();
  if (step.alertName == PriceAdjust && step.worldRefrences.size() > 1) MoveToPriceTag(step.worldRefrences);
  return target;
}

void AlertSystem::ShowBubble(const AlertStep& step) {
  AlertAnim->SetBool(kAssistantIn, !step.stepMsg.empty());
  if (step.stepMsg.empty()) return;
  VurirPopBubble->SetActive(true);
  vurirTitleText->SetTerm(EnumName(step.alertType));
  ChangeText(step.localization);
  if (step.alertName == Complete2Checkouts) ShowCheckoutCount(Preferences::GetInt(kCheckoutsKey), kFirstCheckouts);
  if (step.alertName == Complete5Checkouts) ShowCheckoutCount(Preferences::GetInt(kCheckoutsKey), kLaterCheckouts);
}

void AlertSystem::ChangeText(LocalizationType type) {
  // Both counting steps share one wording.
  if (type == LocalizationType::Onboarding26) {
    ShowCheckoutCount(0, kLaterCheckouts);
    type = LocalizationType::Onboarding20;
  }
  localText->SetTerm(EnumName(type));
}

void AlertSystem::ShowCheckoutCount(int served, int goal) {
  localText->SetParameter("CUSTOMER", served);
  localText->SetParameter("MAX", goal);
}

void AlertSystem::TakeDownStep() {
  const AlertStep& step = ShopAlerts[alertIndex];
  ShrinkMarkers(step);
  HideMarkers(step);
  if (!step.stepMsg.empty()) SoundManager::Instance()->PlaySound(SoundType::Alert_Completed, hapticForce::Light);
  // An urgent alert keeps the bubble: no step takes its place until it has been dealt with.
  if (UrgentAlertHasTrrigered) return;
  StopShowing();
  // A step done before its bubble came up has no bubble for the assistant to finish.
  if (AlertAnim->Bool(kAssistantIn)) AlertAnim->SetTrigger("Complete");
  AlertAnim->SetBool(kAssistantIn, false);
}

void AlertSystem::HideMarkers(const AlertStep& step) {
  SetAllActive(step.worldRefrences, false);
  SetAllActive(step.uiRefrences, false);
  for (Animator* animator : step.AnimatorRefrences) animator->SetEnabled(false);
}

void AlertSystem::ShrinkMarkers(const AlertStep& step) {
  for (Object* marker : step.worldRefrences) {
    if (marker) marker->SetLocalScale(0);
  }
}

void AlertSystem::WorldArrowOff() {
  if (!IsFinished()) SetAllActive(ShopAlerts[alertIndex].worldRefrences, false);
}

void AlertSystem::ShowUrgentVurirAlert(LocalizationType type, std::string_view /*alertmsg*/) {
  StopShowing();
  if (!InteractionSystem::Instance()->isArcadeMachineActivated) ActivateControls();
  UrgentAlertHasTrrigered = true;
  VurirPopBubble->SetActive(true);
  ChangeText(type);
  showing = StartRoutine(RestartVurirAlert());
}

Routine AlertSystem::RestartVurirAlert() {
  AlertAnim->SetBool(kAssistantIn, false);
  co_await Seconds(kUrgentDelay);
  vurirTitleText->SetTerm(EnumName(AlertType::Urgent));
  AlertAnim->SetBool(kAssistantIn, true);
}

void AlertSystem::HideVurirAlert() {
  UrgentAlertHasTrrigered = false;
  StopShowing();
  AlertAnim->SetBool(kAssistantIn, false);
  ResumeActiveAlert();
}

}  // namespace Tillory::Quornfield

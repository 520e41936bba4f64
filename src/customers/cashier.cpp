/*
 * Moves one cashier through its states, from arrival to departure. Update watches the walk and
 * calls TakeNextDecision once the target is reached, and the switch there picks the next state,
 * target and animation. A waiting candidate moves on through StartInterview and InterviewEnded, or
 * leaves when hiring stops being possible. At the counter the same polling runs Work until the
 * shift is over, and GoToEndPoint then leads to DeactivateCashier on the manager. Walks begin in
 * ReleaseWalkAfter, if need be after a pause in which a reaction plays.
 */
#include "customers/cashier.h"

#include "core/debugger.h"
#include "customers/cash_counter.h"
#include "customers/cashier_info_panel.h"
#include "customers/cashier_manager.h"
#include "customers/cashier_outline.h"
#include "customers/customer_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "hub/hud_panel_manager.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
// The gap between checks for a lost path, and for a waiting candidate who can no longer be hired.
constexpr float kPathCheckSeconds = 0.5f;
// A counter or an exit that is cut off is glided to, slowly, from no farther than this.
constexpr float kGlideDistance = 8;
constexpr float kGlideSpeed = 0.5f;
// Bad news takes this much longer to sink in than good.
constexpr float kRejectionSlowness = 1.2f;
constexpr float kGoodReactionBlend = 0.5f;

// Asked on arrival and again while waiting, so a candidate also leaves when the hours run out or
// the last place is filled by someone else.
bool HiringIsPossible() {
  return CashierManager::Instance()->CanWorkAtThisTime() && CashierManager::Instance()->CanHireMoreCashiers();
}
}  // namespace

// Cashiers are pooled, so this resets what an earlier life left behind. SetSkin must come before
// Introduce, which reads the face through skinIndex, and the caller must already have set
// displayingName.
void Cashier::Initialize(const CashierRoadPointsDataSet& route, bool previouslyHired) {
  // One picture is needed for each look, because FaceSprite uses at(), which throws past the end.
  if (skinContainer->ChildCount() != std::ssize(skinWiseFaceSprites)) {
    Debugger::LogError("Face Ids are not complete wrt Skins");
  }
  currentState = CashierState::JustInitialized;
  roadPointsDataSet = route;
  WakeAt(route.spawnPoint->Position(), route.spawnPoint->Rotation());
  // Set without telling the animator, so that the first Walk counts as a change in
  // SwitchToAnimation.
  _currentAnimationType = CashierAnimationType::Idle;
  SetSkin(previouslyHired ? skinIndex
                          : CashierManager::Instance()->GetSkinIndex(genderType, skinContainer->ChildCount()));
  SetWalkType(CashierWalkType::CV_Holding_Simple);
  SetIdleType(CashierIdleType::CV_Holding);
  headArrow->SetActive(false);
  SetEnableInteractionCollider(false);
  infoPanel->Introduce(this);
  if (!previouslyHired) TakeNextDecision();
}

// The caller sets cashCounter first, since its cashierPoint becomes the target here.
void Cashier::SetAsPreviouslyHired(const CashierRoadPointsDataSet& route, int savedSkinIndex) {
  if (savedSkinIndex < 0) Debugger::LogError("Setting a specific skin index can not be negative");
  // Mends a crash on a saved look that the template does not have.
  skinIndex = savedSkinIndex >= 0 && savedSkinIndex < skinContainer->ChildCount() ? savedSkinIndex : 0;
  Initialize(route, true);
  // Replaces the candidate's state, CV and animations that Initialize has just set, so this part
  // has to follow it.
  currentState = CashierState::WorkingOnCashCounter;
  cvProp->SetActive(false);
  SetWalkType(CashierWalkType::Normal);
  SetIdleType(CashierIdleType::Normal);
  _currentDestinationTarget = cashCounter->cashierPoint;
  Owner()->SetPose(_currentDestinationTarget->Position(), _currentDestinationTarget->Rotation());
}

void Cashier::Update() {
  if (!_initialized) return;
  // Mends a working cashier stranded, its shift never ending, when the player moves its counter away from it.
  const bool working = currentState == CashierState::WorkingOnCashCounter;
  const AiPathState path = working ? AiPathState::Reached : CurrentAiPathState();
  // Holds on each frame while the cashier stands at its target, so TakeNextDecision must cope with
  // being called again and again in a standing state.
  if (path == AiPathState::Reached) {
    Snap(1);
    TakeNextDecision();
  } else if (path == AiPathState::Unreachable && CurrentDistFromDestination() < kGlideDistance &&
             (currentState == CashierState::GoingToEndPoint || currentState == CashierState::GoingToCashCounter)) {
    Snap(kGlideSpeed);
  }
  // Read a second time because TakeNextDecision may have handed this cashier back to the pool just
  // above.
  if (!_initialized || working || !PathCheckIsDue(kPathCheckSeconds)) return;
  // A candidate in an interview is not sent away here; it stays until the panel gives an answer.
  if (currentState == CashierState::WaitingOnOfferPoint && !HiringIsPossible()) GoToEndPoint(0);
  SearchPathIfLost();
}

// Movement stays off after this until ReleaseWalkAfter allows the next walk.
void Cashier::Snap(float speedFactor) {
  SetCanMove(false);
  SnapToDestination(speedFactor);
}

// The case names what has just been completed, not what comes next: GoingToOfferPoint here means
// that the candidate has arrived there.
void Cashier::TakeNextDecision() {
  using enum CashierState;
  switch (currentState) {
    case JustInitialized:
      currentState = GoingToOfferPoint;
      SetCurrentDestinationTarget(roadPointsDataSet.offerPoint);
      cvProp->SetActive(true);
      return ReleaseWalkAfter(0);
    case GoingToOfferPoint:
      return ArriveAtOfferPoint();
    case WaitingOnOfferPoint:
    case BeingInterviewed:
      return;
    case Hired:
      return TakeTheJob();
    case Rejected:
      // The reaction plays at once and the walk follows later: with the default ReactionTime of
      // 0.85 the wait is 0.85 * 1.2 = 1.02 seconds.
      SwitchToAnimation(CashierReactionType::Bad, false);
      return GoToEndPoint(CashierManager::Instance()->ReactionTime * kRejectionSlowness);
    case GoingToCashCounter:
      // From the next frame Update treats this state as having arrived, which is what makes Work
      // run.
      currentState = WorkingOnCashCounter;
      return SetIdleType(CashierIdleType::Normal);
    case WorkingOnCashCounter:
      return Work();
    case GoingToEndPoint:
      return CashierManager::Instance()->DeactivateCashier(this);
  }
}

void Cashier::ArriveAtOfferPoint() {
  // Set before the check, because GoToEndPoint keeps the walk with the CV for a candidate that was
  // waiting.
  currentState = CashierState::WaitingOnOfferPoint;
  if (!HiringIsPossible()) return GoToEndPoint(0);
  headArrow->SetActive(true);
  SetIdleType(CashierIdleType::CV_Holding);
  SwitchToAnimation(CashierAnimationType::Idle);
  SetEnableInteractionCollider(true);
}

void Cashier::TakeTheJob() {
  SetEnableInteractionCollider(false);
  SwitchToAnimation(CashierReactionType::Good, false);
  cvProp->SetActive(false);
  // The manager has filled in cashCounter by now, in Assign, before it calls InterviewEnded.
  SetCurrentDestinationTarget(cashCounter->cashierPoint);
  currentState = CashierState::GoingToCashCounter;
  SetWalkType(CashierWalkType::Normal);
  ReleaseWalkAfter(CashierManager::Instance()->ReactionTime);
}

// Runs on each frame at the counter. Repeating an animation costs nothing, as SwitchToAnimation
// ignores the type it already has.
void Cashier::Work() {
  const bool busy = cashCounter->HasWaitingCustomersInQueue();
  SwitchToAnimation(busy ? CashierAnimationType::Working : CashierAnimationType::Idle);
  cashCounter->cashierIsWorking = true;

  // At night the cashier stays until the shop is empty, even with its time used up, so
  // remainingShiftSeconds can fall below zero.
  const bool closingUp = !ShopManager::Instance()->isDayTime && CustomerManager::Instance()->HasCustomersInShop();
  if (remainingShiftSeconds > 0 || cashCounter->processingCustomer || closingUp) return;
  // The counter is released first, and the state then changes in GoToEndPoint, so Work does not
  // run again and mark the counter as staffed.
  CashierManager::Instance()->CashierShiftEnded(this);
  GoToEndPoint(0);
}

// The walk is chosen from the state being left, so currentState may change only after that choice.
void Cashier::GoToEndPoint(float walkDelay) {
  SetEnableInteractionCollider(false);
  if (currentState == CashierState::WaitingOnOfferPoint) {
    SetWalkType(CashierWalkType::CV_Holding_Simple);
  } else {
    SetWalkType(currentState == CashierState::Rejected ? CashierWalkType::CV_Holding_Passive : CashierWalkType::Normal);
  }
  SetCurrentDestinationTarget(roadPointsDataSet.endPoint);
  currentState = CashierState::GoingToEndPoint;
  headArrow->SetActive(false);
  ReleaseWalkAfter(walkDelay);
}

void Cashier::ReleaseWalkAfter(float delay) {
  // Comes back with zero when the time is up, so movement and the walk animation start together.
  if (delay > 0) return Invoke(delay, [this] { ReleaseWalkAfter(0); });
  SetCanMove(true);
  SwitchToAnimation(CashierAnimationType::Walk);
}

void Cashier::ShiftOneSecondPassed() {
  --remainingShiftSeconds;
  infoPanel->RefreshTime();
}

// The interview.

void Cashier::SetEnableInteractionCollider(bool enable) {
  // On from arrival at the offer point until the job is taken or the candidate leaves. That
  // includes the interview, where StartInterview turns presses away by state.
  for (Collider* collider : Owner()->GetAll<Collider>()) collider->SetEnabled(enable);
}

void Cashier::OnWorldPress() {
  if (Owner()->Get<CashierOutline>()->OutlineIsHighlighted()) StartInterview();
}

void Cashier::StartInterview() {
  if (HUDPanelManager::Instance()->fullScreenUIVisible || currentState != CashierState::WaitingOnOfferPoint) return;
  // Mends a candidate left in its interview with no panel when the manager turns the interview down.
  if (!CashierManager::Instance()->StartInterview(this)) return;
  // When the manager has agreed, its camera is already switched and the panel open; what is left
  // is the candidate's own side.
  headArrow->SetActive(false);
  SetIdleType(CashierIdleType::JustBreathing);
  currentState = CashierState::BeingInterviewed;
  Owner()->Get<CashierOutline>()->DeInteract();
}

// None puts the candidate back to waiting, open to another interview. The other answers are acted
// on at once, without waiting for Update.
void Cashier::InterviewEnded(CashierHiringStatus status) {
  headArrow->SetActive(status == CashierHiringStatus::None);
  if (status == CashierHiringStatus::None) {
    currentState = CashierState::WaitingOnOfferPoint;
    return SetIdleType(CashierIdleType::CV_Holding);
  }
  currentState = status == CashierHiringStatus::Hired ? CashierState::Hired : CashierState::Rejected;
  TakeNextDecision();
}

// Looks and animation.

void Cashier::SetSkin(int index) {
  skinIndex = index;
  ShowOnlySkin(index);
  // The outline works on one look's object, so it has to be set up again whenever the look
  // changes.
  Owner()->Get<CashierOutline>()->Initialize(skinContainer->Child(index), this);
}

void Cashier::SwitchToAnimation(CashierAnimationType type) {
  if (std::exchange(_currentAnimationType, type) == type) return;
  // A reaction is a one-off trigger and leaves MainState as it was.
  if (type == CashierAnimationType::Reaction) return _animator->SetTrigger("ReactionBlend_Trigger");
  _animator->SetInt("MainState", static_cast<int>(type));
}

void Cashier::SwitchToAnimation(CashierReactionType reaction, bool justSetParams) {
  // Passing through Idle first makes Reaction count as a change even when it is still the stored
  // type.
  SwitchToAnimation(CashierAnimationType::Idle);
  _animator->SetFloat("ReactionType", reaction == CashierReactionType::Good ? kGoodReactionBlend : 0);
  if (!justSetParams) SwitchToAnimation(CashierAnimationType::Reaction);
}

void Cashier::SetWalkType(CashierWalkType type) {
  // Speed goes with the style of walk: by default 0.8 for the passive one and 1.5 for the others.
  _aiPath->maxSpeed = type == CashierWalkType::CV_Holding_Passive ? passiveWalkSpeed : normalWalkSpeed;
  _animator->SetFloat("WalkType", BlendValue(type));
}

void Cashier::SetIdleType(CashierIdleType type) {
  if (type == CashierIdleType::CV_Holding) _animator->SetFloat("IdleVariation", 0);
  _animator->SetFloat("IdleType", BlendValue(type));
}

void Cashier::SwitchIdleAnimation() { _animator->SetFloat("IdleVariation", static_cast<float>(Random::Range(0, 2))); }

}  // namespace Tillory::Quornfield

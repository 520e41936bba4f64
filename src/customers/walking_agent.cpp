/*
 * Walks an agent to a target object and judges how far it has got. The target's position goes to
 * the NavAgent once, when the target is set, while distances are measured to where it is now.
 * WakeAt finds the animator and the path agent that the other methods use, so it has to come
 * first.
 */
#include "customers/walking_agent.h"

#include <limits>

#include "customers/ai_manager.h"
#include "customers/customer_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/time.h"
#include "engine/nav/nav_agent.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kArrivalDistance = 0.15f;
}  // namespace

float BlendValue(int index, int count) {
  // Index 1 of 3 gives 1 / 2 = 0.5. A lone variant gives 0, which avoids dividing by zero, and an
  // index past the end stays at 1.
  return count > 1 ? Clamp01(static_cast<float>(index) / static_cast<float>(count - 1)) : 0;
}

void WalkingAgent::SetCurrentDestinationTarget(Object* target) {
  if (target == _currentDestinationTarget.Get()) return;
  // Called before the target changes, so an override still sees the old one.
  OnNewDestination();
  _currentDestinationTarget = target;
  if (!target) return;
  _aiPath->SetDestination(target->Position());
  CalculatePath();
}

float WalkingAgent::CurrentDistFromDestination() const {
  // With no target, infinity fails each "near enough" test.
  if (!_currentDestinationTarget) return std::numeric_limits<float>::infinity();
  return glm::distance(Owner()->Position(), _currentDestinationTarget->Position());
}

bool WalkingAgent::ReachedToCurrentDestination() const {
  return _aiPath->ReachedDestination() || CurrentDistFromDestination() < kArrivalDistance;
}

AiPathState WalkingAgent::CurrentAiPathState() {
  if (ReachedToCurrentDestination()) {
    aiPathStateDebug = AiPathState::Reached;
  } else if (_aiPath->ReachedEndOfPath() && !_aiPath->PathPending()) {
    // The end of the path means failure only once no search is pending; until then a new path may
    // still come.
    aiPathStateDebug = AiPathState::Unreachable;
  } else {
    aiPathStateDebug = CanMove() ? AiPathState::MovingToTarget : AiPathState::WaitingToMove;
  }
  return aiPathStateDebug;
}

void WalkingAgent::CalculatePath() { _aiPath->SearchPath(); }
bool WalkingAgent::CanMove() const { return _aiPath->canMove; }
void WalkingAgent::SetCanMove(bool value) { _aiPath->canMove = value; }

void WalkingAgent::GoInSleepMode() {
  _initialized = false;
  Owner()->SetActive(false);
  Owner()->SetPosition(AI_Manager::Instance()->sleepingPoint->Position());
}

void WalkingAgent::WakeAt(Vec3 position, Quat rotation) {
  if (!_animator) _animator = Owner()->GetInChildren<Animator>();
  if (!_aiPath) _aiPath = Owner()->Get<NavAgent>();
  Owner()->SetPose(position, rotation);
  Owner()->SetActive(true);
  // Cleared directly, so OnNewDestination isn't called, and the last visit's target can be set
  // again without counting as unchanged.
  _currentDestinationTarget = nullptr;
  _animator->SetFloat("GenderType", static_cast<float>(genderType));
  SetCanMove(false);
  _initialized = true;
}

void WalkingAgent::ShowOnlySkin(int index) {
  for (int i = 0; i < skinContainer->ChildCount(); ++i) skinContainer->Child(i)->SetActive(i == index);
}

void WalkingAgent::SnapToDestination(float speedFactor) {
  if (!_currentDestinationTarget) return;
  const float t = CustomerManager::Instance()->destinationSnappingSpeed * speedFactor * Time::Delta();
  Owner()->SetRotation(Slerp(Owner()->Rotation(), _currentDestinationTarget->Rotation(), t));
  // Covers a share of the remaining gap each frame; the clamp keeps a long frame from
  // overshooting.
  Owner()->SetPosition(Owner()->Position() +
                       Flat(_currentDestinationTarget->Position() - Owner()->Position()) * Clamp01(t));
}

bool WalkingAgent::PathCheckIsDue(float interval) {
  // The timer grows only when this is called, so call it every frame and from one place at a time:
  // two callers in a frame would share it and double its pace.
  const bool due = _pathGlitchCheckingTimer > interval;
  _pathGlitchCheckingTimer = due ? 0 : _pathGlitchCheckingTimer + Time::Delta();
  return due;
}

void WalkingAgent::SearchPathIfLost() {
  if (std::isinf(_aiPath->RemainingDistance())) CalculatePath();
}

}  // namespace Tillory::Quornfield

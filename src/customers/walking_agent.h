// Someone who walks from target to target on the walk graph: the base of customers and cashiers.
#pragma once

#include "core/gender_type.h"
#include "customers/customer_types.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Tillory::Quornfield {

// Where `index` lies among `count` variants, as the 0..1 that animation clips blend by.
float BlendValue(int index, int count);
template <class E>
float BlendValue(E value) {
  return BlendValue(static_cast<int>(value), EnumCount<E>());
}

class WalkingAgent : public Component {
 public:
  GenderType genderType{};
  // One child for each look.
  Ref<Object> skinContainer;
  AiPathState aiPathStateDebug = AiPathState::WaitingToMove;

  Object* CurrentDestinationTarget() const { return _currentDestinationTarget; }
  // Heads for where the target is now. Setting the same target again changes nothing.
  void SetCurrentDestinationTarget(Object* target);
  float CurrentDistFromDestination() const;
  bool ReachedToCurrentDestination() const;
  AiPathState CurrentAiPathState();
  void CalculatePath();
  bool CanMove() const;
  void SetCanMove(bool value);

  void GoInSleepMode();
  bool Parked() const { return !_initialized; }

 protected:
  virtual void OnNewDestination() {}

  // Stands the agent at a pose, with no destination, ready for a new visit.
  void WakeAt(Vec3 position, Quat rotation);
  void ShowOnlySkin(int index);
  // Eases into the target's place and direction.
  void SnapToDestination(float speedFactor = 1);
  // True once every `interval` seconds.
  bool PathCheckIsDue(float interval);
  void SearchPathIfLost();

  Ref<Animator> _animator;
  Ref<NavAgent> _aiPath;
  Ref<Object> _currentDestinationTarget;
  bool _initialized = false;

 private:
  float _pathGlitchCheckingTimer = 0;
};

}  // namespace Tillory::Quornfield

// Someone looking for work: waits outside with a CV and, once hired, serves at a counter until the shift is over.
#pragma once

#include <string>
#include <vector>

#include "customers/cashier_types.h"
#include "customers/walking_agent.h"

namespace Tillory::Quornfield {

class CashCounter;
class CashierInfoPanel;

class Cashier : public WalkingAgent {
 public:
  // Parts of the model.
  Ref<Object> cvProp;
  Ref<Object> headArrow;
  Ref<Object> interviewCamPoint;
  Ref<CashierInfoPanel> infoPanel;
  // The name of one picture for each look.
  std::vector<std::string> skinWiseFaceSprites;
  float normalWalkSpeed = 1.5f;
  float passiveWalkSpeed = 0.8f;

  CashierState currentState = CashierState::JustInitialized;
  CashierRoadPointsDataSet roadPointsDataSet;
  std::string displayingName;
  int skinIndex = 0;
  CashierWageDatum cashierWageDatum;
  // Counted in ticks of the day clock, which are game minutes.
  int remainingShiftSeconds = 0;
  Ref<CashCounter> cashCounter;

  void Initialize(const CashierRoadPointsDataSet& route, bool previouslyHired);
  // Straight to work at `cashCounter`.
  void SetAsPreviouslyHired(const CashierRoadPointsDataSet& route, int savedSkinIndex);
  void StartInterview();
  void InterviewEnded(CashierHiringStatus status);
  void ShiftOneSecondPassed();
  void SwitchIdleAnimation();
  const std::string& FaceSprite() const { return skinWiseFaceSprites.at(skinIndex); }

 private:
  void Update() override;
  void OnWorldPress() override;

  void TakeNextDecision();
  void ArriveAtOfferPoint();
  void TakeTheJob();
  void Work();
  void GoToEndPoint(float walkDelay);
  void ReleaseWalkAfter(float delay);
  void Snap(float speedFactor);
  void SetEnableInteractionCollider(bool enable);

  void SetSkin(int index);
  void SwitchToAnimation(CashierAnimationType type);
  void SwitchToAnimation(CashierReactionType reaction, bool justSetParams);
  void SetWalkType(CashierWalkType type);
  void SetIdleType(CashierIdleType type);

  CashierAnimationType _currentAnimationType = CashierAnimationType::Idle;
};

}  // namespace Tillory::Quornfield

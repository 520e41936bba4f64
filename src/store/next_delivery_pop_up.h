// The countdown of the running delivery, with its two ways to skip the wait.
#pragma once

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class NextDeliveryPopUp : public Component {
 public:
  Ref<Text> nextDelivryTimeTxt;
  Ref<Text> speedupEnergyTxt;
  // Its parent is the badge.
  Ref<Text> deliveriesInQueueTxt;
  // Slides it in and out by "isPopIn".
  Ref<Animator> Anim;
  Ref<Object> TutorialHand;

  void SpendEnergyClicked(bool watchAd);

 private:
  void OnEnable() override;
  void OnStartDeliveryProcess(float deliverytime, int queueCount);
  void OnEndDeliveryProcess();
  Routine CountDown();
  void ShowTime();

  RoutineHandle countdown;
  float time = 0;
  // The countdown runs while it is set.
  bool isProcessingOrders = false;
  int currentRequiredEnergy = 0;
  bool canSkip = false;
};

}  // namespace Tillory::Quornfield

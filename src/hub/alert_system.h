// The tutorial, and the urgent messages that share Vurir's speech bubble with it. It does not watch the player: the
// code that sees the awaited action ends the step. Progress is one preference for each step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "hub/alert_name.h"
#include "hub/localization_type.h"

namespace Tillory {
class Text;
}

namespace Tillory::Quornfield {

class ScreenArrowHandler;
class TutorialCamera;

struct AlertStep {
  AlertName alertName{};
  AlertType alertType{};
  // Only tested for emptiness: a step without it shows no bubble.
  std::string stepMsg;
  LocalizationType localization{};
  // The camera and the screen-edge arrow turn to the first.
  std::vector<Ref<Object>> worldRefrences;
  std::vector<Ref<Object>> uiRefrences;
  std::vector<Ref<Animator>> AnimatorRefrences;
};

class AlertSystem : public AbstractSingleton<AlertSystem> {
 public:
  std::vector<AlertStep> ShopAlerts;
  // The last step once all are done.
  AlertName activeAlert = AlertName::Welcome3;
  // The length of the list once all are done.
  int alertIndex = 0;

  // Vurir.
  Ref<Animator> AlertAnim;
  Ref<Object> VurirPopBubble;
  Ref<Text> localText;
  Ref<Text> vurirTitleText;

  // What the tutorial hands out, opens up and points with.
  Ref<Object> TruckBoxPoint;
  Ref<Collider> GateInteractionCollider;
  Ref<Object> LookArea;
  Ref<Object> MoveArea;
  std::vector<Ref<Object>> RemaingBtnsToBeOn;
  Ref<Object> ShopBtn;
  Ref<Object> LeaveCheckoutTutorialHand;
  Ref<ScreenArrowHandler> _ScreenArrowHandler;
  Ref<TutorialCamera> camera;

  // Written by the input record and the store screen.
  float actionTime = 0;
  bool movementStarted = false;
  bool isShopOpen = false;
  bool isShopClosedAfter2ndLicensePurchase = false;
  bool UrgentAlertHasTrrigered = false;

  // The steps at which the gates open.
  AlertName shopOpenIndex = AlertName::StoreOpen;
  AlertName startInteractions = AlertName::BoxPick;
  AlertName StartMovingRacks = AlertName::NewFurniturePurchase;
  AlertName StartShoingShopBtn = AlertName::NewLicencePurchase;

  void StartCutom();
  void SetCanStartAlerts();
  void ResumeActiveAlert();
  void SkipAlerts();

  // True while `step` is the one the player is asked for; false for every step once the tutorial is over.
  bool IsActive(AlertName step) const;
  bool IsFinished() const { return alertIndex >= static_cast<int>(ShopAlerts.size()); }
  bool IsStepCompleted(AlertName alertName) const;
  // Sets the active step's key and moves on.
  void OnAlertStepCompleted();
  // OnAlertStepCompleted if `step` is active. Answers whether it was.
  bool CompleteIfActive(AlertName step);
  // The same, but a step whose turn has not come is marked done, to be passed when it does.
  bool CompleteOrMarkDone(AlertName step);
  void OnCustomerProcessed();
  void SpawnAppleOnRackLoad();

  // The bubble shows the term; `alertmsg` is its English wording, for the reader.
  void ShowUrgentVurirAlert(LocalizationType type, std::string_view alertmsg = {});
  void HideVurirAlert();
  void ChangeText(LocalizationType type);
  void WorldArrowOff();
  // Controls on, unless the player is at a counter.
  void ActivateControls();

  bool CanShopOpenAlert() const;
  bool CanStartInteractions() const;
  bool CanStartMoveRacks() const;
  bool CanStartShoingShopBtn() const;

 private:
  static constexpr char kCheckoutsKey[] = "CompleteCheckouts";
  static constexpr int kFirstCheckouts = 2;
  static constexpr int kLaterCheckouts = 5;

  void OnAwake() override;
  void OnEnable() override;
  void Update() override;

  Routine StartCustomDelay();
  void FindFirstUnfinishedStep();
  void CheckGamePlayControllsStatus();
  void OpenUpWhatIsLearnt();
  int CountCheckout(int goal);
  void FinishCheckouts();
  void CheckFreeBoxes();
  Routine GiveAppleBox();

  // Showing a step.
  Routine StartAlerts();
  Routine ActivateNextAlert();
  Routine RestartVurirAlert(LocalizationType type);
  void StopShowing();
  bool MustWait() const;
  void ShowHandCues();
  Task<> ShowStep();
  void ShowBubble(const AlertStep& step);
  void ShowCheckoutCount(int served, int goal);
  void TakeDownStep();
  void HideMarkers(const AlertStep& step);

  // The routine that brings on a step or an urgent alert.
  RoutineHandle showing;
  bool _canStartAlerts = false;
  bool started = false;
  bool isControlsEnabledFirstTime = false;
  bool boxOnItsWay = false;
};

}  // namespace Tillory::Quornfield

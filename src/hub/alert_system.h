// The tutorial, and the urgent messages that share Vurir's speech bubble with it. It does not watch the player: the
// code that sees the awaited action ends the step. Progress is one preference for each step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "hub/alert_name.h"
#include "hub/localization_type.h"

namespace Tillory {
class CameraBrain;
class Text;
class VirtualCamera;
}  // namespace Tillory

namespace Tillory::Brackwen {
class FirstPersonController;
}  // namespace Tillory::Brackwen

namespace Tillory::Quornfield {

class ScreenArrowHandler;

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

  // The turn towards a step's target: `vCam` aims at `LookPoint` and leads at priority 1 over the player's view,
  // whose heading (`MainCam`) and pitch (`FPS`) follow it, so that the view blends back to where it looked.
  Ref<VirtualCamera> vCam;
  Ref<CameraBrain> cam;
  Ref<Object> MainCam;
  Ref<Brackwen::FirstPersonController> FPS;
  Ref<Object> LookPoint;
  float duration = 1.5f;
  float elapsedTime = 0;
  // The way between the shop and the street. A turn towards something on the far side of a wall aims here instead,
  // for a wall is all that the player would see.
  std::optional<Vec3> wayThrough;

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
  // The tutorial's camera leads, or the view is on its way back from it.
  bool IsTurning() const;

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
  Routine RestartVurirAlert();
  void StopShowing();
  bool LaptopMustWait() const;
  void ShowHandCues();
  Task<> ShowStep();
  Task<> ShowNextStep();
  std::optional<Vec3> PointAtFirst(const AlertStep& step);
  void ShowBubble(const AlertStep& step);
  void ShowCheckoutCount(int served, int goal);
  void TakeDownStep();
  void HideMarkers(const AlertStep& step);
  void ShrinkMarkers(const AlertStep& step);

  // The camera's turn.
  Vec3 SightPoint(Vec3 target) const;
  bool IsWalledOff(Vec3 point) const;
  void StartTurn(Vec3 target);
  Task<> MoveLookPoint(Vec3 target);
  Task<> EndTurn();
  void GiveViewBack();
  void FollowTurn();

  // The routine that brings on a step or an urgent alert.
  RoutineHandle showing;
  bool _canStartAlerts = false;
  bool started = false;
  bool isControlsEnabledFirstTime = false;
  bool boxOnItsWay = false;
  // From the controls going off for a turn until they come back.
  bool turnUnderWay = false;
};

}  // namespace Tillory::Quornfield

// Brings candidates to the door, runs the interview, and counts down and saves the shifts of those hired.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/abstract_singleton.h"
#include "customers/abst_ai_management.h"
#include "customers/agent_pool.h"
#include "customers/cashier_types.h"

namespace Tillory {
class VirtualCamera;
}

namespace Tillory::Quornfield {

class CashCounter;
class Cashier;
struct CashierData;

// The base class runs the spawn timer and calls SpawnTimerCompleted, which is where candidates
// come from.
class CashierManager : public AbstractSingleton<CashierManager, Abst_AI_Management> {
 public:
  // Raising this sets hasLicense, through the listener added in OnEnable.
  Event<> OnCashierLicensePurchased;
  bool hasLicense = false;

  // Tuning.
  float customerProcessingTime = 1;
  // The farthest the player may stand from a working cashier with the badge still showing.
  float infoPanelEnableDisableDistance = 5;
  // Hours of the game clock. Left at 0 and 0 the window is empty, and nobody comes or can be
  // hired.
  int minArrivingClockHour = 0;
  int maxArrivingClockHour = 0;
  // The shift uses the whole part: 12.5 gives the same 719 ticks as 12.
  float workingHours = 12;
  // How long a hired cashier reacts before walking, and how long the camera stays after a
  // decision. A rejected one takes 1.2 times as long.
  float ReactionTime = 0.85f;
  BinomialProbability spawnProbability{30};
  std::vector<CashierWageDatum> cashiersWageData;
  std::vector<std::string> maleNames;
  std::vector<std::string> femaleNames;

  // The world.
  Template maleCashierPfb;
  Template femaleCashierPfb;
  // Its number of children caps maxPopulation in Start.
  Ref<Object> offerPointsContainer;
  // The routes that nobody is using.
  std::vector<CashierRoadPointsDataSet> roadPointsDataSets;

  void SpawnIfNeeded();
  // For a cashier that has reached its end point: gives back the route and parks the cashier in
  // the pool.
  void DeactivateCashier(Cashier* cashier);
  bool CanWorkAtThisTime() const;
  bool CanHireMoreCashiers() const;
  bool isAnyCashierHired() const { return !_hiredCashiers.empty(); }
  const std::vector<Ref<Cashier>>& HiredCashiers() const { return _hiredCashiers; }
  // Candidates and hired alike.
  const std::vector<Ref<Cashier>>& SpawnedCashiers() const { return _spawnedCashiers; }

  // The interview.
  bool interviewTransitionCooledDown = true;
  void InvokeInterviewCoolDown();
  // False while the last change is still cooling down.
  bool StartInterview(Cashier* cashier);
  // Hired is not final here: it turns into None when no counter needs a cashier.
  void OnHiringPanelClosed(CashierHiringStatus status);

  // Shifts.
  void GameClockOneSecondPassed();
  // Called by the cashier from Work while its cashCounter is still set.
  void CashierShiftEnded(Cashier* cashier);
  void SavePrefs();
  // The counters must be known by now, because each record is matched to a free one.
  void FetchSavedCashier(const std::vector<CashierData>& cashiersData);

 private:
  void OnAwake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void SpawnTimerCompleted() override { SpawnIfNeeded(); }

  Cashier* TakeCashier(GenderType gender);
  std::string FetchNewName(GenderType gender);
  bool CashierHired(Cashier* cashier);
  void Assign(Cashier* cashier, CashCounter* counter);
  void Restore(const CashierData& record);
  void ToggleInterviewCam(bool enable, float camSwitchDelay, const Object* clonePosRotPoint = nullptr);
  void SetCamPriority();

  AgentPool<Cashier> pool;
  std::vector<Ref<Cashier>> _spawnedCashiers;
  // Those listed here are in _spawnedCashiers as well, until they have walked off.
  std::vector<Ref<Cashier>> _hiredCashiers;
  size_t _maleNameIndex = 0;
  size_t _femaleNameIndex = 0;
  // Empty when no interview is running.
  Ref<Cashier> _interviewingCashier;
  Ref<VirtualCamera> _virtualCamera;
  // The state wanted now, which a delayed camera switch looks up when it fires.
  bool _interviewCamIsLive = false;
};

}  // namespace Tillory::Quornfield

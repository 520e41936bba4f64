/*
 * Brings in candidates, holds one interview at a time and keeps the list of those hired. The spawn
 * timer leads to SpawnIfNeeded, which gives a pooled cashier a name, a wage and a route.
 * StartInterview opens the hiring panel, whose answer returns through OnHiringPanelClosed, and a
 * hire is tied to a counter in Assign. The game clock runs shifts down, but the cashier itself
 * reports the end through CashierShiftEnded. The list is saved on a hire, at the end of a shift
 * and on a pause, and FetchSavedCashier rebuilds it.
 */
#include "customers/cashier_manager.h"

#include <algorithm>
#include <climits>

#include "core/cashier_data.h"
#include "core/debugger.h"
#include "core/extensions.h"
#include "core/item_manager.h"
#include "core/static_data_manager.h"
#include "customers/ai_manager.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/cashier.h"
#include "customers/cashier_hiring_panel.h"
#include "engine/base/time.h"
#include "engine/render/virtual_camera.h"
#include "hub/controls_panel_manager.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {
// Above the 15 that a counter gives its own camera, so the interview view comes first if both are
// raised.
constexpr int kLiveCameraPriority = 20;
constexpr float kCoolDownSeconds = 0.5f;
constexpr int kTicksInHour = 60;
// A restored shift is this many ticks longer.
constexpr int kRestoreBonus = 30;
constexpr float kSpawnGapAfterRestore = 2;
// A pause sooner than this after launch does not write the hired cashiers.
constexpr float kFirstSaveAfterSeconds = 2;
}  // namespace

void CashierManager::OnAwake() {
  ResetSpawnTimer();
  _virtualCamera = Owner()->GetInChildren<VirtualCamera>();
}

void CashierManager::OnEnable() {
  Listen(OnCashierLicensePurchased, [this] { hasLicense = true; });
}

void CashierManager::Start() {
  // Shuffled once and then read in order, so names come in a random order yet none comes round
  // again before its list is used up.
  Extensions::Shuffle(femaleNames);
  Extensions::Shuffle(maleNames);
  Extensions::Shuffle(roadPointsDataSets);
  ToggleInterviewCam(false, 0);
  // Candidates wait on these points, so there may not be more of them than there are places to
  // stand.
  if (offerPointsContainer->ChildCount() < maxPopulation) {
    Debugger::LogError("Max population should not be more than standing points");
    maxPopulation = offerPointsContainer->ChildCount();
  }
}

void CashierManager::Update() {
  // Without the license the timer stands still and no candidate comes.
  if (hasLicense) TickSpawnTimer();
}

// Candidates.

bool CashierManager::CanWorkAtThisTime() const {
  const int hour = UIManager::Instance()->clockHours;
  // The first hour counts and the last does not: with 8 and 20, the hours 8 to 19 pass.
  return hour >= minArrivingClockHour && hour < maxArrivingClockHour;
}

bool CashierManager::CanHireMoreCashiers() const {
  return std::ssize(_hiredCashiers) < CashCounterManager::Instance()->maxHireableCashierCount();
}

void CashierManager::SpawnIfNeeded() {
  // Hired cashiers are in the spawned list too, so they are added to the limit. With a
  // maxPopulation of 3 and 2 hired, up to 5 may exist.
  const bool hasRoom = std::ssize(_spawnedCashiers) < maxPopulation + std::ssize(_hiredCashiers);
  if (!ShopManager::Instance()->isDayTime || !hasRoom || !spawnProbability.IsFirstCaseTrue()) return;
  if (!hasLicense || !CanWorkAtThisTime() || !CanHireMoreCashiers() || roadPointsDataSets.empty()) return;

  ++totalSpawnedCount;
  Cashier* cashier = TakeCashier(DrawGender());
  // Name and wage are set before Initialize, which hands the name to the badge.
  cashier->displayingName = FetchNewName(cashier->genderType);
  cashier->cashierWageDatum = Extensions::GetRandomElement(cashiersWageData);
  cashier->Initialize(roadPointsDataSets.front(), false);
  // Taken off the free list after Initialize, which receives a reference into this list and makes
  // the cashier's own copy.
  roadPointsDataSets.erase(roadPointsDataSets.begin());
}

Cashier* CashierManager::TakeCashier(GenderType gender) {
  const Template& recipe = gender == GenderType::Male ? maleCashierPfb : femaleCashierPfb;
  return _spawnedCashiers.emplace_back(pool.Take(gender, recipe, AI_Manager::Instance()->poolContainer));
}

void CashierManager::DeactivateCashier(Cashier* cashier) {
  // Mends two candidates sharing one offer point: a restored cashier borrowed its route without taking it off the list.
  const bool listed = std::ranges::any_of(roadPointsDataSets, [&](const CashierRoadPointsDataSet& route) {
    return route.offerPoint.Get() == cashier->roadPointsDataSet.offerPoint.Get();
  });
  if (!listed) roadPointsDataSets.push_back(cashier->roadPointsDataSet);
  // The hired list needs no change here, since a worker has already left it in CashierShiftEnded.
  std::erase(_spawnedCashiers, cashier);
  pool.Park(cashier);
}

std::string CashierManager::FetchNewName(GenderType gender) {
  const bool male = gender == GenderType::Male;
  const std::vector<std::string>& names = male ? maleNames : femaleNames;
  // The index keeps growing and the remainder wraps it: three names are used as 0, 1, 2, 0. Each
  // list therefore needs at least one name.
  return names[(male ? _maleNameIndex : _femaleNameIndex)++ % names.size()];
}

// The interview.

void CashierManager::InvokeInterviewCoolDown() {
  // Holds off both a new interview and an answer to the present one for half a second, so quick
  // repeated taps count once.
  interviewTransitionCooledDown = false;
  Invoke(kCoolDownSeconds, [this] { interviewTransitionCooledDown = true; });
}

// The cashier changes its own state only when this returns true, so a refusal must leave
// everything as it was.
bool CashierManager::StartInterview(Cashier* cashier) {
  if (!interviewTransitionCooledDown) return false;
  if (_interviewingCashier) {
    Debugger::LogError("Already Interviewing " + Owner()->name + " Cashier");
    // Mends the first candidate left waiting in an interview that no panel shows any more.
    return false;
  }
  InvokeInterviewCoolDown();
  _interviewingCashier = cashier;
  ToggleInterviewCam(true, 0, cashier->interviewCamPoint);
  ControlsPanelManager::Instance()->ControlsStatusChange(false);
  CashierHiringPanel::Instance()->OpenPanel(cashier);
  return true;
}

void CashierManager::OnHiringPanelClosed(CashierHiringStatus status) {
  Cashier* candidate = _interviewingCashier;
  if (!candidate) return;
  if (candidate->currentState != CashierState::BeingInterviewed) {
    return Debugger::LogError("Cashier was not in interview state");
  }
  // The counter has to be found before InterviewEnded, which sends a hired cashier walking to it
  // at once. With no counter to give, the answer becomes None and the candidate goes back to
  // waiting.
  if (status == CashierHiringStatus::Hired && !CashierHired(candidate)) status = CashierHiringStatus::None;
  // The camera stays to see how a decision is taken.
  ToggleInterviewCam(false, status == CashierHiringStatus::None ? 0 : ReactionTime);
  ControlsPanelManager::Instance()->ControlsStatusChange(true);
  AdsCaller::Instance()->PlayAutoInterstitial(false);
  candidate->InterviewEnded(status);
  // Cleared last; until then StartInterview refuses other candidates.
  _interviewingCashier = nullptr;
}

void CashierManager::ToggleInterviewCam(bool enable, float camSwitchDelay, const Object* clonePosRotPoint) {
  // Closing passes no point, so the camera keeps its pose while the view moves away.
  if (clonePosRotPoint) _virtualCamera->Owner()->SetPose(clonePosRotPoint->Position(), clonePosRotPoint->Rotation());
  _interviewCamIsLive = enable;
  // The delayed call reads _interviewCamIsLive when it fires. If another interview has begun by
  // then, the camera stays live instead of being dropped.
  if (camSwitchDelay > 0) return Invoke(camSwitchDelay, [this] { SetCamPriority(); });
  SetCamPriority();
}

void CashierManager::SetCamPriority() { _virtualCamera->priority = _interviewCamIsLive ? kLiveCameraPriority : 0; }

// Shifts.

bool CashierManager::CashierHired(Cashier* cashier) {
  CashCounter* counter = CashCounterManager::Instance()->CashCounterOnWhichCashierRequired();
  if (!counter) return false;
  // With the default 12 hours this is 12 * 60 - 1 = 719, which the badge shows as 11:59.
  cashier->remainingShiftSeconds = static_cast<int>(workingHours) * kTicksInHour - 1;
  Assign(cashier, counter);
  // Mends a hire, paid in full, lost when the game ends without a pause.
  SavePrefs();
  return true;
}

// Used for new hires and restored ones alike. Both sides of the link are set here, and
// CashierShiftEnded clears the counter's side.
void CashierManager::Assign(Cashier* cashier, CashCounter* counter) {
  cashier->cashCounter = counter;
  counter->hasCashier = true;
  if (std::ranges::count(_hiredCashiers, cashier, &Ref<Cashier>::Get) > 0) {
    Debugger::LogError("Rehiring a hired Cahshier");
  } else {
    _hiredCashiers.emplace_back(cashier);
  }
  // Customers may have queued before anyone served here, so checkout is started for them now.
  if (counter->HasWaitingCustomersInQueue()) counter->CashierCheckout();
}

void CashierManager::GameClockOneSecondPassed() {
  // This only counts. A shift at zero is ended later by the cashier's own Work, so the list does
  // not change during the loop.
  for (Cashier* cashier : _hiredCashiers) cashier->ShiftOneSecondPassed();
}

void CashierManager::CashierShiftEnded(Cashier* cashier) {
  cashier->cashCounter->hasCashier = false;
  cashier->cashCounter->cashierIsWorking = false;
  // Removed before saving, so the finished shift is not written again.
  if (std::erase(_hiredCashiers, cashier) == 0) Debugger::LogError("Shift ending Cashier was not hired");
  // Mends a finished shift coming back, 30 ticks longer, when the game ends without a pause.
  SavePrefs();
}

void CashierManager::OnApplicationPause(bool paused) {
  // Mends hired cashiers lost by a pause that writes the list before the saved ones are back in it.
  if (paused && Time::RealNow() > kFirstSaveAfterSeconds && StaticDataManager::AllDataLoaded()) SavePrefs();
}

void CashierManager::SavePrefs() { ItemManager::Instance()->SaveCashiers(_hiredCashiers); }

void CashierManager::FetchSavedCashier(const std::vector<CashierData>& cashiersData) {
  for (const CashierData& record : cashiersData) {
    // A shift that was used up or running over when saved is not brought back.
    if (record.remainingShiftTime > 0) Restore(record);
  }
}

void CashierManager::Restore(const CashierData& record) {
  // Mends two cashiers at one counter, where the first to end its shift leaves the other working unseen by the rules.
  const std::vector<CashCounter*> free = CashCounterManager::Instance()->CountersWithoutCashier();
  const auto counter =
      std::ranges::find(free, static_cast<CashCounterType>(record.cashCounterAssigned), &CashCounter::cashCounterType);
  // The record is dropped when its counter is taken or no longer among the free ones.
  if (counter == free.end()) return;

  OverrideSpawnTimer(kSpawnGapAfterRestore);
  // A gender number that matches no value falls back to Male.
  Cashier* cashier = TakeCashier(EnumFromInt<GenderType>(record.gender).value_or(GenderType::Male));
  if (std::ranges::count(_hiredCashiers, cashier, &Ref<Cashier>::Get) > 0) {
    return Debugger::LogError("Rehiring a hired Cahshier");
  }
  cashier->displayingName = record.displayName;
  // Mends an overflow on a damaged save.
  cashier->remainingShiftSeconds = std::min(record.remainingShiftTime, INT_MAX - kRestoreBonus) + kRestoreBonus;
  (*counter)->cashierIsWorking = true;
  // Comes before SetAsPreviouslyHired, which places the cashier at the counter's cashierPoint.
  Assign(cashier, *counter);
  // Needs at least one route on the free list, since at(0) throws on an empty one. The route is
  // needed for the way out.
  cashier->SetAsPreviouslyHired(roadPointsDataSets.at(0), record.skinIndex);
}

}  // namespace Tillory::Quornfield

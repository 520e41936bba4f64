// The two steps that count customers, and the free apples that there are to sell them.
#include "core/prefs.h"
#include "customers/customer_manager.h"
#include "engine/io/preferences.h"
#include "hub/alert_system.h"
#include "monetization/events_tracker.h"
#include "player/interaction_system.h"
#include "store/box_manager.h"
#include "store/product_box.h"
#include "store/rack_manager.h"

namespace Tillory::Quornfield {
namespace {
// How many free boxes have been given. They hold apples, whatever the key says.
constexpr char kFreeBoxesKey[] = "FirstOrangeBox";
// Time for the bin to swallow a box.
constexpr float kBinSeconds = 1;

void Report(TutorialStepType step) { EventsTracker::Instance()->TrackTutorialStepStatus(step); }
}  // namespace

void AlertSystem::OnCustomerProcessed() {
  if (IsActive(AlertName::Complete2Checkouts)) {
    if (CountCheckout(kFirstCheckouts) < kFirstCheckouts) return Report(TutorialStepType::CheckoutCompleted_1);
    Report(TutorialStepType::CheckoutCompleted_2);
    Preferences::SetInt(kCheckoutsKey, 0);
    FinishCheckouts();
  } else if (IsActive(AlertName::Complete5Checkouts) && CountCheckout(kLaterCheckouts) == kLaterCheckouts) {
    Report(TutorialStepType::CheckoutsCompleted_5);
    FinishCheckouts();
  }
}

int AlertSystem::CountCheckout(int goal) {
  const int served = Prefs::Plus(Preferences::GetInt(kCheckoutsKey), 1);
  Preferences::SetInt(kCheckoutsKey, served);
  if (!UrgentAlertHasTrrigered) ShowCheckoutCount(served, goal);
  return served;
}

// Under an urgent alert the step is only marked, and is passed over when that alert goes.
void AlertSystem::FinishCheckouts() {
  Preferences::SetBool(EnumName(activeAlert), true);
  if (!UrgentAlertHasTrrigered) OnAlertStepCompleted();
}

// Before the laptop, a player who bins their only goods has no way to get more.
void AlertSystem::OnEnable() {
  Listen(InteractionSystem::Instance()->OnBoxDelete, [this] {
    if (activeAlert < AlertName::LaptopInteractToOpenShop) Invoke(kBinSeconds, [this] { SpawnAppleOnRackLoad(); });
  });
}

void AlertSystem::CheckFreeBoxes() {
  if (Preferences::GetInt(kFreeBoxesKey) == 0) StartAsync(GiveAppleBox());

  RackManager& racks = *RackManager::Instance();
  racks.OnRackPopulated.Remove(this);
  if (Prefs::CustomerProcessed() == 0 && racks.RackCount() == 0 && CustomerManager::Instance()->HasCustomersInShop()) {
    racks.OnRackPopulated.Add(this, &AlertSystem::SpawnAppleOnRackLoad);
  }
}

void AlertSystem::SpawnAppleOnRackLoad() {
  RackManager& racks = *RackManager::Instance();
  // Until the laptop opens, a player who has served someone and then sold out has no way to get goods either.
  const bool canRestock = Prefs::CustomerProcessed() != 0 && activeAlert >= AlertName::LaptopInteractToOpenShop;
  if (canRestock || racks.RackCount() == 0) return racks.OnRackPopulated.Remove(this);
  // Goods on a shelf do not help with the steps that are about the box itself.
  const bool needsBox = racks.availableRacks.empty() || activeAlert <= AlertName::DumpEmptyBox;
  const bool hasBox = !BoxManager::Instance()->boxesWeHave.empty() || boxOnItsWay;
  if (needsBox && !hasBox && Preferences::HasKey(kFreeBoxesKey)) StartAsync(GiveAppleBox());
}

Routine AlertSystem::GiveAppleBox() {
  Preferences::SetInt(kFreeBoxesKey, Prefs::Plus(Preferences::GetInt(kFreeBoxesKey), 1));
  boxOnItsWay = true;
  const Box* box = co_await BoxManager::Instance()->CreateBoxWithItem(ItemType::Apple, -1);
  boxOnItsWay = false;
  if (box) box->Owner()->SetPosition(TruckBoxPoint->Position());
}

}  // namespace Tillory::Quornfield

#include "store/order_system.h"

#include <algorithm>
#include <limits>

#include "core/item_type.h"
#include "core/order_type.h"
#include "core/prefs.h"
#include "core/sound_manager.h"
#include "core/static_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/io/preferences.h"
#include "hub/alert_system.h"
#include "monetization/ab_test_data.h"
#include "store/box_manager.h"
#include "store/shop_manager.h"

namespace Tillory::Quornfield {
namespace {

constexpr int kTutorialTimer = 10;
constexpr float kGrowthPerBox = 1.2509f;
constexpr float kPurgeSeconds = 60;
constexpr float kPurgePostponement = 5;
// For boxes that belong to no entry.
constexpr int kNoSlot = -1;

struct DeliveryPace {
  float sharePerWaitingEntry;
  float secondsForOneBox;
};

DeliveryPace PaceUnderTest() {
  switch (ABTestData::DeliveryTimeCalValue()) {
    case 2:
      return {0.25f, 40};
    case 3:
      return {0.15f, 30};
    case 4:
      return {0.05f, 15};
    default:
      return {0.35f, 55};
  }
}

void SpawnBoxes(OrderItemAsync entry, int slot) {
  AlertSystem::Instance()->CompleteOrMarkDone(AlertName::DeliveryWaiting);
  if (entry.type == OrderType::Product) {
    BoxManager::Instance()->CreateBoxWithItem(static_cast<ItemType>(entry.index), entry.quantity, slot);
  } else {
    BoxManager::Instance()->CreateBoxWithFurniture(entry.index, entry.quantity, slot);
  }
}

}  // namespace

void OrderSystem::Start() {
  // While the cloud copy is wanted, the hub starts the load once the preferences have come.
  if (!inOnLoading && !Prefs::PreferServerData()) StartAsync(LoadData());
}

void OrderSystem::Update() {
  if (QueueItems() > 0 && maxTime <= Time::Now()) {
    if (deletionTime > kPurgeSeconds - kPurgePostponement) deletionTime -= kPurgePostponement;
    ItemTimerCompleted();
  }
  deletionTime += Time::Delta();
  if (deletionTime >= kPurgeSeconds) Purge();
}

// A pause leaves the flag set: the rewarded ad for a skip pauses the app, and a catch-up on its resume finished the
// running entry before the reward skipped the next one too.
void OrderSystem::OnApplicationPause(bool paused) {
  if (paused || std::exchange(isAppPaused, false) || !firstLoaded || !StaticDataManager::AllDataLoaded()) return;
  Log::Info("Loading Order :: ResumeFalse");
  TimeCalculation();
  BoxManager::Instance()->SaveData();
}

float OrderSystem::SecondsLeft() const { return QueueItems() > 0 ? std::max(maxTime - Time::Now(), 0.0f) : 0; }

int OrderSystem::CalculateTimer(int quantity) const {
  if (AlertSystem::Instance()->IsActive(AlertName::DeliveryWaiting)) return kTutorialTimer;
  const DeliveryPace pace = PaceUnderTest();
  const float seconds = std::pow(kGrowthPerBox, static_cast<float>(quantity - 1)) * pace.secondsForOneBox *
                        (pace.sharePerWaitingEntry * static_cast<float>(QueueItems()) + 1);
  const int timer = static_cast<int>(std::ceil(std::min<float>(seconds, kLongestTimer)));
  Log::Info("Order System: {}", timer);
  return timer;
}

void OrderSystem::OrderItems(const std::vector<OrderItem>& orders) {
  if (orders.empty()) return;
  const bool wasIdle = QueueItems() == 0;
  for (const OrderItem& line : orders) {
    ssdn.orderedItems.push_back({.index = line.index,
                                 .quantity = line.quantity,
                                 .type = line.orderType,
                                 .timer = CalculateTimer(line.quantity)});
  }
  if (wasIdle) {
    ProcessQueue();
  } else {
    OnStartDeliveryProcess.Raise(SecondsLeft(), QueueItems() - 1);
  }
  loadIsUrgent = true;
  SaveData(false);
}

void OrderSystem::ProcessQueue() {
  const auto timer = static_cast<float>(Entries()[orderIndex].timer);
  OnStartDeliveryProcess.Raise(timer, QueueItems() - 1);
  maxTime = Time::Now() + timer;
}

void OrderSystem::ItemTimerCompleted() {
  SoundManager::Instance()->PlaySound(SoundType::OrderArrival);
  HandOver(1);
}

void OrderSystem::CheckDeliverySkip() {
  if (QueueItems() > 0) ItemTimerCompleted();
}

// The tutorial's step is done before the next entry starts, so that its hand leaves the pop-up. The spawner may
// report back, and so save the queue, before it returns: the next entry is then still whole and not yet started.
void OrderSystem::HandOver(int count) {
  handOverEnd = orderIndex + count;
  for (int slot = orderIndex; slot < handOverEnd; ++slot) SpawnBoxes(Entries()[slot], slot);
  orderIndex = handOverEnd;
  if (QueueItems() > 0) {
    ProcessQueue();
  } else {
    OnEndDeliveryProcess.Raise();
  }
}

void OrderSystem::BoxIsAvailable(int prefSavingIndex) {
  if (prefSavingIndex >= 0 && prefSavingIndex < handOverEnd) ssdn.orderedItems[prefSavingIndex].delivered = true;
  // Paid goods are always on the disk, and only once: as an entry that waits, or as boxes. The writer keeps the order.
  BoxManager::Instance()->SaveData();
}

// The boxes made stay where they fell, and the rest are owed. They come at once with the next start.
void OrderSystem::BoxesNotMade(int prefSavingIndex, int missing) {
  if (prefSavingIndex < 0 || prefSavingIndex >= handOverEnd) return;
  OrderItemAsync& entry = ssdn.orderedItems[prefSavingIndex];
  entry.quantity = missing;
  entry.timer = 0;
  BoxManager::Instance()->SaveData();
}

// The spawner knows an entry by its position, so none may shift while it is still making boxes.
void OrderSystem::Purge() {
  const auto handedOver = std::span(Entries()).first(orderIndex);
  if (!std::ranges::all_of(handedOver, &OrderItemAsync::delivered)) return;
  deletionTime = 0;
  if (handedOver.empty()) return;
  ssdn.orderedItems.erase(Entries().begin(), Entries().begin() + std::exchange(orderIndex, 0));
  handOverEnd = 0;
  SaveData(false);
}

void OrderSystem::NoteTimeLeft() {
  // An entry in the spawner's hands is no longer counting.
  if (QueueItems() > 0 && orderIndex >= handOverEnd) {
    ssdn.orderedItems[orderIndex].timer = static_cast<int>(SecondsLeft());
  }
}

int OrderSystem::SpendTime(std::span<OrderItemAsync> entries, int64_t seconds) {
  int covered = 0;
  bool waiting = false;
  for (OrderItemAsync& entry : entries) {
    Log::Info("Loading Order :: =>{}", seconds);
    seconds -= entry.timer;
    Log::Info("Loading Order :: ==>{} Aseconds=>{}", entry.timer, seconds);
    if (seconds < 0 || waiting) {
      if (!waiting) {
        // A clock set back by centuries would overflow the timer and so deliver at once.
        entry.timer = static_cast<int>(std::min<int64_t>(-seconds, std::numeric_limits<int>::max()));
      }
      Log::Info("Loading Order :: ==>{} ABseconds=>{}", entry.timer, seconds);
      waiting = true;
      continue;
    }
    const AlertSystem& tutorial = *AlertSystem::Instance();
    Log::Info("LOG STEP :: {} :: {}", EnumName(tutorial.activeAlert),
              tutorial.IsActive(AlertName::DeliveryWaiting) ? "True" : "False");
    ++covered;
  }
  return covered;
}

void OrderSystem::TimeCalculation() {
  HandOver(SpendTime(std::span(ssdn.orderedItems).subspan(orderIndex), SecondsSinceLastSave()));
}

void OrderSystem::OrderSpecialFurnitureCrate(ElectronicEquipmentType type) {
  BoxManager::Instance()->CreateBoxWithSpecialFurniture(static_cast<int>(type), 1, kNoSlot);
}

void OrderSystem::OrderNewCashCounter(CashCounterType type) {
  BoxManager::Instance()->CreateBoxWithCashCounter(type, 1, kNoSlot);
}

void OrderSystem::SpawnBox(Box* box, ItemType type) { ShopManager::Instance()->OnBoxDropAction.Raise(box, type); }

void OrderSystem::AddFewTempItems() {
  constexpr int kLines = 5;
  constexpr int kLastProduct = 24;
  std::vector<OrderItem> lines(kLines);
  for (OrderItem& line : lines) line = {Random::Range(1, kLastProduct + 1), Random::Range(1, 3), OrderType::Product};
  OrderItems(lines);
}

}  // namespace Tillory::Quornfield

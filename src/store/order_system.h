// The delivery queue. Each bought line waits out its timer in turn and is then handed to the box spawner. The queue
// is stored with the wall-clock time, so that time spent away counts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/cash_counter_type.h"
#include "store/order_data.h"
#include "store/order_item.h"

namespace Tillory::Quornfield {

class Box;
enum class ElectronicEquipmentType;
enum class ItemType;

class OrderSystem : public AbstractSingleton<OrderSystem> {
 public:
  // A timer started, or the queue grew behind it: seconds left, and entries waiting behind.
  Event<float, int> OnStartDeliveryProcess;
  Event<> OnEndDeliveryProcess;

  // The next resume does not count its time away. Set while the ad for a skip plays.
  bool isAppPaused = false;
  void PauseLoading(bool v) { isAppPaused = v; }

  const std::vector<OrderItemAsync>& Entries() const { return ssdn.orderedItems; }
  // Entries not yet handed over, the running one included.
  int QueueItems() const { return static_cast<int>(Entries().size()) - orderIndex; }
  float SecondsLeft() const;
  bool FirstLoaded() const { return firstLoaded; }

  void OrderItems(const std::vector<OrderItem>& orders);
  int CalculateTimer(int quantity) const;
  void SkipDeliveryProcess() { CheckDeliverySkip(); }
  // From the spawner, once the last box of the entry at that position exists.
  void BoxIsAvailable(int prefSavingIndex);
  // From the spawner, when it stopped with `missing` boxes of that entry still to make.
  void BoxesNotMade(int prefSavingIndex, int missing);
  // Works the time since the last save off against the waiting entries.
  void TimeCalculation();

  // These arrive at once, outside the queue.
  void OrderSpecialFurnitureCrate(ElectronicEquipmentType type);
  void OrderNewCashCounter(CashCounterType type);
  void SpawnBox(Box* box, ItemType type);
  // A developer's aid: five random lines.
  void AddFewTempItems();

  // With `time`, the delivery notification is scheduled too. Nothing is written before the stored queue is loaded.
  void SaveData(bool time);
  // Takes over an order.dat if there is one, and loads the stored queue unless that has begun.
  void LoadOrderData();
  static void SaveTilloryData(const TilloryData& data);

 private:
  static constexpr int kLongestTimer = 900;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void ProcessQueue();
  void ItemTimerCompleted();
  void CheckDeliverySkip();
  // Gives the next `count` entries to the spawner and starts the one after them.
  void HandOver(int count);
  void Purge();
  // Writes what is left of the running timer into its entry.
  void NoteTimeLeft();
  // Takes in stored entries, `secondsAway` after they were stored, before or behind those that wait already.
  void Admit(std::vector<OrderItemAsync> entries, int64_t secondsAway, bool ahead);
  // How many of the entries that time covers. The next one's timer is shortened by what is left of it.
  static int SpendTime(std::span<OrderItemAsync> entries, int64_t seconds);
  static int64_t SecondsSinceLastSave();

  Routine LoadData();
  Routine Migrate();
  static Task<std::optional<TilloryDataNEW>> DeserializeFromJsonToListAsync(std::string json);
  static Task<std::optional<TilloryData>> LoadDataFromDAT();
  void PopulateData(TilloryData data, bool file);
  static void DeleteFile(bool file);

  TilloryDataNEW ssdn;
  // The running entry. Those before it have been handed over, and are delivered once their boxes exist.
  int orderIndex = 0;
  // Past the last entry given to the spawner. Only those may be marked delivered.
  int handOverEnd = 0;
  // Game time at which the running entry is due.
  float maxTime = 0;
  float deletionTime = 0;
  bool inOnLoading = false;
  bool firstLoaded = false;
  bool migrating = false;
  // Something waits to be saved, so the load must not be put off any longer.
  bool loadIsUrgent = false;
};

}  // namespace Tillory::Quornfield

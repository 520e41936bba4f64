// The delivery queue. Each bought line waits out its timer in turn and is then handed to the box spawner. The queue
// is stored with the wall-clock time, so that time spent away counts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/abstract_singleton.h"
#include "store/order_data.h"
#include "store/order_item.h"

namespace Tillory::Quornfield {

class Box;
enum class CashCounterType;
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
  void CheckDeliverySkip();

  TilloryDataNEW ssdn;
  int orderIndex = 0;
  bool firstLoaded = false;
};

}  // namespace Tillory::Quornfield

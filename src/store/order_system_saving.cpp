// OrderSystem: the queue in the preferences, and the order.dat of older versions.
#include <algorithm>
#include <numeric>

#include "core/item_manager.h"
#include "core/notification_manager.h"
#include "core/order_type.h"
#include "core/static_data_manager.h"
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "store/box_manager.h"
#include "store/order_system.h"

namespace Tillory::Quornfield {
namespace {

constexpr char kQueueKey[] = "ORDERED_DATA_KEY";
constexpr char kTimeKey[] = "ORDER_TIME";
constexpr char kLegacyKey[] = "ORDERED_DATA";
constexpr char kLegacyFile[] = "order.dat";
constexpr float kLoadDelay = 8;
constexpr float kLoadRetry = 1;
// A cart line has always been counted in a byte.
constexpr int kMostBoxes = 255;

std::chrono::local_seconds WallClock() { return std::chrono::floor<std::chrono::seconds>(Time::LocalNow()); }

// Negative when the clock was set back: the first entry that waits then waits that much longer.
std::optional<int64_t> SecondsSince(std::string_view stamp) {
  const auto then = ParseOrderTime(stamp);
  return then ? std::optional((WallClock() - *then).count()) : std::nullopt;
}

bool IsDeliverable(const OrderItemAsync& entry) {
  const bool known = entry.type == OrderType::Product
                         ? entry.index >= 1 && entry.index <= std::ssize(ProductCatalogue().items)
                         : entry.index >= 0 && entry.index < std::ssize(ShopCatalogue().shop.furnitures);
  return known && entry.quantity >= 1 && entry.quantity <= kMostBoxes;
}

// Leaves the entries that are still owed and that the catalogue can supply.
void KeepOwed(std::vector<OrderItemAsync>& entries) {
  std::erase_if(entries, [](const OrderItemAsync& entry) {
    // Delivered goods would come a second time for nothing.
    if (entry.delivered) return true;
    if (IsDeliverable(entry)) return false;
    Log::Warning("Loading Order :: dropped {} of unknown goods {}", entry.quantity, entry.index);
    return true;
  });
}

}  // namespace

int64_t OrderSystem::SecondsSinceLastSave() { return SecondsSince(Preferences::GetString(kTimeKey)).value_or(0); }

void OrderSystem::SaveData(bool time) {
  if (!firstLoaded) return;
  NoteTimeLeft();
  Preferences::SetString(kQueueKey, EncodeOrderQueue(ssdn));
  // Every write: the running timer was just cut to what is left, and read against an older time the time away would
  // count twice.
  Preferences::SetString(kTimeKey, FormatOrderTime(WallClock()));
  Preferences::Save();
  if (!time || Entries().empty()) return;
  // Entries already delivered would put the notice off past the arrival of the goods.
  const int64_t seconds =
      std::transform_reduce(Entries().begin() + orderIndex, Entries().end(), int64_t{0}, std::plus(),
                            [](const OrderItemAsync& entry) { return entry.delivered ? 0 : int64_t{entry.timer}; });
  NotificationManager::Instance()->SetDeliveryNotification(RoundToInt(static_cast<float>(seconds) / 60));
}

void OrderSystem::SaveTilloryData(const TilloryData& data) {
  Preferences::SetString(kLegacyKey, EncodeLegacyOrders(data));
  Preferences::Save();
}

void OrderSystem::Admit(std::vector<OrderItemAsync> entries, int64_t secondsAway, bool ahead) {
  KeepOwed(entries);
  for (OrderItemAsync& entry : entries) entry.timer = std::clamp(entry.timer, 0, kLongestTimer);
  const int due = SpendTime(entries, secondsAway);

  NoteTimeLeft();
  std::vector<OrderItemAsync>& queue = ssdn.orderedItems;
  queue.insert(ahead ? queue.begin() + orderIndex : queue.end(), entries.begin() + due, entries.end());
  queue.insert(queue.begin() + orderIndex, entries.begin(), entries.begin() + due);
  HandOver(due);
}

Task<std::optional<TilloryDataNEW>> OrderSystem::DeserializeFromJsonToListAsync(std::string json) {
  return OnPool([json = std::move(json)] { return DecodeOrderQueue(json); });
}

Routine OrderSystem::LoadData() {
  inOnLoading = true;
  const float due = Time::RealNow() + kLoadDelay;
  co_await Until([&] { return loadIsUrgent || Time::RealNow() >= due; });
  while (!StaticDataManager::AllDataLoaded()) co_await RealSeconds(kLoadRetry);

  const std::string json = Preferences::GetString(kQueueKey);
  if (json.empty() && Entries().empty()) {
    firstLoaded = true;
    co_return;
  }
  std::optional<TilloryDataNEW> stored = co_await DeserializeFromJsonToListAsync(json);
  Log::Info("ssdn{}", stored ? "Tillory.Quornfield.TilloryDataNEW" : "");
  // Saving only after the catch-up left the queue cut to the time away but the time of the save as it was: read after
  // a crash, the time away would count twice. The queue is written with the catch-up.
  firstLoaded = true;
  Admit(std::move(stored).value_or(TilloryDataNEW{}).orderedItems, SecondsSinceLastSave(), true);
  BoxManager::Instance()->SaveData();
}

void OrderSystem::LoadOrderData() {
  if (!std::exchange(migrating, true)) StartAsync(Migrate());
}

Task<std::optional<TilloryData>> OrderSystem::LoadDataFromDAT() {
  return OnPool([path = DataFolder::Path(kLegacyFile)]() -> std::optional<TilloryData> {
    try {
      const std::optional<std::string> bytes = Files::Read(path);
      return bytes ? DecodeOrderFile(*bytes) : std::nullopt;
    } catch (const FileError&) {
      return std::nullopt;
    }
  });
}

Routine OrderSystem::Migrate() {
  std::optional<TilloryData> legacy = co_await LoadDataFromDAT();
  if (!inOnLoading) StartAsync(LoadData());
  if (!legacy) co_return;
  loadIsUrgent = true;
  co_await Until([this] { return firstLoaded; });
  PopulateData(std::move(*legacy), true);
}

void OrderSystem::PopulateData(TilloryData data, bool file) {
  KeepOwed(data.orderedItems);
  const int firstTimer = data.orderedItems.empty() ? 0 : std::clamp(data.orderedItems[0].timer, 0, kLongestTimer);
  Admit(std::move(data.orderedItems), SecondsSince(data.currentDateTime).value_or(firstTimer), false);
  // Saved before the old queue is deleted: in between, a crash lost the migrated goods.
  SaveData(false);
  Preferences::Flush();
  DeleteFile(file);
}

void OrderSystem::DeleteFile(bool file) {
  Preferences::DeleteKey(kLegacyKey);
  if (file) Files::Remove(DataFolder::Path(kLegacyFile));
}

}  // namespace Tillory::Quornfield

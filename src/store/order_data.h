// The delivery queue as it is stored: as JSON in the preferences, and by older versions in order.dat.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tillory::Quornfield {

enum class OrderType;

struct OrderItemAsync {
  // The product's ItemType, or a place in the catalogue's furniture list.
  int index = 0;
  // Boxes.
  int quantity = 0;
  OrderType type{};
  // Its boxes exist in the world.
  bool delivered = false;
  // Seconds: its whole delivery time, or what was left of it at the last save.
  int timer = 0;

  bool operator==(const OrderItemAsync&) const = default;
};

struct TilloryDataNEW {
  std::vector<OrderItemAsync> orderedItems;

  void AddOrders(std::span<const OrderItemAsync> orders) {
    orderedItems.insert(orderedItems.end(), orders.begin(), orders.end());
  }
};

// The queue of older versions.
struct TilloryData {
  std::string currentDateTime;
  std::vector<OrderItemAsync> orderedItems;
};

std::string EncodeOrderQueue(const TilloryDataNEW& queue);
std::string EncodeLegacyOrders(const TilloryData& queue);
// These two are safe for hostile input, on any thread, and give nothing for what they cannot read.
std::optional<TilloryDataNEW> DecodeOrderQueue(std::string_view json);
std::optional<TilloryData> DecodeOrderFile(std::string_view bytes);

// "2026-03-14 09:26:53"
std::string FormatOrderTime(std::chrono::local_seconds time);
std::optional<std::chrono::local_seconds> ParseOrderTime(std::string_view text);

}  // namespace Tillory::Quornfield

/*
 * Converts the delivery queue to and from JSON, reads the older order.dat, and turns order times
 * into text and back. Both decoders catch the format error thrown while reading and return nullopt
 * instead, so a caller has only an empty result to check. The time parser relies on the formatter
 * to reject bad input.
 */
#include "store/order_data.h"

#include <fmt/core.h>

#include <charconv>

#include "core/order_type.h"
#include "engine/io/nrbf.h"

namespace Tillory::Quornfield {
namespace {

// TilloryData as order.dat holds it.
struct OrderFile {
  // Kept apart from TilloryData because the list has its own type in this format; DecodeOrderFile
  // moves both fields across.
  std::string currentDateTime;
  NrbfList<OrderItemAsync> orderedItems;
};
TILLORY_RECORD(OrderFile, currentDateTime, orderedItems)
TILLORY_NRBF_CLASS(OrderFile, "Tillory.Quornfield.TilloryData")

}  // namespace

TILLORY_RECORD(OrderItemAsync, index, quantity, type, delivered, timer)
TILLORY_NRBF_CLASS(OrderItemAsync, "Tillory.Quornfield.OrderItemAsync")
TILLORY_RECORD(TilloryDataNEW, orderedItems)
TILLORY_RECORD(TilloryData, currentDateTime, orderedItems)

std::string EncodeOrderQueue(const TilloryDataNEW& queue) { return ToJsonText(queue); }
std::string EncodeLegacyOrders(const TilloryData& queue) { return ToJsonText(queue); }

std::optional<TilloryDataNEW> DecodeOrderQueue(std::string_view json) {
  try {
    return FromJsonText<TilloryDataNEW>(json);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::optional<TilloryData> DecodeOrderFile(std::string_view bytes) {
  try {
    auto file = FromNrbf<OrderFile>(bytes);
    return TilloryData{std::move(file.currentDateTime), std::move(file.orderedItems)};
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string FormatOrderTime(std::chrono::local_seconds time) {
  // Rounds down, not towards zero, so the clock part is never negative, even for times before
  // 1970.
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<std::chrono::local_seconds> ParseOrderTime(std::string_view text) {
  using namespace std::chrono;
  // The fixed length keeps every field read below within the text.
  if (text.size() != std::string_view("yyyy-MM-dd HH:mm:ss").size()) return std::nullopt;
  const auto field = [text](size_t start, size_t length) {
    // Stays 0 if no number is found, which the final comparison then catches, as "00" differs from
    // what was typed.
    int value = 0;
    std::from_chars(text.data() + start, text.data() + start + length, value);
    return value;
  };
  const year_month_day date = year(field(0, 4)) / field(5, 2) / field(8, 2);
  // Stops dates such as 2026-02-30 before they are turned into days.
  if (!date.ok()) return std::nullopt;
  // Hours, minutes and seconds are not checked here but carry over: "2026-03-14 25:00:00" becomes
  // 01:00:00 on the 15th, which formats differently and is refused. A wrong separator is caught
  // the same way.
  const local_seconds time = local_days(date) + hours(field(11, 2)) + minutes(field(14, 2)) + seconds(field(17, 2));
  // Whatever was out of range, or no number, does not read back the same.
  return FormatOrderTime(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace Tillory::Quornfield

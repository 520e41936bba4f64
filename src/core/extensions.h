// Small functions that the whole game shares: money text, rounding, arcs and random picks, and the text forms of an
// event's values.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "platform/analytics.h"

namespace Tillory {

using EventValue = std::variant<int, float, double, bool, std::string>;
// The named values of one event, in the order they are sent:
//   {{"level", 3}, {"currencyName", "cash"}, {"currencySink", LoweredName(sink)}}
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// Numbers in their shortest form, switches as "True" and "False".
std::string ToText(const EventValue& value);

class Extensions {
 public:
  // "5.50": two decimals, a point, no groups.
  static std::string ToString_F2_InvariantCulture(float value);
  // "$2.5", or "$2,5" on a device whose language writes a decimal comma. No more digits than it takes.
  static std::string ToPriceInDeviceCulture(float value);
  // Halves go away from zero.
  static float RoundOff(float value, int decimalPlaces);
  // The value in whole hundredths, once all past the thousandths is dropped; halves go to the even neighbour.
  static float RoundToDecimalPlaces_test(float value);
  // The flight of an item as `t` goes from 0 to 1: `height` above the straight line halfway.
  static Vec3 CalculateCurvedPosition(Vec3 initialPos, Vec3 finalPos, float t, float height);

  static bool InCameraView(Vec3 position);
  static bool IsPointerOverUIObject();
  static void ShowAndroidToast(std::string_view message);

  // Each value as its text.
  static TextParameters ToStringDictionary(const EventParameters& parameters);
  // "a: 1, b: 2"
  static std::string ToSingleString(const EventParameters& parameters);

  // The default value for an empty list.
  template <class List>
  static std::iter_value_t<decltype(std::begin(std::declval<List&>()))> GetRandomElement(const List& list) {
    if (std::empty(list)) return {};
    return Random::Pick(list);
  }

  // -1 for an empty list.
  template <class List>
  static int GetRandomIndex(const List& list) {
    return std::empty(list) ? -1 : Random::Range(0, static_cast<int>(std::size(list)));
  }

  template <class List>
  static List& Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
    return list;
  }

  template <class E>
  static int GetEnumLength(E /*any*/ = {}) {
    return EnumCount<E>();
  }
  template <class E>
  static int Length(E /*any*/) {
    return EnumCount<E>();
  }
};

}  // namespace Tillory

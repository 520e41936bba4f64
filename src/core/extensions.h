// Small functions that the whole game shares: money text, rounding, arcs and random picks.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/enums.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace Tillory::Quornfield::Extensions {

// "5.50": two decimals, a point, no groups.
std::string ToString_F2_InvariantCulture(float value);
// "$2.5", or "$2,5" on a device whose language writes a decimal comma. No more digits than it takes.
std::string ToPriceInDeviceCulture(float value);
// Halves go away from zero.
float RoundOff(float value, int decimalPlaces);
// The value in whole hundredths, once all past the thousandths is dropped; halves go to the even neighbour.
float RoundToDecimalPlaces_test(float value);
// The flight of an item as `t` goes from 0 to 1: `height` above the straight line halfway.
Vec3 CalculateCurvedPosition(Vec3 initialPos, Vec3 finalPos, float t, float height);

bool InCameraView(Vec3 position);
bool IsPointerOverUIObject();
void ShowAndroidToast(std::string_view message);

// -1 for an empty list.
template <class List>
int GetRandomIndex(const List& list) {
  return std::empty(list) ? -1 : Random::Range(0, static_cast<int>(std::size(list)));
}

// The default value for an empty list.
template <class List>
std::iter_value_t<decltype(std::begin(std::declval<List&>()))> GetRandomElement(const List& list) {
  if (std::empty(list)) return {};
  return Random::Pick(list);
}

template <class List>
List& Shuffle(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
  return list;
}

template <class E>
int GetEnumLength(E /*any*/ = {}) {
  return EnumCount<E>();
}
template <class E>
int Length(E /*any*/) {
  return EnumCount<E>();
}

}  // namespace Tillory::Quornfield::Extensions

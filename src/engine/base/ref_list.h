// Lists of Refs, searched by identity.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/ref.h"

namespace Tillory {

template <class T, class U>
bool Holds(const std::vector<Ref<T>>& list, const U* target) {
  return std::ranges::any_of(list, [target](const Ref<T>& entry) { return entry.Get() == target; });
}

// False when it was not there.
template <class T, class U>
bool Drop(std::vector<Ref<T>>& list, const U* target) {
  return std::erase_if(list, [target](const Ref<T>& entry) { return entry.Get() == target; }) > 0;
}

template <class T>
bool AllAlive(const std::vector<Ref<T>>& list) {
  return std::ranges::all_of(list, [](const Ref<T>& entry) { return entry.Get() != nullptr; });
}

}  // namespace Tillory

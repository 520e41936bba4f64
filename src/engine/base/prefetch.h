// Asking for memory ahead of reading it, for the per-frame loops over things scattered about the heap. Between two
// frames the drawing pushes the world out of the caches; asked for a few at a time, the misses overlap instead of
// queueing. A prefetch never faults, so a stale or empty address is harmless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"

namespace Tillory {

inline constexpr size_t kPrefetchAhead = 4;
inline constexpr uintptr_t kCacheLine = 64;

// Every line that `*object` lies on.
template <class T>
void PrefetchWhole(const T* object) {
  const uintptr_t first = reinterpret_cast<uintptr_t>(object) & ~(kCacheLine - 1);
  const uintptr_t last = (reinterpret_cast<uintptr_t>(object) + sizeof(T) - 1) & ~(kCacheLine - 1);
  for (uintptr_t line = first; line <= last; line += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

template <class T>
void PrefetchAll(const std::vector<Ref<T>>& refs) {
  for (const Ref<T>& ref : refs) ref.Prefetch();
}

// Asks for the first `lines` lines of the target of `refs[index + 2 * kPrefetchAhead]`, and gives `inside` the one at
// `index + kPrefetchAhead`, whose lines have been asked for already, to ask for what it reads through.
template <class T, class Inside>
void PrefetchAhead(const std::vector<Ref<T>>& refs, size_t index, Inside&& inside, int lines = 1) {
  if (index + 2 * kPrefetchAhead < refs.size()) refs[index + 2 * kPrefetchAhead].Prefetch(lines);
  if (index + kPrefetchAhead < refs.size()) {
    if (const T* ahead = refs[index + kPrefetchAhead].Get()) inside(*ahead);
  }
}

}  // namespace Tillory

// How goods are packed. Every sales shelf is one bay of the same size, each StorageType is a grid in that bay, and
// each product is sized to a cell of its grid. A box is the same bay, a little smaller, so one box fills one shelf.
#pragma once

#include <span>
#include <vector>

#include "core/rack_type.h"
#include "core/storage_type.h"
#include "engine/base/math.h"

namespace Tillory::Quornfield {

inline constexpr float kBayWidth = 0.69f;
inline constexpr float kBayDepth = 0.47f;
// The size of things in a box, against their size on a shelf.
inline constexpr float kBoxedScale = 0.72f;

struct Packing {
  StorageType storageType;
  RackType rackType;
  int across;
  int deep;
  int high;
  // Of a full stack.
  float height;

  // The room for one item.
  Vec3 Cell() const;
  // Around the middle of the bay, from the back row to the front and each stack from the bottom. See StackedAt.
  std::vector<Vec3> Slots() const;
};

std::span<const Packing> Packings();
// Throws for a type that is none or several of them.
const Packing& PackingOf(StorageType storageType);

}  // namespace Tillory::Quornfield

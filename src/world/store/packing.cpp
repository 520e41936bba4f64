/*
 * Holds the table of packings, and works out from a row how big an item may be and where each one
 * goes. Cell and Slots divide the same bay by the same counts, so an item sized by one fits the
 * places given by the other.
 */
#include "world/store/packing.h"

#include <algorithm>
#include <stdexcept>

namespace Tillory::Quornfield {
namespace {

using enum StorageType;
using enum RackType;

// The share of the distance between neighbours that an item may fill.
constexpr float kSnugness = 0.94f;

// The numbers are across, deep, high and the height of the stack. They are what counts, since a
// name may differ from them: SH_4x1x1_B3_4x1x1 is packed 2 by 2.
constexpr Packing kPackings[] = {
    {FR_4x3x1_B1_4x3x1, VegetableRack, 4, 3, 1, 0.17f}, {FR_3x2x1_B2_3x2x1, VegetableRack, 3, 2, 1, 0.21f},
    {SH_4x3x1_B1_4x3x1, DryRack, 4, 3, 1, 0.29f},       {SH_4x2x1_B2_4x2x1, DryRack, 4, 2, 1, 0.29f},
    {SH_5x2x2_B3_5x2x2, DryRack, 5, 2, 2, 0.28f},       {SH_4x2x1_B4_4x2x1, DryRack, 4, 2, 1, 0.26f},
    {SH_4x3x1_B5_4x3x1, DryRack, 4, 3, 1, 0.2f},        {SH_4x1x1_B3_4x1x1, DryRack, 2, 2, 1, 0.29f},
    {SH_3x4x1_B6_1x3x4, DryRack, 4, 3, 1, 0.24f},       {FG_5x2x1_B1_5x2x1, Fridge, 5, 2, 1, 0.29f},
    {FG_4x2x1_B2_4x2x1, Fridge, 4, 2, 1, 0.22f},        {FG_3x2x2_B2_3x2x2, Fridge, 3, 2, 2, 0.2f},
    {FG_4x2x2_B2_4x2x2, Fridge, 4, 2, 2, 0.28f},        {FG_3x3x1_B3_3x3x1, Fridge, 3, 3, 1, 0.2f},
    {IC_2x2x6_B1_2x2x6, Freezer, 2, 2, 6, 0.28f},       {IC_3x3x2_B2_3x3x2, Freezer, 3, 3, 2, 0.28f},
    {DL_4x2x1_B1_2x2x2, Deli, 4, 2, 1, 0.16f},          {DL_4x2x1_B1_4x1x2, Deli, 4, 2, 1, 0.16f},
    {B1_1X1X1_Battery, Storage, 2, 2, 1, 0.29f},
};

}  // namespace

// For the first row this gives 0.69 * 0.94 / 4 = 0.162 across, 0.17 up and 0.147 deep. Room is
// left between neighbours, but not between tiers.
Vec3 Packing::Cell() const {
  return Vec3(kBayWidth * kSnugness, height, kBayDepth * kSnugness) / Vec3(across, high, deep);
}

std::vector<Vec3> Packing::Slots() const {
  const auto middleOf = [](int index, int count, float length) { return ((index + 0.5f) / count - 0.5f) * length; };
  std::vector<Vec3> slots;
  for (int row = deep - 1; row >= 0; --row) {
    for (int tier = 0; tier < high; ++tier) {
      for (int column = 0; column < across; ++column) {
        // The y is the number of the tier, not a height in metres. With four across, column 0 lies
        // at (0.125 - 0.5) * 0.69 = -0.259.
        slots.emplace_back(middleOf(column, across, kBayWidth), tier, middleOf(row, deep, kBayDepth));
      }
    }
  }
  return slots;
}

std::span<const Packing> Packings() { return kPackings; }

const Packing& PackingOf(StorageType storageType) {
  const Packing* found = std::ranges::find(kPackings, storageType, &Packing::storageType);
  if (found == std::end(kPackings)) throw std::out_of_range("no packing for that storage type");
  return *found;
}

}  // namespace Tillory::Quornfield

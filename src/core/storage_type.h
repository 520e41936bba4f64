// The slot layouts of shelves and boxes, as bit flags. A name gives the shelf's grid, then the box and its grid.
#pragma once

#include "engine/base/enums.h"

namespace Tillory::Quornfield {

enum class StorageType {
  None = 0,
  FR_4x3x1_B1_4x3x1 = 1 << 0,
  SH_4x3x1_B1_4x3x1 = 1 << 1,
  SH_4x2x1_B2_4x2x1 = 1 << 2,
  SH_5x2x2_B3_5x2x2 = 1 << 3,
  SH_4x2x1_B4_4x2x1 = 1 << 4,
  SH_4x3x1_B5_4x3x1 = 1 << 5,
  SH_4x1x1_B3_4x1x1 = 1 << 6,
  SH_3x4x1_B6_1x3x4 = 1 << 7,
  FG_5x2x1_B1_5x2x1 = 1 << 8,
  FG_4x2x1_B2_4x2x1 = 1 << 9,
  FG_3x2x2_B2_3x2x2 = 1 << 10,
  FG_4x2x2_B2_4x2x2 = 1 << 11,
  FG_3x3x1_B3_3x3x1 = 1 << 12,
  IC_2x2x6_B1_2x2x6 = 1 << 13,
  IC_3x3x2_B2_3x3x2 = 1 << 14,
  FR_3x2x1_B2_3x2x1 = 1 << 15,
  DL_4x2x1_B1_2x2x2 = 1 << 16,
  DL_4x2x1_B1_4x1x2 = 1 << 17,
  B1_1X1X1_Battery = 1 << 18,
};
BOOST_DESCRIBE_ENUM(StorageType, None, FR_4x3x1_B1_4x3x1, SH_4x3x1_B1_4x3x1, SH_4x2x1_B2_4x2x1, SH_5x2x2_B3_5x2x2,
                    SH_4x2x1_B4_4x2x1, SH_4x3x1_B5_4x3x1, SH_4x1x1_B3_4x1x1, SH_3x4x1_B6_1x3x4, FG_5x2x1_B1_5x2x1,
                    FG_4x2x1_B2_4x2x1, FG_3x2x2_B2_3x2x2, FG_4x2x2_B2_4x2x2, FG_3x3x1_B3_3x3x1, IC_2x2x6_B1_2x2x6,
                    IC_3x3x2_B2_3x3x2, FR_3x2x1_B2_3x2x1, DL_4x2x1_B1_2x2x2, DL_4x2x1_B1_4x1x2, B1_1X1X1_Battery)

constexpr StorageType operator|(StorageType a, StorageType b) {
  return static_cast<StorageType>(static_cast<int>(a) | static_cast<int>(b));
}

// A product fits a layout when all its bits are in the layout's mask.
constexpr bool Fits(StorageType product, StorageType layoutMask) { return (layoutMask | product) == layoutMask; }

}  // namespace Tillory::Quornfield

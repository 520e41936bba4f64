// Where everything stands. The street runs along X and the shop looks at it from +Z. All ground that can be walked
// on lies at height 0, but for the road, a small step lower.
//
//        z 25 +------+------+--------+----+----+
//             |  8   |  7   |   6    | S2 | S3 |
//             +------+------+--------+----+----+           +--------+
//             |  5   |  3   |   2    : storage :S1|        |        |
//        z 15 +------+------+--------+-:-------+--+------+ | court  |
//             |  4   |  1   | start  |   yard     |arcade| |        |
//        z  7 +------+------+---:----+  (bay)     +--:---+ +---:----+
//                              origin, on the pavement
#pragma once

#include <array>

#include "engine/base/math.h"

namespace Tillory::Quornfield::FloorPlan {

// A rectangle of ground.
struct Area {
  float minX = 0;
  float maxX = 0;
  float minZ = 0;
  float maxZ = 0;

  constexpr Vec3 Min(float y = 0) const { return {minX, y, minZ}; }
  constexpr Vec3 Max(float y = 0) const { return {maxX, y, maxZ}; }
  constexpr Vec3 Center(float y = 0) const { return {(minX + maxX) / 2, y, (minZ + maxZ) / 2}; }
  constexpr float Width() const { return maxX - minX; }
  constexpr float Depth() const { return maxZ - minZ; }
  constexpr Area Grown(float by) const { return {minX - by, maxX + by, minZ - by, maxZ + by}; }
  constexpr bool Contains(Vec3 p) const { return p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ; }
  constexpr std::array<Vec3, 4> Corners() const { return {{{minX, 0, minZ}, {minX, 0, maxZ}, Max(), {maxX, 0, minZ}}}; }
};

// People and cameras look along their forward. Furniture and boards show their front to -Z, so their yaw is that of
// someone who stands facing them.
struct Spot {
  Vec3 position;
  float yaw = 0;

  Quat Rotation() const { return Euler(0, yaw, 0); }
  constexpr Vec3 Angles() const { return {0, yaw, 0}; }
};

inline constexpr float kWallThickness = 0.3f;
inline constexpr float kCeiling = 3.4f;

// The street.
inline constexpr Area kMap{-25, 33, -11, 25.3f};  // The player cannot leave this.
inline constexpr Area kPavement{-25, 33, -1.5f, 6.7f};
inline constexpr Area kRoad{-25, 33, -8, -1.5f};
inline constexpr float kRoadLevel = -0.1f;
// The street is seen to go on beyond the map, as far as these.
inline constexpr float kStreetWestEnd = -52;
inline constexpr float kStreetEastEnd = 60;
inline constexpr Spot kPlayerStart{{0, 0, 0}, 0};

// People walk the pavement between these two ends, in lanes that nothing stands in.
inline constexpr float kWalkWestEnd = -23;
inline constexpr float kWalkEastEnd = 26;
inline constexpr std::array<float, 3> kWalkLanes{1.4f, 2.4f, 3.4f};
inline constexpr Vec3 kShopFrontPoint{0, 0, 4.6f};
inline constexpr std::array<Spot, 3> kCashierOfferSpots{
    {{{-2.6f, 0, 5}, 150}, {{-4.2f, 0, 5}, 150}, {{-5.8f, 0, 5}, 150}}};
// All that people ever walk on.
inline constexpr Area kWalkArea{-24.5f, 27.5f, -1.5f, 25};

// The shop floor, from wall to wall. What is not yet bought is a solid block.
inline constexpr Area kShop{-15.9f, 4.1f, 7, 25};
inline constexpr Area kStartingShop{-3.9f, 4.1f, 7, 15};
inline constexpr std::array<Area, 8> kShopExpansions{{{-9.9f, -3.9f, 7, 15},
                                                      {-3.9f, 4.1f, 15, 20},
                                                      {-9.9f, -3.9f, 15, 20},
                                                      {-15.9f, -9.9f, 7, 15},
                                                      {-15.9f, -9.9f, 15, 20},
                                                      {-3.9f, 4.1f, 20, 25},
                                                      {-9.9f, -3.9f, 20, 25},
                                                      {-15.9f, -9.9f, 20, 25}}};
// The middle of the threshold; its forward points into the shop.
inline constexpr Spot kDoorway{{0, 0, 6.85f}, 0};
inline constexpr Vec2 kDoorwaySize{2, 2.4f};
inline constexpr Vec3 kInsideDoorPoint{0, 0, 9};
// Customers stand on its -X side and queue from +Z; the cashier has the east wall behind.
inline constexpr Spot kFixedCounter{{2.4f, 0, 9.9f}, 90};
// Against the shop window, with room for a table 1.8 by 0.8.
inline constexpr Spot kLaptopTable{{-2.7f, 0, 7.5f}, 180};
inline constexpr Spot kTrashBin{{3.3f, 0, 6.1f}, 0};

// The yard and its delivery bay are open to the sky.
inline constexpr Area kYard{4.4f, 14.4f, 6.7f, 16.1f};
inline constexpr Area kDeliveryBay{4.8f, 9.2f, 4.4f, 7.6f};
inline constexpr std::array<Vec3, 6> kDeliveryPoints{
    {{5.6f, 0, 5.2f}, {7, 0, 5.2f}, {8.4f, 0, 5.2f}, {5.6f, 0, 6.8f}, {7, 0, 6.8f}, {8.4f, 0, 6.8f}}};

// The storage room opens on the yard and, once the shop has grown that far, on the shop.
inline constexpr Area kStorage{4.4f, 14.4f, 16.4f, 25};
inline constexpr Area kStartingStorage{4.4f, 11.4f, 16.4f, 20.7f};
inline constexpr std::array<Area, 3> kStorageExpansions{
    {{11.4f, 14.4f, 16.4f, 20.7f}, {4.4f, 9.4f, 20.7f, 25}, {9.4f, 14.4f, 20.7f, 25}}};
inline constexpr Spot kStorageDoorway{{6, 0, 16.25f}, 0};
inline constexpr Spot kStorageInnerDoorway{{4.25f, 0, 18.4f}, 90};

// The arcade and the court open on the pavement.
inline constexpr Area kArcade{14.7f, 21.7f, 7, 13};
inline constexpr Spot kArcadeDoorway{{18.2f, 0, 6.85f}, 0};
inline constexpr std::array<Spot, 2> kArcadeCabinets{{{{16.9f, 0, 12.3f}, 0}, {{19.5f, 0, 12.3f}, 0}}};
inline constexpr Area kCourt{22, 32.6f, 6.85f, 18.85f};
inline constexpr Spot kCourtGate{{27.3f, 0, 6.85f}, 0};
// The foot of the post. The floor is marked for a ring 1.2 m in front of it.
inline constexpr Spot kHoop{{27.3f, 0, 18.2f}, 0};
inline constexpr Vec3 kFreeThrowPoint{27.3f, 0, 13};

// The middle of bare wall for a board of up to 3.2 by 1.8.
inline constexpr std::array<Spot, 3> kAdBoards{
    {{{10.6f, 2.1f, 16.05f}, 0}, {{14.35f, 2.1f, 10}, 90}, {{4.45f, 2.1f, 12}, 270}}};

// From where a new look of the shop is previewed.
struct View {
  Vec3 position;
  Vec3 euler;
};
inline constexpr View kOutsideView{{3.2f, 1.3f, -1.2f}, {-8, -22, 0}};
inline constexpr View kInsideView{{1.2f, 2.1f, 7.6f}, {12, -24, 0}};

}  // namespace Tillory::Quornfield::FloorPlan

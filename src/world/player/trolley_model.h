// The looks of the trolley, its stand and its battery. The trolley's origin is on the floor under the middle of its
// deck, with the nose towards +Z; the stand is driven onto along +Z.
#pragma once

#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

namespace TrolleyShape {
inline constexpr Vec3 kDeck{0.7f, 0.24f, 1};  // Y is the height of its top.
inline constexpr float kWheelRadius = 0.085f;
inline constexpr Vec3 kFrontWheel{0.33f, kWheelRadius, 0.34f};  // The right one.
inline constexpr Vec3 kBackWheel{0.33f, kWheelRadius, -0.32f};
inline constexpr float kHandleHeight = 1.12f;
inline constexpr Vec3 kDisplay{0, 1.175f, -0.55f};
inline constexpr float kDisplayTilt = 40;
inline constexpr Vec3 kBatteryMount{0, 0.52f, -0.575f};
inline constexpr Vec3 kBattery{0.2f, 0.22f, 0.11f};  // Its origin is the middle of its base.
inline constexpr Vec3 kStand{1, 1.55f, 1.5f};
inline constexpr float kStandPostDepth = 0.14f;
}  // namespace TrolleyShape

MeshPtr TrolleyMesh();
MeshPtr TrolleyWheelMesh();
MeshPtr TrolleyStandMesh();
MeshPtr BatteryMesh();
// The whole trolley in one piece, for pictures.
MeshPtr TrolleyPortraitMesh();

}  // namespace Tillory::Quornfield

// The look of a cash counter. Customers stand on its -Z side and come from -X; the cashier stands on +Z.
#pragma once

#include "core/cash_counter_type.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

namespace CounterShape {
inline constexpr int kLevels = 3;
inline constexpr Vec3 kSize{2.4f, 0.88f, 0.8f};
inline constexpr float kTop = kSize.y;
inline constexpr Vec3 kBeltCenter{-0.66f, kTop + 0.012f, -0.02f};
inline constexpr Vec3 kDish{0.1f, kTop + 0.012f, -0.22f};
inline constexpr Vec3 kDrawer{0.62f, kTop, 0.17f};
inline constexpr Vec3 kBagPlace{1.05f, kTop, -0.12f};

// The middle of the glass of each display, which is read looking along its +Z.
inline constexpr Vec3 kMonitor{0.6f, kTop + 0.42f, 0.1f};
inline constexpr Vec3 kMonitorAngles{16, 168, 0};
inline constexpr Vec2 kMonitorSize{0.52f, 0.36f};
inline constexpr Vec3 kTerminal{0.2f, kTop + 0.13f, 0.2f};
inline constexpr Vec3 kTerminalAngles{52, 172, 0};
inline constexpr Vec2 kTerminalDisplaySize{0.112f, 0.05f};
}  // namespace CounterShape

// Levels count from 1.
MeshPtr CounterMesh(CashCounterType type, int level);
// Painted on the floor, for someone who faces +Z.
MeshPtr QueueMarkMesh();

}  // namespace Tillory::Quornfield

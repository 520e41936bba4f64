/*
 * Builds the meshes of the cash counter and of the footprints that mark a place in its queue.
 * CounterMesh picks the colours for a level and hands one MeshKit to a helper for each part. The
 * helpers take their main positions from CounterShape, which the counter's templates use as well,
 * so a change there moves the look and the working places together.
 */
#include "world/customers/counter_model.h"

#include <fmt/core.h>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {
using namespace CounterShape;
using namespace Palette;

struct Livery {
  Color body;
  Color panel;
  Color top;
  Color trim;
};

// From market stall to flagship.
constexpr std::array<Livery, kLevels> kLiveries{{{kWood, kPaleWood, kPaleWood.Mixed(kWood, 0.35f), kDarkWood},
                                                 {kGreen, kMint, kPaleWood, kDarkGreen},
                                                 {kSnow, kTeal, kMint.Mixed(kTeal, 0.3f), kSlate}}};
// Each of these is the lowest level with that extra; AddExtras tests with >=, so higher levels
// keep it.
constexpr int kLampLevel = 2;
constexpr int kSweetsLevel = 3;
constexpr int kPlantLevel = 3;
constexpr float kHalfLength = kSize.x / 2;
constexpr float kHalfDepth = kSize.z / 2;

void AddCabinet(MeshKit kit, const Livery& livery, bool onCastors) {
  constexpr float kPlinth = 0.1f;
  constexpr float kFront = kHalfDepth - 0.04f;
  if (onCastors) {
    for (float x : {-1.05f, 1.05f}) {
      // Laid on its side with its middle one radius, 0.055, above the floor, so that the wheel
      // just touches it.
      for (float z : {-0.3f, 0.26f}) kit.Paint(kInk).At({x, 0.055f, z}, {90, 0, 0}).Cylinder({}, 0.055f, 0.04f, 10);
    }
  } else {
    kit.Paint(livery.trim.Darker(0.2f)).Block({-1.12f, 0, -0.32f}, {1.12f, kPlinth, 0.32f});
  }
  // The body ends at 0.83 and the worktop begins at 0.825, so the two overlap and leave no gap.
  kit.Paint(livery.body).Block({-1.16f, kPlinth, -kFront}, {1.16f, kTop - 0.05f, kFront}, 0.025f);
  kit.Paint(livery.panel);
  // One box makes the panels of both faces: 2 * 0.36 + 0.03 is 0.75 deep, so it stands out 0.015
  // from the body in front and behind. The long box after it does the same at the two ends.
  for (float x : {-0.76f, 0.0f, 0.76f}) kit.Box({x, 0.43f, 0}, {0.66f, 0.48f, 2 * kFront + 0.03f}, 0.012f);
  kit.Box({0, 0.43f, 0}, {2.35f, 0.48f, 0.54f}, 0.012f);
  kit.Paint(livery.trim).Box({0, 0.75f, 0}, {2.36f, 0.05f, 2 * kFront + 0.04f}, 0.015f);
  for (float x : {-0.76f, 0.0f, 0.76f}) kit.Box({x, 0.6f, kFront + 0.02f}, {0.16f, 0.022f, 0.025f});
  kit.Paint(livery.top).Block({-kHalfLength, kTop - 0.055f, -kHalfDepth}, {kHalfLength, kTop, kHalfDepth}, 0.02f);
}

void AddBeltAndScanner(MeshKit kit, const Livery& livery) {
  MeshKit belt = kit.At(kBeltCenter);
  belt.Paint(kSteel).Box({0, -0.012f, 0}, {1.04f, 0.02f, 0.66f}, 0.008f);
  // Its upper face lies at y = 0 of the belt, the height of kBeltCenter, from which the item
  // points are also set.
  belt.Paint(kSlate).Box({0, -0.005f, 0}, {0.98f, 0.01f, 0.58f});
  belt.Paint(kSlate.Darker(0.2f));
  for (int rib = -4; rib <= 4; ++rib) belt.Box({0.108f * static_cast<float>(rib), 0, 0}, {0.008f, 0.002f, 0.58f});
  belt.Paint(livery.trim).Box({0, 0.012f, -0.325f}, {1.04f, 0.04f, 0.03f}, 0.01f);

  MeshKit scanner = kit.At({0, kTop, 0.08f});
  // Each layer rises a little above the one before, to 0.01, 0.012 and 0.013 over the worktop, so
  // that no two faces share a plane and flicker.
  scanner.Paint(kSteel).Box({}, {0.22f, 0.02f, 0.3f}, 0.008f).Paint(kInk).Box({0, 0.01f, 0}, {0.15f, 0.004f, 0.2f});
  scanner.Paint(kRed, Finish::Glow).Box({0, 0.012f, 0}, {0.007f, 0.002f, 0.18f});

  // Stretched by 1.2 along X, the round dish becomes an oval. It stands on kTop because kDish
  // itself lies 0.012 higher.
  MeshKit dish = kit.At({kDish.x, kTop, kDish.z}, {}, {1.2f, 1, 1});
  dish.Paint(kSnow).Lathe({}, {{0.115f, 0}, {0.14f, 0.022f}, {0.128f, 0.022f}, {0.11f, 0.006f}}, 24);
  dish.Paint(kDarkGreen).Cylinder({}, 0.114f, 0.008f, 24);
}

void AddTill(MeshKit kit) {
  MeshKit drawer = kit.At(kDrawer);
  drawer.Paint(kSlate).Box({0, 0.05f, 0}, {0.46f, 0.1f, 0.38f}, 0.015f);
  drawer.Paint(kDarkSteel).Box({0, 0.048f, 0.19f}, {0.41f, 0.06f, 0.012f}, 0.004f);
  drawer.Paint(kYellow).Sphere({0, 0.05f, 0.196f}, 0.012f, 6);
  drawer.Paint(kInk).Box({0, 0.22f, -0.13f}, {0.07f, 0.26f, 0.04f}, 0.01f);
  MeshKit keys = drawer.At({0.03f, 0.108f, 0.08f}, {10, 0, 0});
  keys.Paint(kSteel).Box({}, {0.3f, 0.03f, 0.15f}, 0.008f);
  // The keys are left out unless the kit is Fine. Column 0 holds the coloured ones, and
  // subtracting 2.5 centres the six columns, from -0.1125 to 0.1125.
  for (int column = 0; column < 6 && kit.Fine(); ++column) {
    for (int row = 0; row < 3; ++row) {
      keys.Paint(column > 0 ? kSnow : std::array{kRed, kYellow, kGreen}[row]);
      keys.Box({0.045f * (static_cast<float>(column) - 2.5f), 0.018f, 0.042f * static_cast<float>(row - 1)},
               {0.036f, 0.012f, 0.032f});
    }
  }
  // The receipt curls out of its printer.
  drawer.Paint(kSnow).At({-0.18f, 0.13f, 0.02f}, {-20, 0, 0}).Box({}, {0.055f, 0.09f, 0.003f});

  MeshKit monitor = kit.At(kMonitor, kMonitorAngles);
  // The origin is the middle of the glass, seen along +Z, so the case lies behind it from 0.006
  // on, with the glowing panel just in front at 0.004.
  monitor.Paint(kInk).Box({0, 0, 0.026f}, {kMonitorSize + 0.045f, 0.04f}, 0.014f);
  monitor.Paint(kNavy.Darker(0.3f), Finish::Glow).Panel({0, 0, 0.004f}, kMonitorSize);
  monitor.Paint(kGreen).At({0, 0, 0.046f}, {90, 0, 0}).Cylinder({}, 0.06f, 0.004f);
}

void AddTerminal(MeshKit kit) {
  kit.Paint(kSlate).Cone({kTerminal.x, kTop, kTerminal.z + 0.02f}, 0.05f, 0.025f, 0.07f, 8);
  MeshKit pad = kit.At(kTerminal, kTerminalAngles);
  pad.Paint(kInk).Box({0, -0.055f, 0.024f}, {0.138f, 0.2f, 0.04f}, 0.014f);
  pad.Paint(kMint, Finish::Glow).Panel({0, 0, 0.003f}, kTerminalDisplaySize);
  for (int key = 0; key < 12 && kit.Fine(); ++key) {
    const int column = key % 3;
    const int row = key / 3;
    // Keys 9 to 11 form the last row, coloured by column: key 10 gives row 3 and column 1, which
    // is yellow.
    pad.Paint(row < 3 ? kSteel : std::array{kRed, kYellow, kGreen}[column]);
    pad.Box({0.038f * static_cast<float>(column - 1), -0.05f - 0.027f * static_cast<float>(row), 0.003f},
            {0.03f, 0.019f, 0.008f});
  }
}

void AddExtras(MeshKit kit, const Livery& livery, int level) {
  if (level >= kLampLevel) {
    constexpr Vec3 kPole{1.15f, kTop, -0.35f};
    kit.Paint(kSteel).Cylinder(kPole, 0.016f, 1.1f, 8);
    kit.Paint(livery.trim).Cylinder(kPole + kUp * 1.08f, 0.07f, 0.03f);
    kit.Paint(kLime.Lighter(0.3f), Finish::Glow).Sphere(kPole + kUp * 1.2f, 0.11f, 12);
  }
  for (int shelf = 0; level >= kSweetsLevel && shelf < 2; ++shelf) {
    MeshKit rack = kit.At({-0.76f, 0.28f + 0.22f * static_cast<float>(shelf), -0.4f});
    rack.Paint(kSteel).Box({}, {0.62f, 0.035f, 0.07f});
    for (int bar = 0; bar < 6; ++bar) {
      // The lower shelf starts at red and the upper one two colours on, at purple, so no bar has
      // its own colour right above it.
      rack.Paint(std::array{kRed, kYellow, kPurple, kSky, kOrange}[(bar + 2 * shelf) % 5]);
      rack.Box({0.098f * (static_cast<float>(bar) - 2.5f), 0.075f, 0}, {0.08f, 0.13f, 0.025f});
    }
  }
  if (level >= kPlantLevel) {
    constexpr Vec3 kPot{1.06f, kTop, 0.28f};
    kit.Paint(kYellow).Cone(kPot, 0.05f, 0.07f, 0.1f).Paint(kLeaf).Sphere(kPot + kUp * 0.18f, 0.1f, 8);
  }
}

void PaintFootprints(Painter& painter) {
  const Vec2 middle = painter.Size() / 2.0f;
  painter.Circle(middle, 62, kSnow);
  painter.Circle(middle, 57, kGreen.Lighter(0.2f));
  for (float side : {-1, 1}) {
    painter.Ellipse(middle + Vec2(19 * side, -11), {12, 22}, kSnow, 8 * side);
    painter.Ellipse(middle + Vec2(15 * side, 25), {9, 10}, kSnow);
  }
}
}  // namespace

MeshPtr CounterMesh(CashCounterType type, int level) {
  // The name must hold all that shapes the mesh, here type and level, or different counters would
  // share one cached mesh.
  return CachedMesh(fmt::format("Counter{}{}", EnumName(type), level), [type, level](MeshKit& kit) {
    // Level 1 reads row 0; a level outside 1 to 3 makes at() throw.
    const Livery& livery = kLiveries.at(level - 1);
    AddCabinet(kit, livery, type == CashCounterType::Moveable);
    AddBeltAndScanner(kit, livery);
    AddTill(kit);
    AddTerminal(kit);
    AddExtras(kit, livery, level);
    kit.DarkenBelow(0.4f);
  });
}

MeshPtr QueueMarkMesh() {
  return CachedMesh("QueueMark", [](MeshKit& kit) {
    // Turned by 90 degrees to lie flat, and lifted 0.006 so that it does not flicker against the
    // floor.
    kit.At({0, 0.006f, 0}, {90, 0, 0}).Picture({}, Vec2(0.44f), Texture::Painted(128, 128, PaintFootprints));
  });
}

}  // namespace Tillory::Quornfield

// The pictures of the expansions: the floor from above, with the section on sale picked out.
#include <fmt/core.h>

#include <span>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "world/floor_plan.h"
#include "world/store_screen/pages.h"

namespace Tillory::Quornfield {
namespace {

using FloorPlan::Area;

constexpr int kPixels = 160;
constexpr float kSeam = 2.5f;
constexpr float kCorner = 7;
constexpr float kPlusArm = 9;

// `sections` is a view that owns nothing, and copies of this struct live on in the painting
// closures, so the array behind it has to outlive them.
struct Floor {
  Area whole;
  Area start;
  std::span<const Area> sections;
};

// The street is at the bottom.
Rect OnPicture(const Floor& floor, const Area& area) {
  // The longer side fills the picture: a floor of 20 by 10 gets 8 pixels per unit and covers 160
  // by 80, centred.
  const float scale = kPixels / std::max(floor.whole.Width(), floor.whole.Depth());
  const Vec3 middle = floor.whole.Center();
  // Picture rows count downwards, so z is flipped. That is why the corner with maxZ comes first
  // below.
  const auto point = [&](float x, float z) { return Vec2(x - middle.x, middle.z - z) * scale + kPixels / 2.0f; };
  // Each box gives up 2.5 pixels per side, which leaves 5 between neighbours.
  return {point(area.minX, area.maxZ) + kSeam, point(area.maxX, area.minZ) - kSeam};
}

void PaintPlan(Painter& painter, const Floor& floor, size_t onSale) {
  painter.Box(OnPicture(floor, floor.start), Theme::kTeal, kCorner);
  for (size_t i = 0; i < floor.sections.size(); ++i) {
    // Sections are sold in order. With index 1 on sale, 0 looks like the starting floor, 1 is
    // amber and 2 is faint.
    const Color color = i < onSale ? Theme::kTeal : i == onSale ? Theme::kAmber : kWhite.WithAlpha(0.7f);
    painter.Box(OnPicture(floor, floor.sections[i]), color, kCorner);
  }
  const Vec2 middle = OnPicture(floor, floor.sections[onSale]).Center();
  for (const Vec2& arm : {Vec2(kPlusArm, 0), Vec2(0, kPlusArm)})
    painter.Line(middle - arm, middle + arm, 6, Theme::kInk);
}

void RegisterPlans(std::string_view name, Floor floor) {
  for (size_t i = 0; i < floor.sections.size(); ++i) {
    // The closure takes copies, so it does not depend on the loop's variables when it paints.
    Pictures::Paint(fmt::format("plan/{}{}", name, i + 1), kPixels, kPixels,
                    [floor, i](Painter& painter) { PaintPlan(painter, floor, i); });
  }
}

}  // namespace

void RegisterSectionPlans() {
  RegisterPlans("Shop", {FloorPlan::kShop, FloorPlan::kStartingShop, FloorPlan::kShopExpansions});
  RegisterPlans("Storage", {FloorPlan::kStorage, FloorPlan::kStartingStorage, FloorPlan::kStorageExpansions});
}

}  // namespace Tillory::Quornfield

#include "engine/render/draw_list.h"

#include "support/engine_test.h"

namespace Tillory {
namespace {

using DrawListTest = EngineTest;

float AreaOf(const DrawList& list) {
  float area = 0;
  const auto& v = list.Vertices();
  for (size_t i = 0; i < v.size(); i += 3) {
    area += glm::length(
                glm::cross(Vec3(v[i + 1].position - v[i].position, 0), Vec3(v[i + 2].position - v[i].position, 0))) /
            2;
  }
  return area;
}

TEST_F(DrawListTest, AClippedPictureKeepsItsPlace) {
  DrawList list;
  list.clip = Rect{{5, 0}, {100, 5}};
  list.Add({.rect = {{0, 0}, {10, 10}}});
  EXPECT_FLOAT_EQ(AreaOf(list), 25);
  for (const auto& vertex : list.Vertices())
    EXPECT_EQ(vertex.uv, Vec2(vertex.position.x / 10, 1 - vertex.position.y / 10));
}

TEST_F(DrawListTest, ARadialFillSweepsClockwiseFromTheTop) {
  for (float share : {0.125f, 0.5f, 0.625f, 0.875f}) {
    DrawList list;
    list.Add({.rect = {{-1, -1}, {1, 1}}, .radialFill = share});
    EXPECT_NEAR(AreaOf(list), 4 * share, 1e-4f);
    const auto onTheLeft = [](const DrawList::Vertex& vertex) { return vertex.position.x < -0.01f; };
    EXPECT_EQ(std::ranges::any_of(list.Vertices(), onTheLeft), share > 0.5f);
  }
}

}  // namespace
}  // namespace Tillory

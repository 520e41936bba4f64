/*
 * Checks the triangles that DrawList makes from a picture under clipping, radial fill and rounded
 * corners. The tests measure the areas and texture coordinates of the vertices, three to a
 * triangle, and draw nothing.
 */
#include "engine/render/draw_list.h"

#include "support/engine_test.h"

namespace Tillory {
namespace {

using DrawListTest = EngineTest;

// Adds up half the cross product of each triangle. The winding does not matter, but overlapping
// triangles would count twice.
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
  // Clipping leaves x from 5 to 10 and y from 0 to 5. The texture coordinates still refer to the
  // whole picture, so x = 5 has u = 0.5.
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
    // A clockwise sweep gets to the left half once it has passed the bottom, at a share of 0.5.
    EXPECT_EQ(std::ranges::any_of(list.Vertices(), onTheLeft), share > 0.5f);
  }
}

// A narrow strip that crams texels into each pixel draws from a blurred mip level, which shows as a seam.
TEST_F(DrawListTest, NoPartOfARoundedShapeShrinksItsStampMoreThanTheCorners) {
  // Solves for the change of uv per pixel along x and y and returns the larger. The determinant is
  // twice the triangle's signed area, so a triangle without area cannot be measured.
  const auto shrinkOf = [](const DrawList::Vertex* v) {
    const Vec2 e1 = v[1].position - v[0].position, e2 = v[2].position - v[0].position;
    const Vec2 t1 = v[1].uv - v[0].uv, t2 = v[2].uv - v[0].uv;
    const float det = e1.x * e2.y - e2.x * e1.y;
    const Vec2 alongX = (t1 * e2.y - t2 * e1.y) / det, alongY = (t2 * e1.x - t1 * e2.x) / det;
    return std::max(glm::length(alongX), glm::length(alongY));
  };
  for (const float border : {0.0f, 3.0f}) {
    DrawList list;
    // Not quite a circle, as snapping to pixels leaves it.
    list.Add({.rect = {{0.3f, 0}, {45.3f, 44.8f}}, .cornerRadius = 22.4f, .border = border});
    const auto& v = list.Vertices();
    ASSERT_FALSE(v.empty());
    // The first triangle belongs to a corner and sets the measure. At 45 by 44.8 with a radius of
    // 22.4, a strip just 0.2 wide is left between the corners.
    const float corner = shrinkOf(v.data());
    for (size_t i = 0; i < v.size(); i += 3) EXPECT_LE(shrinkOf(&v[i]), corner * 1.01f) << i / 3 << " " << border;
  }
}

}  // namespace
}  // namespace Tillory

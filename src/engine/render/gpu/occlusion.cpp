#include "engine/render/gpu/occlusion.h"

namespace Tillory {
namespace {

constexpr glm::ivec2 kCells{320, 180};
constexpr float kLeastDistance = 0.05f;
// Only what lies clearly behind a surface is hidden by it, so that nothing hides itself.
constexpr float kDistanceSlack = 0.98f;

// The cells whose middles lie between two coordinates, as first and one past the last.
glm::ivec2 CellsBetween(float from, float to, int count) {
  return glm::clamp(Vec2(from, to) + 0.5f, 0.0f, static_cast<float>(count));
}

}  // namespace

void Occlusion::Begin(const Mat4& viewProjection) {
  const Vec2 half = Vec2(kCells) / 2.0f;
  toCells = glm::mat4x3(Vec3(half.x, 0, 0), Vec3(0, half.y, 0), Vec3(0), Vec3(half, 1)) * viewProjection;
  nearness.assign(kCells.x * kCells.y, 0);
}

// Works on the corners before they are divided by their distance, so a triangle that passes the eye needs no cutting.
void Occlusion::Add(const Occluder& triangle) {
  const glm::mat3 corners(toCells * Vec4(triangle[0], 1), toCells * Vec4(triangle[1], 1),
                          toCells * Vec4(triangle[2], 1));
  const bool facesEye = glm::determinant(corners) < -1e-3f;
  if (!facesEye) return;
  glm::ivec2 rows(0, kCells.y);
  if (std::min({corners[0].z, corners[1].z, corners[2].z}) > kLeastDistance) {
    const auto [low, high] =
        std::minmax({corners[0].y / corners[0].z, corners[1].y / corners[1].z, corners[2].y / corners[2].z});
    rows = CellsBetween(low, high, kCells.y);
  }

  // For a cell this gives three weights: all are positive inside the triangle, and their sum is the nearness.
  const glm::mat3 weights = glm::inverse(corners);
  const Vec3 perColumn = weights[0];
  const float slope = perColumn.x + perColumn.y + perColumn.z;
  for (int y = rows.x; y < rows.y; ++y) {
    const Vec3 atLeft = weights[1] * (y + 0.5f) + weights[2];
    float from = 0, to = kCells.x;
    for (int i = 0; i < 3; ++i) {
      if (perColumn[i] > 0)
        from = std::max(from, -atLeft[i] / perColumn[i]);
      else if (perColumn[i] < 0)
        to = std::min(to, -atLeft[i] / perColumn[i]);
      else if (atLeft[i] < 0)
        to = 0;
    }
    const glm::ivec2 columns = CellsBetween(from, to, kCells.x);
    const float first = atLeft.x + atLeft.y + atLeft.z + slope / 2;
    float* row = &nearness[y * kCells.x];
    for (int x = columns.x; x < columns.y; ++x) row[x] = std::max(row[x], first + slope * x);
  }
}

std::optional<Rect> Occlusion::OpenSky() const {
  constexpr int kMargin = 2;
  glm::ivec2 low = kCells, high(-1);
  for (int y = 0; y < kCells.y; ++y) {
    for (int x = 0; x < kCells.x; ++x) {
      if (nearness[y * kCells.x + x] > 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  if (high.x < 0) return std::nullopt;
  return Rect{Vec2(low - kMargin) / Vec2(kCells), Vec2(high + 1 + kMargin) / Vec2(kCells)};
}

bool Occlusion::Hides(const Bounds& bounds) const {
  const Vec3 origin = toCells * Vec4(bounds.min, 1), size = bounds.Size();
  Vec3 low(INFINITY), high(-INFINITY);
  for (int corner = 0; corner < 8; ++corner) {
    Vec3 point = origin;
    for (int axis = 0; axis < 3; ++axis) {
      if (corner >> axis & 1) point += toCells[axis] * size[axis];
    }
    if (!(point.z > kLeastDistance)) return false;
    point = Vec3(Vec2(point), 1) / point.z;
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // One cell more all round, since a cell is known only at its middle.
  const glm::ivec2 columns = CellsBetween(low.x - 1, high.x + 1, kCells.x),
                   rows = CellsBetween(low.y - 1, high.y + 1, kCells.y);
  const float hiding = high.z / kDistanceSlack;
  for (int y = rows.x; y < rows.y; ++y) {
    for (int x = columns.x; x < columns.y; ++x) {
      if (nearness[y * kCells.x + x] < hiding) return false;
    }
  }
  return true;
}

}  // namespace Tillory

// What one camera can see this frame.
#pragma once

#include <array>
#include <glm/gtc/matrix_access.hpp>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layer_mask.h"

namespace Tillory {

class View {
 public:
  View(const Mat4& matrix, Vec3 position, LayerMask visibleLayers)
      : viewProjection(matrix), eye(position), layers(visibleLayers) {
    for (int axis = 0; axis < 3; ++axis) {
      planes[axis * 2] = glm::row(matrix, 3) + glm::row(matrix, axis);
      planes[axis * 2 + 1] = glm::row(matrix, 3) - glm::row(matrix, axis);
    }
  }

  // False for bounds that are not finite.
  bool Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.max - center;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
      return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
  }

  Mat4 viewProjection;
  Vec3 eye;
  LayerMask layers;

 private:
  std::array<Vec4, 6> planes;
};

// Parts of the screen, in clip space from -1 to 1, as seen by one view: where something was drawn, say.
class ScreenAreas {
 public:
  void Clear(const Mat4& viewProjection) {
    matrix = viewProjection;
    areas.clear();
  }
  void Add(const Rect& area) { areas.push_back(area); }
  void Add(const Bounds& bounds) { Add(Of(bounds)); }
  bool Touches(const Rect& area) const {
    return std::ranges::any_of(areas, [&](const Rect& other) {
      return area.min.x <= other.max.x && other.min.x <= area.max.x && area.min.y <= other.max.y &&
             other.min.y <= area.max.y;
    });
  }
  bool Touches(const Bounds& bounds) const { return Touches(Of(bounds)); }
  // The whole screen for bounds that reach behind the eye.
  Rect Of(const Bounds& bounds) const {
    Rect area{Vec2(1), Vec2(-1)};
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z};
      const Vec4 clip = matrix * Vec4(point, 1);
      if (clip.w <= 1e-4f) return {Vec2(-1), Vec2(1)};
      const Vec2 at = Vec2(clip) / clip.w;
      area = {glm::min(area.min, at), glm::max(area.max, at)};
    }
    return area;
  }

 private:
  Mat4 matrix{1};
  std::vector<Rect> areas;
};

}  // namespace Tillory

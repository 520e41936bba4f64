// What one camera can see this frame.
#pragma once

#include <array>
#include <glm/gtc/matrix_access.hpp>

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

}  // namespace Tillory

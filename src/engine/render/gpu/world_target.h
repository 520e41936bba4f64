// The picture that the world is drawn into, at the render scale and with smoothed edges.
#pragma once

#include "engine/base/math.h"
#include "engine/render/gpu/gl.h"

namespace Tillory {

class WorldTarget {
 public:
  explicit WorldTarget(glm::ivec2 pixels);

  glm::ivec2 Size() const { return size; }
  void Bind() const;
  // Stretches it over the screen, which it leaves bound.
  void Present(glm::ivec2 screenSize) const;

 private:
  glm::ivec2 size;
  GlRenderbuffer colors;
  GlRenderbuffer depths;
  GlRenderbuffer resolvedColors;
  GlFramebuffer sampled;
  GlFramebuffer resolved;
};

}  // namespace Tillory

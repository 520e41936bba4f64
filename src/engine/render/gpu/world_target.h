// The picture that the world is drawn into, at the render scale and with smoothed edges.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/render/gpu/gl.h"

namespace Tillory {

class WorldTarget {
 public:
  explicit WorldTarget(glm::ivec2 pixels);

  glm::ivec2 Size() const { return size; }
  // What the renderer gave for each pixel, which may be more than was asked.
  int Samples() const { return samples; }
  GLenum Format() const { return format; }
  void Bind() const;
  // Resolves its colours and the depths of one of its samples into a framebuffer of its size, and binds it again.
  void ResolveInto(GLuint framebuffer) const;
  // Stretches it over the screen, which it leaves bound.
  void Present(glm::ivec2 screenSize);

 private:
  struct Resolved {
    GlRenderbuffer colors;
    GlFramebuffer framebuffer;
  };

  glm::ivec2 size;
  GLenum format;
  int samples = 0;
  GlRenderbuffer colors;
  GlRenderbuffer depths;
  GlFramebuffer sampled;
  std::optional<Resolved> resolved;
  bool resolvesOntoScreen = true;
};

}  // namespace Tillory

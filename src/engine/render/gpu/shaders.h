// The programs that everything is drawn with. A software renderer pays for every instruction of every pixel, so
// light is worked out for each vertex and each program holds only what its triangles need.
#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/render/gpu/gl.h"

namespace Tillory {

// What triangles must share to be drawn in one call.
struct Look {
  GLuint texture = 0;
  bool shadowed = false;

  bool operator==(const Look&) const = default;
};

class Shaders {
 public:
  static constexpr int kShadowUnit = 1;
  // Where the copy of a picture reads its depths; its colours are on the first unit.
  static constexpr int kDepthsUnit = 2;
  static constexpr int kOutlineCopies = 8;

  Shaders() = default;
  ~Shaders();
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;

  // These hold from the next Use.
  Mat4 viewProjection{1};
  Mat4 toShadowMap{1};
  Vec3 skyLight{1};
  Vec3 sunLight{0};

  void Use(Look look);
  // Writes nothing but depth.
  void UseDepthOnly();
  // Each instance is shifted `reach` (in clip space) in another direction.
  void UseOutline(Vec2 reach);
  // Three corners without vertices cover the target with the colours and depths of two pictures of its size, pixel for
  // pixel.
  void UseCopy();

 private:
  struct Program {
    GLuint name = 0;
    GLint viewProjection = -1;
    GLint toShadowMap = -1;
    GLint skyLight = -1;
    GLint sunLight = -1;
    GLint reach = -1;
  };
  const Program& Activate(unsigned features);

  std::array<Program, 9> programs;
  GLuint copy = 0;
};

}  // namespace Tillory

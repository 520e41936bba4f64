// The one vertex format: already in world space, with the light that reaches it worked out.
#pragma once

#include "engine/render/bitmap.h"

namespace Tillory {

// How much of each light reaches a vertex, from 0 to 255.
struct LightShares {
  uint8_t sky = 0;
  uint8_t sun = 0;
  uint8_t steady = 255;  // Lamps, and what glows by itself.
  uint8_t unused = 0;
};

struct GpuVertex {
  Vec3 position;
  Vec2 uv;
  Pixel color;
  LightShares light;
};

// Describes the bound array buffer to the bound vertex array.
void DeclareVertexFormat();

}  // namespace Tillory

// The scenery as the sun sees it. It is drawn again only when the scenery or the sun has changed.
#pragma once

#include "engine/render/gpu/draw_queue.h"

namespace Tillory {

class ShadowMap {
 public:
  ShadowMap();
  // Leaves the map bound for the shaders, and another framebuffer and viewport set.
  void Update(GpuDevice& device, DrawQueue& queue, const Light& sun);

 private:
  GlTexture depths;
  GlFramebuffer framebuffer;
  Mat4 drawnWith{0};
  size_t drawnScenery = 0;
};

}  // namespace Tillory

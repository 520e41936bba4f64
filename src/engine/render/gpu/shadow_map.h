// The scenery as the sun sees it. When scenery comes, goes or moves, only the part of the map that it covered or now
// covers is drawn again, with just the casters that reach into that part. A new map, or one for a sun that has
// changed, may be drawn a band a frame; until it is whole, the world is drawn as if shadows were off.
#pragma once

#include <vector>

#include "engine/render/gpu/draw_queue.h"

namespace Tillory {

class ShadowMap {
 public:
  // A map for the world's first frame, which is slow anyway, may as well be drawn at once.
  explicit ShadowMap(bool atOnce);
  // Leaves the map bound for the shaders, and another framebuffer and viewport set.
  void Update(GpuDevice& device, DrawQueue& queue, const Light& sun);
  bool Whole() const { return drawnRows == kSize; }
  // Grows with every part of the map drawn.
  uint64_t Draws() const { return draws; }

  static constexpr int kSize = 2048;

  // In texels of the map; `max` lies just outside.
  struct Area {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Overlaps(const Area& other) const;
    void Include(const Area& other);
  };

 private:
  // A caster as it was when the map was drawn.
  struct Caster {
    MeshRenderer* renderer;
    const Mesh* mesh;
    int version;
    Area area;
  };

  void FindCasters(const Mat4& matrix);
  Area Changed() const;
  void Draw(GpuDevice& device, DrawQueue& queue, const Mat4& matrix, const Area& area);

  bool atOnce;
  // The rows below this are drawn.
  int drawnRows = 0;
  uint64_t draws = 0;
  GlTexture depths;
  GlFramebuffer framebuffer;
  Mat4 drawnWith{0};
  size_t drawnScenery = 0;
  // By renderer, as drawn and as they are now.
  std::vector<Caster> drawn;
  std::vector<Caster> casters;
  // Kept between calls only for their memory.
  std::vector<MeshRenderer*> reaching;
};

}  // namespace Tillory

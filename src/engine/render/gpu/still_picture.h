// What a view that stands still shows of the things in it that stand still. While none of them changes, a frame copies
// this picture in place of drawing them again, and then draws only what moves.
#pragma once

#include <optional>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/draw_queue.h"
#include "engine/render/gpu/world_target.h"

namespace Tillory {

class StillPicture {
 public:
  // Everything that the pixels of the still solid triangles depend on.
  struct Key {
    Mat4 viewProjection{0};
    glm::ivec2 size{0};
    Color backdrop;
    Vec3 skyLight{0};
    Vec3 sunLight{0};
    bool shadows = false;
    Mat4 toShadowMap{0};
    uint64_t shadowDraws = 0;
    int textureChanges = 0;
    // Of what stands still in the view: see DrawQueue::StillChanges.
    uint64_t stillChanges = 0;
    bool operator==(const Key&) const = default;
  };

  bool Holds(const Key& key) const { return kept && key == *kept; }
  // Takes what the target holds now: its colours as they will be shown, and the depths of one sample a pixel.
  void Keep(const WorldTarget& target, Key key);
  // Into the bound target, over its colours and depths and leaving its stencil.
  void Restore(GpuDevice& device) const;
  void Forget() { kept.reset(); }

 private:
  struct Pictures {
    explicit Pictures(const WorldTarget& target);
    glm::ivec2 size;
    GLenum format;
    GlTexture colors;
    GlTexture depths;
    GlFramebuffer framebuffer;
  };

  std::optional<Key> kept;
  std::optional<Pictures> pictures;
  // The copy draws no vertices.
  GlVertexArray empty;
};

}  // namespace Tillory

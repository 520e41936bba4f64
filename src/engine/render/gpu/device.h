// What every step of a frame draws with.
#pragma once

#include <deque>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/gpu/shaders.h"
#include "engine/render/gpu/texture_store.h"
#include "engine/render/gpu/vertex_pool.h"
#include "engine/render/graphics.h"

namespace Tillory {

enum class Depth { Ignore, Test, TestAndWrite };

class GpuDevice {
 public:
  GpuDevice();
  GpuDevice(const GpuDevice&) = delete;
  GpuDevice& operator=(const GpuDevice&) = delete;
  ~GpuDevice();

  Shaders shaders;
  TextureStore textures;
  VertexPool pool;
  Graphics::FrameStats stats;

  void SetState(Depth depth, bool blend, bool cullBackFaces);
  // A range of the indices of the pool, which must be bound.
  void DrawIndexed(size_t first, size_t count);
  // For triangles that last one frame: stream them, then draw ranges of them.
  void Stream(std::span<const GpuVertex> vertices);
  void DrawStreamed(size_t first, size_t count, int copies = 1);
  void Draw(Look look, std::span<const GpuVertex> vertices);
  // Sends what is drawn so far to be filled; a GPU does without it.
  void Flush();

 private:
  void Count(size_t corners);

  bool inSoftware;
  // The parts that the software renderer may still be filling.
  std::deque<GLsync> queued;
  GlVertexArray streamLayout;
  GlBuffer streamBuffer;
  std::jthread givingBackPages;
};

// Adds the two triangles of four corners that run around a quadrilateral.
inline void AddQuad(std::vector<GpuVertex>& to, const GpuVertex& a, const GpuVertex& b, const GpuVertex& c,
                    const GpuVertex& d) {
  to.insert(to.end(), {a, b, c, a, c, d});
}

}  // namespace Tillory

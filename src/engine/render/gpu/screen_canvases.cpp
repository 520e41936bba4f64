/*
 * Draws the canvases laid over the screen and readies others before they show. Drawing sorts the
 * uncovered canvases, joins their runs into batches by texture and streams all the vertices at
 * once. The other two functions work against a deadline: one brings the textures of covered
 * canvases into the store, the other lets canvases paint into a scratch list that is not drawn.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/canvas_renderer.h"
#include "engine/render/gpu/effects.h"
#include "engine/render/screen_cover.h"

namespace Tillory {

void DrawScreenCanvases(GpuDevice& device, Vec2 screenSize) {
  // Lower orders are drawn first and so lie underneath; canvases of equal order keep the sequence
  // in which Active lists them.
  std::multimap<int, CanvasRenderer*> canvases;
  for (CanvasRenderer* canvas : CanvasRenderer::Active()) {
    if (canvas->Space() != CanvasSpace::Screen || ScreenCover::Hides(canvas->order)) continue;
    canvases.emplace(canvas->order, canvas);
  }

  struct Batch {
    GLuint texture;
    size_t first;
    size_t count;
  };
  std::vector<Batch> batches;
  std::vector<GpuVertex> vertices;
  for (const auto& [order, canvas] : canvases) {
    const DrawList& list = canvas->Content();
    auto next = list.Vertices().begin();
    for (const DrawList::Run& run : list.Runs()) {
      const TexturePlace place = device.textures.Find(run.texture);
      // Only neighbouring runs may merge, since moving one past another would change what covers
      // what. Runs of 6 and 12 vertices on one texture, then 6 on another, give batches {0, 18}
      // and {18, 6}.
      if (batches.empty() || batches.back().texture != place.texture)
        batches.push_back({place.texture, vertices.size(), 0});
      batches.back().count += run.count;
      for (int i = 0; i < run.count; ++i, ++next)
        vertices.push_back({{next->position, 0}, place.At(next->uv), next->color});
    }
  }

  device.shaders.viewProjection = glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y);
  device.SetState(Depth::Ignore, true, false);
  device.Stream(vertices);
  for (const Batch& batch : batches) {
    device.shaders.Use({batch.texture});
    device.DrawStreamed(batch.first, batch.count);
  }
}

bool PrepareCoveredCanvases(GpuDevice& device, std::chrono::steady_clock::time_point until) {
  for (CanvasRenderer* canvas : CanvasRenderer::Active()) {
    if (canvas->Space() != CanvasSpace::Screen || !ScreenCover::Hides(canvas->order)) continue;
    for (const DrawList::Run& run : canvas->Content().Runs()) {
      // After a false, the next call starts from the first canvas again.
      if (std::chrono::steady_clock::now() >= until) return false;
      device.textures.Find(run.texture);
    }
  }
  return true;
}

void PaintScreensAhead(std::chrono::steady_clock::time_point until) {
  DrawList ahead;
  for (CanvasRenderer* canvas : CanvasRenderer::Active()) {
    // The deadline is also handed to paintAhead, as a single canvas could outlast it.
    if (std::chrono::steady_clock::now() >= until) return;
    if (canvas->Space() != CanvasSpace::Screen || !canvas->paintAhead) continue;
    ahead.Clear();
    canvas->paintAhead(ahead, until);
  }
}

}  // namespace Tillory

#include "engine/render/canvas_renderer.h"

#include "engine/base/app_static.h"

namespace Tillory {
namespace {
AppStatic<std::vector<CanvasRenderer*>> active;
}

const std::vector<CanvasRenderer*>& CanvasRenderer::Active() { return *active; }

void CanvasRenderer::OnEnable() { active->push_back(this); }

void CanvasRenderer::OnDisable() {
  std::erase(*active, this);
  baked.reset();
}

const DrawList& CanvasRenderer::Content() {
  if (std::exchange(stale, false)) {
    // The old list is kept until the new one is filled, so that the stamps they share live on.
    const DrawList before = std::exchange(list, {});
    if (fill) fill(list);
    ++version;
  }
  return list;
}

}  // namespace Tillory

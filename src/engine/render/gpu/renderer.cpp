// One frame, from the shadow map to the canvases on the screen.
#include <optional>

#include "engine/base/app_static.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/draw_queue.h"
#include "engine/render/gpu/effects.h"
#include "engine/render/gpu/shadow_map.h"
#include "engine/render/gpu/world_target.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/screen_cover.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

constexpr float kLeastRenderScale = 0.25f;
constexpr float kGreatestRenderScale = 2;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void BindScreen(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

class Renderer {
 public:
  void DrawFrame(float renderScale) {
    const glm::ivec2 screen(Input::ScreenSize());
    device.stats = {};
    device.textures.BeginFrame();
    baker.BeginFrame();
    if (const Camera* camera = Camera::Shown(); camera && !ScreenCover::HidesWorld()) {
      const glm::ivec2 size = glm::max(glm::ivec2(Vec2(screen) * renderScale + 0.5f), 1);
      if (!target || target->Size() != size) target.emplace(size);
      DrawWorld(*camera);
      target->Present(screen);
      BindScreen(screen);
    } else {
      BindScreen(screen);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawScreenCanvases(device, screen);
  }

  Graphics::FrameStats Stats() const { return device.stats; }

 private:
  void DrawWorld(const Camera& camera) {
    PrepareLight();
    target->Bind();
    std::vector<const Camera*> overlays;
    LayerMask overlaid;
    for (const Camera* other : Camera::Active()) {
      if (other->overlayOf) overlaid = overlaid | other->cullingMask;
      if (other->overlayOf == &camera) overlays.push_back(other);
    }
    // A sliver of sky that is too thin to have been noticed shows this.
    const Color backdrop = Sky::Current() ? Sky::Current()->Colors().horizon : kBlack;
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawView(camera, {camera.cullingMask.bits & ~overlaid.bits});
    for (const Camera* overlay : overlays) DrawView(*overlay, overlay->cullingMask);
    worldDrawn = true;
  }

  void PrepareLight() {
    const Light* sun = Light::Sun();
    const SkyColors colors = Sky::Current() ? Sky::Current()->Colors() : SkyColors{};
    device.shaders.skyLight = Rgb(colors.ambient);
    device.shaders.sunLight = Rgb(colors.sunlight) * (sun ? sun->intensity : 0);
    if (!sun || sun->shadows == ShadowMode::None) return shadowMap.reset();
    if (!shadowMap) shadowMap.emplace(!worldDrawn);
    shadowMap->Update(device, queue, *sun);
  }

  void DrawView(const Camera& camera, LayerMask layers) {
    const View view(camera.ViewProjection(), camera.Owner()->Position(), layers);
    const bool overlay = camera.overlayOf;
    const bool shadows = shadowMap && shadowMap->Whole();
    queue.Gather(view, shadows);
    if (overlay && queue.Empty()) return;

    device.shaders.viewProjection = view.viewProjection;
    device.SetState(Depth::TestAndWrite, false, true);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    queue.Draw(Pass::Opaque);
    if (!overlay) DrawOpenSky(view);
    device.SetState(Depth::Test, true, true);
    queue.Draw(Pass::Decal);
    if (!overlay) DrawContactShadows(device, queue.Grounded(), shadows ? Light::Sun() : nullptr);
    device.SetState(Depth::Test, true, false);
    queue.Draw(Pass::Canvas);
    device.SetState(Depth::Test, true, true);
    queue.Draw(Pass::Glass);
    DrawOutlines(device, view, Input::ScreenSize());
  }

  void DrawOpenSky(const View& view) {
    const std::optional<Rect> open = queue.OpenSky();
    if (!open || !Sky::Current()) return;
    const glm::ivec2 corner(open->min * Vec2(target->Size())), size(open->Size() * Vec2(target->Size()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    DrawSky(device, view, *Sky::Current());
    glDisable(GL_SCISSOR_TEST);
  }

  GpuDevice device;
  Baker baker{device};
  DrawQueue queue{device, baker};
  std::optional<WorldTarget> target;
  std::optional<ShadowMap> shadowMap;
  bool worldDrawn = false;
};

AppStatic<std::optional<Renderer>> renderer;
AppStatic<float> renderScale{1};

}  // namespace

float Graphics::RenderScale() { return renderScale; }
void Graphics::SetRenderScale(float scale) { renderScale = std::clamp(scale, kLeastRenderScale, kGreatestRenderScale); }
Graphics::FrameStats Graphics::Stats() { return *renderer ? (*renderer)->Stats() : FrameStats{}; }
void Graphics::Finish() { glFinish(); }
void Graphics::Release() { renderer->reset(); }

void Graphics::DrawFrame() {
  if (!*renderer) renderer->emplace();
  (*renderer)->DrawFrame(renderScale);
}

Bitmap Graphics::ReadScreen() {
  const glm::ivec2 size(Input::ScreenSize());
  Bitmap read(size.x, size.y);
  BindScreen(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.Data());
  Bitmap upright(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Pixel pixel = read.At(x, size.y - 1 - y);
      upright.At(x, y) = {pixel.r, pixel.g, pixel.b, 255};
    }
  }
  return upright;
}

}  // namespace Tillory

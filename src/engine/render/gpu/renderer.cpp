// One frame, from the shadow map to the canvases on the screen.
#include <optional>

#include "engine/base/app_static.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/draw_queue.h"
#include "engine/render/gpu/effects.h"
#include "engine/render/gpu/shadow_map.h"
#include "engine/render/gpu/still_picture.h"
#include "engine/render/gpu/world_target.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/screen_cover.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

constexpr float kLeastRenderScale = 0.25f;
constexpr float kGreatestRenderScale = 2;
// A view whose still part changes in so many frames in a row is drawn whole for so many frames.
constexpr int kMostChangesInARow = 3;
constexpr int64_t kRestlessFrames = 60;
// The stencil bit of what covers the still picture; outlines use the lowest.
constexpr GLuint kCoveredMark = 2;
// What a frame spends on getting ready what is covered, or what the screens hide while the world shows. A picture or
// model begun is finished, so a frame may go over.
constexpr std::chrono::microseconds kPreparingTime{4000};
constexpr std::chrono::microseconds kPaintingAheadTime{1000};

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
    const Camera* camera = Camera::Shown();
    const glm::ivec2 size = glm::max(glm::ivec2(Vec2(screen) * renderScale + 0.5f), 1);
    const bool targetReady = target && target->Size() == size;
    if (camera && !ScreenCover::HidesWorld()) {
      if (!targetReady) {
        target.emplace(size);
        still.Forget();
        stillHeld = false;
      }
      DrawWorld(*camera);
      target->Present(screen);
      prepared = true;
      PaintScreensAhead(DrawQueue::Clock::now() + kPaintingAheadTime);
    } else if (camera) {
      // Nothing in the first covered frame, which should come at once; and the world's target in a frame of its own.
      const DrawQueue::Clock::time_point until = DrawQueue::Clock::now() + kPreparingTime;
      const bool made = coveredFramesDrawn++ > 0 && PrepareWorld(*camera, until);
      if (made && !targetReady) target.emplace(size);
      // Then the shadow map, a band a frame; the casters that a band bakes at full detail are baked for the view
      // again in the next frame's slice.
      const bool lit = !made || !targetReady || (PrepareStillPicture() && PrepareLightBehindCover());
      const bool shown = made && targetReady && lit && PrepareCoveredCanvases(device, until);
      if (shown) PaintScreensAhead(until);
      prepared = shown;
      preparedInFrame = Time::FrameCount();
    }
    BindScreen(screen);
    if (!camera || ScreenCover::HidesWorld()) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawScreenCanvases(device, screen);
  }

  // A frame that is not drawn prepares nothing, so then there is nothing to wait for.
  bool WorldPrepared() const { return prepared || preparedInFrame < Time::FrameCount() - 1; }

  Graphics::FrameStats Stats() const {
    Graphics::FrameStats stats = device.stats;
    stats.samples = target ? target->Samples() : 0;
    return stats;
  }

 private:
  void DrawWorld(const Camera& camera) {
    PrepareLight();
    target->Bind();
    // A sliver of sky that is too thin to have been noticed shows this.
    const Color backdrop = Sky::Current() ? Sky::Current()->Colors().horizon : kBlack;
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    for (const auto& [view, layers] : ViewsOf(camera)) DrawView(*view, layers);
    worldDrawn = true;
  }

  // Bakes a slice of what the world's next frame needs, while it is covered. Answers whether all of it is baked.
  bool PrepareWorld(const Camera& camera, DrawQueue::Clock::time_point until) {
    bool all = true;
    for (const auto& [view, layers] : ViewsOf(camera)) {
      all = queue.Prepare(View(view->ViewProjection(), view->Owner()->Position(), layers), until) && all;
    }
    return all;
  }

  // The camera, without what its overlays show, and then the overlays.
  static std::vector<std::pair<const Camera*, LayerMask>> ViewsOf(const Camera& camera) {
    std::vector<std::pair<const Camera*, LayerMask>> views{{&camera, {}}};
    LayerMask overlaid;
    for (const Camera* other : Camera::Active()) {
      if (other->overlayOf) overlaid = overlaid | other->cullingMask;
      if (other->overlayOf == &camera) views.emplace_back(other, other->cullingMask);
    }
    views.front().second = {camera.cullingMask.bits & ~overlaid.bits};
    return views;
  }

  // The first keeping and copying of a still picture make the renderer's programs for them, which takes some tens of
  // milliseconds: so they are done once behind the cover, in a frame of their own. Answers whether that was before.
  bool PrepareStillPicture() {
    if (stillPrepared) return true;
    target->Bind();
    still.Keep(*target, {});
    still.Restore(device);
    still.Forget();
    stillPrepared = true;
    return false;
  }

  // Draws a band of a new shadow map, or what changed in one that is whole. Answers whether it was whole.
  bool PrepareLightBehindCover() {
    const Light* sun = Light::Sun();
    if (sun && sun->shadows != ShadowMode::None && !shadowMap) shadowMap.emplace(false);
    const bool wasWhole = !shadowMap || shadowMap->Whole();
    PrepareLight();
    return wasWhole;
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
    // Seen as in the last frame, what stands still in it may come from the still picture.
    const bool standing =
        !overlay && lastView == std::pair(view.viewProjection, view.layers.bits) && Time::FrameCount() >= restlessUntil;
    // Copied before the rest is gathered, when it held in the last frame, so that the filling cores have the copy
    // meanwhile; in the rare frame in which it no longer holds, it is drawn over. Otherwise the ceiling and floor go
    // first, as in any frame.
    const bool copiedAhead = standing && stillHeld;
    device.shaders.viewProjection = view.viewProjection;
    // An overlay that shows nothing leaves the depths alone.
    if (!overlay) {
      device.SetState(Depth::TestAndWrite, false, true);
      // The copy covers every colour.
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (copiedAhead ? 0 : GL_COLOR_BUFFER_BIT));
      if (copiedAhead) {
        still.Restore(device);
        device.Flush();
      } else {
        queue.DrawFirst(view, shadows, standing);
      }
      lastView = std::pair(view.viewProjection, view.layers.bits);
    }
    queue.Gather(view, shadows, standing);
    if (overlay && queue.Empty()) return;

    if (standing) {
      DrawStill(view, shadows, copiedAhead);
    } else if (!overlay) {
      pending.reset();
      stillHeld = false;
    }
    device.SetState(Depth::TestAndWrite, false, true);
    if (overlay) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The still picture's decals, contact shadows and canvases lie over what stands still; over anything drawn on it
    // since, they are drawn again, in their turn.
    const Share after = standing ? Share::Moving : Share::All;
    if (standing) MarkCovered(true);
    queue.Draw(Pass::Opaque, after);
    if (!overlay) DrawOpenSky(view);
    if (standing) MarkCovered(false);
    device.SetState(Depth::Test, true, true);
    if (standing) DrawOverMarks(Pass::Decal);
    queue.Draw(Pass::Decal, after);
    const Light* castingSun = shadows ? Light::Sun() : nullptr;
    if (standing) {
      OnlyOverMarks(true);
      DrawContactShadows(device, queue.StillGrounded(), castingSun, &queue.Marked());
      OnlyOverMarks(false);
    }
    if (standing) MarkCovered(true);
    if (!overlay) DrawContactShadows(device, queue.Grounded(), castingSun);
    if (standing) MarkCovered(false);
    device.SetState(Depth::Test, true, false);
    // From far to near: a still canvas only over the marks, a moving one marking where it lies.
    if (standing) {
      queue.DrawInTurn(Pass::Canvas, [](bool moving) {
        MarkCovered(false);
        moving ? MarkCovered(true) : OnlyOverMarks(true);
      });
      MarkCovered(false);
    } else {
      queue.Draw(Pass::Canvas);
    }
    // All glass, from far to near, since what lies behind a pane may move.
    device.SetState(Depth::Test, true, true);
    queue.Draw(Pass::Glass);
    DrawOutlines(device, view, Input::ScreenSize());
  }

  // What stands still comes from the still picture while it holds all of it. Otherwise it is drawn, and kept once it
  // has stayed the same for two frames in a row, so that what changes in every frame is never kept for nothing, and
  // a picture of nothing never.
  void DrawStill(const View& view, bool shadows, bool copiedAhead) {
    const Color backdrop = Sky::Current() ? Sky::Current()->Colors().horizon : kBlack;
    StillPicture::Key key{view.viewProjection,
                          target->Size(),
                          backdrop,
                          device.shaders.skyLight,
                          device.shaders.sunLight,
                          shadows,
                          shadows ? device.shaders.toShadowMap : Mat4(0),
                          shadows ? shadowMap->Draws() : 0,
                          device.textures.Changes(),
                          queue.StillChanges()};
    stillHeld = still.Holds(key);
    if (stillHeld) {
      if (!copiedAhead) still.Restore(device);
      changesInARow = 0;
      return;
    }
    if (copiedAhead) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    queue.GatherStill();
    device.SetState(Depth::TestAndWrite, false, true);
    queue.Draw(Pass::Opaque, Share::Still);
    device.SetState(Depth::Test, true, true);
    queue.Draw(Pass::Decal, Share::Still);
    DrawContactShadows(device, queue.StillGrounded(), shadows ? Light::Sun() : nullptr);
    device.SetState(Depth::Test, true, false);
    queue.Draw(Pass::Canvas, Share::Still);
    if (queue.NothingStill()) {
      pending.reset();
    } else if (pending == key) {
      still.Keep(*target, key);
      pending.reset();
    } else {
      // What changes in every frame, such as a screen that plays, is then drawn whole for a while, which costs less
      // than gathering it apart for nothing.
      if (pending && ++changesInARow >= kMostChangesInARow) {
        restlessUntil = Time::FrameCount() + kRestlessFrames;
        changesInARow = 0;
      }
      pending = key;
      return;
    }
    changesInARow = 0;
  }

  // Marks the samples that what is drawn covers, or stops.
  static void MarkCovered(bool marking) {
    if (!marking) {
      glStencilMask(0xFF);
      return glDisable(GL_STENCIL_TEST);
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, kCoveredMark, kCoveredMark);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(kCoveredMark);
  }

  // Draws only over the marked samples, or again everywhere.
  static void OnlyOverMarks(bool only) {
    if (!only) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, kCoveredMark, kCoveredMark);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }

  void DrawOverMarks(Pass pass) {
    OnlyOverMarks(true);
    queue.Draw(pass, Share::OverMarks);
    OnlyOverMarks(false);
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
  StillPicture still;
  // Of the last frame's world: its view, whether the still picture held, and the one it would have kept.
  std::optional<std::pair<Mat4, uint32_t>> lastView;
  bool stillHeld = false;
  bool stillPrepared = false;
  std::optional<StillPicture::Key> pending;
  int changesInARow = 0;
  int64_t restlessUntil = 0;
  bool worldDrawn = false;
  bool prepared = true;
  int64_t preparedInFrame = 0;
  int coveredFramesDrawn = 0;
};

AppStatic<std::optional<Renderer>> renderer;
AppStatic<float> renderScale{1};

}  // namespace

float Graphics::RenderScale() { return renderScale; }
void Graphics::SetRenderScale(float scale) { renderScale = std::clamp(scale, kLeastRenderScale, kGreatestRenderScale); }
Graphics::FrameStats Graphics::Stats() { return *renderer ? (*renderer)->Stats() : FrameStats{}; }
bool Graphics::WorldPrepared() { return !*renderer || (*renderer)->WorldPrepared(); }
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

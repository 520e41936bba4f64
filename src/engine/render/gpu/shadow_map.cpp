#include "engine/render/gpu/shadow_map.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

constexpr int kSize = ShadowMap::kSize;
// Of a map that is drawn a band a frame.
constexpr int kBandRows = kSize / 8;
// The border stays clear, so that whatever lies beyond the map is in the sun.
constexpr ShadowMap::Area kInside{glm::ivec2(1), glm::ivec2(kSize - 1)};
// Keeps a surface from shading itself.
constexpr float kSlopeBias = 2.2f;
constexpr float kSteadyBias = 12;

Mat4 SunView(const Light& sun) {
  const Mat4 toSun = glm::mat4_cast(glm::inverse(sun.Owner()->Rotation()));
  const Bounds box = sun.shadowArea.Transformed(toSun);
  return glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) * toSun;
}

// Changes when any scenery comes, goes or moves, in whatever order it is listed.
size_t SceneryFingerprint() {
  size_t sum = 0;
  for (const MeshRenderer* renderer : MeshRenderer::Active()) {
    if (renderer->isScenery) sum += reinterpret_cast<uintptr_t>(renderer) * (renderer->Version() + 1);
  }
  return sum;
}

// The texels that the bounds may cover, with one to spare on each side.
ShadowMap::Area TexelsOf(const Bounds& bounds, const Mat4& matrix) {
  const Bounds flat = bounds.Transformed(matrix);
  const auto texel = [](float clip) { return (clip + 1) * 0.5f * kSize; };
  const glm::ivec2 min(glm::floor(Vec2(texel(flat.min.x), texel(flat.min.y)))),
      max(glm::ceil(Vec2(texel(flat.max.x), texel(flat.max.y))));
  return {glm::clamp(min - 1, kInside.min, kInside.max), glm::clamp(max + 1, kInside.min, kInside.max)};
}

}  // namespace

bool ShadowMap::Area::Overlaps(const Area& other) const {
  return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
}

void ShadowMap::Area::Include(const Area& other) {
  if (other.Empty()) return;
  if (Empty()) {
    *this = other;
    return;
  }
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

ShadowMap::ShadowMap(bool drawAtOnce) : atOnce(drawAtOnce) {
  glActiveTexture(GL_TEXTURE0 + Shaders::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, depths);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void ShadowMap::Update(GpuDevice& device, DrawQueue& queue, const Light& sun) {
  const Mat4 matrix = SunView(sun);
  const size_t scenery = SceneryFingerprint();
  device.shaders.toShadowMap = matrix;
  if (matrix != drawnWith) {
    drawnWith = matrix;
    drawnRows = 0;
    drawn.clear();
  } else if (scenery == drawnScenery && Whole()) {
    return;
  }
  drawnScenery = scenery;

  FindCasters(matrix);
  // Only the part already drawn needs drawing again.
  Area changed = Changed();
  changed.max.y = std::min(changed.max.y, drawnRows);
  std::swap(drawn, casters);
  if (!changed.Empty()) Draw(device, queue, matrix, changed);
  if (Whole()) return;
  const int rows = atOnce ? kSize : kBandRows;
  Draw(device, queue, matrix, {{0, drawnRows}, {kSize, drawnRows + rows}});
  drawnRows += rows;
  atOnce = false;
}

void ShadowMap::FindCasters(const Mat4& matrix) {
  const View sunView(matrix, {}, LayerMask::All());
  casters.clear();
  for (MeshRenderer* renderer : MeshRenderer::Active()) {
    if (!renderer->isScenery || !renderer->GetMesh()) continue;
    const Bounds& bounds = Baker::BoundsOf(*renderer);
    if (!sunView.Sees(bounds)) continue;
    const Area area = TexelsOf(bounds, matrix);
    if (!area.Empty()) casters.push_back({renderer, renderer->GetMesh().get(), renderer->Version(), area});
  }
  std::ranges::sort(casters, {}, &Caster::renderer);
}

// Where the casters now differ from those drawn. A renderer that has gone may have left its place to another, which
// is then taken for the same only if it has the same mesh, version and place: it would leave the same depths.
ShadowMap::Area ShadowMap::Changed() const {
  Area changed;
  auto before = drawn.begin();
  auto now = casters.begin();
  while (before != drawn.end() || now != casters.end()) {
    if (now == casters.end() || (before != drawn.end() && before->renderer < now->renderer)) {
      changed.Include((before++)->area);
    } else if (before == drawn.end() || now->renderer < before->renderer) {
      changed.Include((now++)->area);
    } else {
      if (before->mesh != now->mesh || before->version != now->version || before->area.min != now->area.min ||
          before->area.max != now->area.max) {
        changed.Include(before->area);
        changed.Include(now->area);
      }
      ++before;
      ++now;
    }
  }
  return changed;
}

void ShadowMap::Draw(GpuDevice& device, DrawQueue& queue, const Mat4& matrix, const Area& area) {
  ++draws;
  reaching.clear();
  for (const Caster& caster : drawn) {
    if (caster.area.Overlaps(area)) reaching.push_back(caster.renderer);
  }
  queue.GatherShadowCasters(reaching);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  device.SetState(Depth::TestAndWrite, false, false);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
  glClear(GL_DEPTH_BUFFER_BIT);
  glViewport(kInside.min.x, kInside.min.y, kInside.max.x - kInside.min.x, kInside.max.y - kInside.min.y);
  device.shaders.viewProjection = glm::scale(Mat4(1), Vec3(Vec2(kSize / (kSize - 2.0f)), 1)) * matrix;
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kSteadyBias);
  queue.DrawDepths();
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Tillory

#include "engine/render/gpu/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

constexpr int kSize = 2048;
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

}  // namespace

ShadowMap::ShadowMap() {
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
  if (matrix == drawnWith && scenery == drawnScenery) return;
  drawnWith = matrix;
  drawnScenery = scenery;

  queue.GatherShadowCasters(View(matrix, {}, LayerMask::All()));
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  device.SetState(Depth::TestAndWrite, false, false);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The border stays clear, so that whatever lies beyond the map is in the sun.
  glViewport(1, 1, kSize - 2, kSize - 2);
  device.shaders.viewProjection = glm::scale(Mat4(1), Vec3(Vec2(kSize / (kSize - 2.0f)), 1)) * matrix;
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kSteadyBias);
  queue.Draw(Pass::Opaque);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Tillory

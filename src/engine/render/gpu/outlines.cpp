/*
 * Draws a rim around the meshes of each active outline. The triangles facing the eye, from all its
 * renderers in view, go into one world-space list, which first marks the stencil and is then drawn
 * in shifted copies where no mark lies. Sharing one list keeps rims from appearing between
 * overlapping renderers of the same outline.
 */
#include "engine/render/gpu/effects.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

constexpr float kReferenceHeight = 720;

std::vector<MeshRenderer*> OutlinedBy(const Outline& outline) {
  // No list means every renderer under the owner; a given list may hold nulls, which DrawOutlines
  // skips.
  if (outline.renderers.empty()) return outline.Owner()->GetAllInChildren<MeshRenderer>();
  return {outline.renderers.begin(), outline.renderers.end()};
}

// The triangles that face the eye: together they cover the silhouette.
void AddSilhouette(std::vector<GpuVertex>& to, const MeshRenderer& renderer, Vec3 eye, Pixel color) {
  std::vector<Mat4> pose;
  renderer.Pose(pose);
  for (const MeshPart& part : renderer.GetMesh()->Shape().parts) {
    if (part.finish == Finish::Halo) continue;
    const auto corner = [&](size_t index) {
      const MeshVertex& vertex = part.vertices[part.indices[index]];
      // A joint past the end takes the last matrix: with a pose of one, joint 3 uses matrix 0.
      return Vec3(pose[std::min<size_t>(vertex.joint, pose.size() - 1)] * Vec4(vertex.position, 1));
    };
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
      const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
      if (glm::dot(glm::cross(b - a, c - a), eye - a) > 0)
        to.insert(to.end(), {{a, {}, color}, {b, {}, color}, {c, {}, color}});
    }
  }
}

// Marks the silhouette in the stencil, then draws it shifted in every direction wherever it is not marked.
void DrawRim(GpuDevice& device, const std::vector<GpuVertex>& silhouette, Vec2 reach) {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(false, false, false, false);
  // Depth is ignored so that the whole silhouette is marked, even behind nearer things; the rim is
  // tested, so they still cover it.
  device.SetState(Depth::Ignore, false, false);
  device.Draw({}, silhouette);

  glColorMask(true, true, true, true);
  glStencilFunc(GL_EQUAL, 0, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  device.SetState(Depth::Test, false, false);
  device.shaders.UseOutline(reach);
  device.DrawStreamed(0, silhouette.size(), Shaders::kOutlineCopies);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace

void DrawOutlines(GpuDevice& device, const View& view, Vec2 screenSize) {
  for (const Outline* outline : Outline::Active()) {
    std::vector<GpuVertex> silhouette;
    for (const MeshRenderer* renderer : OutlinedBy(*outline)) {
      if (!renderer || !renderer->ActiveAndEnabled() || !renderer->GetMesh()) continue;
      if (!view.layers.Has(renderer->Owner()->Layer())) continue;
      AddSilhouette(silhouette, *renderer, view.eye, Pixel::From(outline->color.WithAlpha(1)));
    }
    // The width is in pixels of a screen 720 high: 3 becomes 6 at 1440. Clip space runs from -1 to
    // 1, hence the doubling below: 12 / 1440 upwards.
    const float pixels = outline->width * screenSize.y / kReferenceHeight;
    if (!silhouette.empty()) DrawRim(device, silhouette, 2 * pixels / screenSize);
  }
}

}  // namespace Tillory

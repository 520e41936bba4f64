/*
 * Draws a mesh into a bitmap on the CPU, with a depth for each pixel. RenderIcon fits the turned
 * mesh to a picture of twice the size, draws its parts in three passes and halves the result. Each
 * triangle is projected, lit at its corners and filled pixel by pixel.
 */
#include "engine/render/mesh_icon.h"

#include <limits>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Tillory {
namespace {

// Drawn at twice the size and then halved, which smooths the edges.
constexpr int kOversampling = 2;
// Points towards the light in the viewer's space, where -Z is towards the viewer. Its length is
// about 1.
constexpr Vec3 kToLight{-0.38f, 0.62f, -0.69f};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
bool IsLit(Finish finish) { return finish == Finish::Matte || finish == Finish::Glass; }

class Rasterizer {
 public:
  Rasterizer(const Geometry& geometry, int size, IconView view)
      : image(size, size),
        depths(static_cast<size_t>(size) * size, std::numeric_limits<float>::max()),
        toView(glm::inverse(Euler(view.pitch, view.yaw, 0))) {
    // This turned copy only serves to measure the bounds. Draw takes the parts unturned, and
    // Project turns them.
    Geometry turned = geometry;
    for (MeshPart& part : turned.parts) {
      for (MeshVertex& vertex : part.vertices) vertex.position = toView * vertex.position;
    }
    const Bounds bounds = turned.Extent();
    center = bounds.Center();
    // At 256 pixels and a margin of 0.06, the longer side spans 256 * 0.88, about 225 pixels. The
    // tiny minimum avoids dividing by zero for a mesh without width or height.
    scale = size * (1 - 2 * view.margin) / std::max({bounds.Size().x, bounds.Size().y, 1e-6f});
  }

  void Draw(const MeshPart& part) {
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
      DrawTriangle(part, part.vertices[part.indices[i]], part.vertices[part.indices[i + 1]],
                   part.vertices[part.indices[i + 2]]);
    }
  }

  Bitmap image;

 private:
  Vec3 Project(const MeshVertex& vertex) const {
    // Flips y, because rows count downwards, and leaves z unscaled as the depth, smaller being
    // nearer.
    return (toView * vertex.position - center) * Vec3(scale, -scale, 1) + Vec3(image.Size() / 2.0f, 0);
  }

  Vec4 Lit(const MeshPart& part, const MeshVertex& vertex) const {
    const Color color = vertex.color.ToColor();
    // Runs from about 0.5 facing away from the light to 1.06 facing it.
    const float light = IsLit(part.finish) ? 0.78f + 0.28f * glm::dot(toView * vertex.normal, kToLight) : 1;
    return {Vec3(color.r, color.g, color.b) * light, color.a};
  }

  void DrawTriangle(const MeshPart& part, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const glm::mat3 points(Project(a), Project(b), Project(c));
    const float area = Cross(points[1] - points[0], points[2] - points[0]);
    // With y downwards, clockwise triangles have a positive area. This drops back faces, and flat
    // ones that would divide by zero below.
    if (area <= 0) return;
    const glm::mat3x4 colors(Lit(part, a), Lit(part, b), Lit(part, c));
    const glm::mat3x2 uvs(a.uv, b.uv, c.uv);
    const glm::ivec2 first(glm::max(Vec2(glm::min(points[0], glm::min(points[1], points[2]))), Vec2(0)));
    const glm::ivec2 last(glm::min(Vec2(glm::max(points[0], glm::max(points[1], points[2]))), image.Size() - 1.0f));
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        // From the pixel's centre to a corner.
        const auto to = [&](int corner) { return Vec2(points[corner]) - Vec2(x, y) - 0.5f; };
        // Each corner's weight is the share of the area opposite it. They sum to 1, and a negative
        // one means that the pixel lies outside.
        const Vec3 weights = Vec3(Cross(to(1), to(2)), Cross(to(2), to(0)), Cross(to(0), to(1))) / area;
        if (std::min({weights.x, weights.y, weights.z}) < 0) continue;
        const Vec4 lit = colors * weights;
        const Color texel = part.picture ? part.picture->Pixels().Sample(uvs * weights) : kWhite;
        Plot(x, y, (points * weights).z, Color{lit.r, lit.g, lit.b, lit.a} * texel);
      }
    }
  }

  void Plot(int x, int y, float depth, Color color) {
    float& nearest = depths[static_cast<size_t>(y) * image.Width() + x];
    // An equal depth passes, so a later part shows over an earlier one in the same plane.
    if (depth > nearest || color.a <= 0) return;
    // See-through pixels leave the depth alone and so do not hide what is drawn after them.
    if (color.a > 0.99f) nearest = depth;
    image.At(x, y) = Pixel::From(color.Over(image.At(x, y).ToColor()));
  }

  std::vector<float> depths;
  Quat toView;
  Vec3 center;
  float scale = 1;
};

}  // namespace

Bitmap RenderIcon(const Mesh& mesh, int size, IconView view) {
  Rasterizer rasterizer(mesh.Shape(), size * kOversampling, view);
  // What can be seen through comes after what lies behind it.
  const auto stage = [](const MeshPart& part) {
    // Plain parts come first, then pictured ones, which can therefore lie flat on them, then glass
    // and halos. Within a pass the mesh's own order holds.
    return part.finish == Finish::Glass || part.finish == Finish::Halo ? 2 : part.picture ? 1 : 0;
  };
  for (int now : {0, 1, 2}) {
    for (const MeshPart& part : mesh.Shape().parts) {
      if (stage(part) == now) rasterizer.Draw(part);
    }
  }
  return rasterizer.image.Halved();
}

Sprite MeshIcon(MeshPtr mesh, int size, IconView view) {
  // The closure shares ownership of the mesh, which keeps it alive until the icon is drawn.
  return Texture::Lazy(size, size, [mesh = std::move(mesh), size, view] { return RenderIcon(*mesh, size, view); });
}

}  // namespace Tillory

/*
 * Builds a mesh's triangles on demand, one geometry for each detail, and measures them. Shape
 * stamps each use and lists a shared mesh once it has built something; ForgetShapesUnusedSince
 * walks that list and frees what has an older stamp.
 */
#include "engine/render/mesh.h"

#include "engine/base/app_static.h"
#include "engine/base/time.h"

namespace Tillory {
namespace {
// The shared meshes that have made a shape.
AppStatic<std::vector<std::weak_ptr<const Mesh>>> withShapes;
}  // namespace

Bounds Geometry::Extent() const {
  std::optional<Bounds> bounds;
  for (const MeshPart& part : parts) {
    for (const MeshVertex& vertex : part.vertices) {
      // Starts from the first vertex, so that the origin is not counted in. No vertices at all
      // give default bounds.
      if (!bounds) bounds = Bounds{vertex.position, vertex.position};
      bounds->Include(vertex.position);
    }
  }
  return bounds.value_or(Bounds{});
}

int Geometry::TriangleCount() const {
  size_t indices = 0;
  for (const MeshPart& part : parts) indices += part.indices.size();
  return static_cast<int>(indices / 3);
}

MeshPtr Mesh::From(Geometry geometry) {
  // Both details get a copy of the same geometry, and the builder keeps its own for building
  // again.
  return std::make_shared<const Mesh>([shape = std::move(geometry)](MeshDetail) { return shape; });
}

const Geometry& Mesh::Shape(MeshDetail detail) const {
  MarkUsed(Time::RealNow());
  auto& shape = shapes[static_cast<size_t>(detail)];
  if (!shape) {
    shape = build(detail);
    for (MeshPart& part : shape->parts) {
      part.vertices.shrink_to_fit();
      part.indices.shrink_to_fit();
    }
    if (!listed) {
      std::weak_ptr<const Mesh> self = weak_from_this();
      // A mesh that no shared pointer owns has no weak pointer to give, so it stays unlisted and
      // keeps its shapes.
      listed = !self.expired();
      if (listed) withShapes->push_back(std::move(self));
    }
  }
  return *shape;
}

void Mesh::ForgetShapesUnusedSince(float time) {
  std::erase_if(*withShapes, [time](const std::weak_ptr<const Mesh>& entry) {
    const MeshPtr mesh = entry.lock();
    if (!mesh) return true;
    if (mesh->usedAt >= time) return false;
    mesh->shapes = {};
    // Lets the next build list it again.
    mesh->listed = false;
    return true;
  });
}

const Bounds& Mesh::Extent() const {
  if (!extent) extent = Shape().Extent();
  return *extent;
}

}  // namespace Tillory

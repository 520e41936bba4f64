#include "engine/render/mesh.h"

namespace Tillory {

Bounds Geometry::Extent() const {
  std::optional<Bounds> bounds;
  for (const MeshPart& part : parts) {
    for (const MeshVertex& vertex : part.vertices) {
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
  return std::make_shared<const Mesh>([shape = std::move(geometry)](MeshDetail) { return shape; });
}

const Geometry& Mesh::Shape(MeshDetail detail) const {
  auto& shape = shapes[static_cast<size_t>(detail)];
  if (!shape) {
    shape = build(detail);
    for (MeshPart& part : shape->parts) {
      part.vertices.shrink_to_fit();
      part.indices.shrink_to_fit();
    }
  }
  return *shape;
}

const Bounds& Mesh::Extent() const {
  if (!extent) extent = Shape().Extent();
  return *extent;
}

}  // namespace Tillory

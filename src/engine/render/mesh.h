// A shape with its own colours and pictures. Its triangles are made when first needed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/fwd.h"

namespace Tillory {

// Coarse is drawn where a mesh is small on the screen.
enum class MeshDetail { Full, Coarse };

enum class Finish {
  Matte,
  Glow,   // Unlit: lamps, screens.
  Glass,  // Blended by the alpha of its colour and picture.
  Halo,   // Unlit and blended: painted light and shade.
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;  // From the top left of a picture.
  Pixel color{255, 255, 255, 255};
  // The one joint that carries it, in a mesh whose renderer has joints.
  uint8_t joint = 0;
};

// Triangles that look alike. They run clockwise seen from the front.
struct MeshPart {
  int slot = 0;
  Finish finish = Finish::Matte;
  Sprite picture;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

struct Geometry {
  std::vector<MeshPart> parts;

  Bounds Extent() const;
  int TriangleCount() const;
};

// Its shapes are kept while it is in use. A shared mesh that nothing has used for a while, such as one that was only
// an ingredient of others or whose last renderer has gone, lets them go and makes them again when asked.
class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  explicit Mesh(std::function<Geometry(MeshDetail)> builder) : build(std::move(builder)) {}
  static MeshPtr From(Geometry geometry);

  // Good until a frame is drawn.
  const Geometry& Shape(MeshDetail detail = MeshDetail::Full) const;
  // Kept for good: it is small.
  const Bounds& Extent() const;
  // Counts as a use, at this real time.
  void MarkUsed(float now) const { usedAt = now; }
  // Frees the shapes of the meshes last used before then.
  static void ForgetShapesUnusedSince(float time);

 private:
  std::function<Geometry(MeshDetail)> build;
  mutable std::array<std::optional<Geometry>, 2> shapes;
  mutable std::optional<Bounds> extent;
  mutable float usedAt = 0;
  mutable bool listed = false;
};

}  // namespace Tillory

// Turns meshes and canvases into lit triangles in world space, and keeps them until they change. Things that look
// alike can then be drawn together just by listing their indices.
#pragma once

#include <chrono>
#include <vector>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/occlusion.h"
#include "engine/render/mesh.h"

namespace Tillory {

// In the order they are drawn.
enum class Pass : uint8_t { Opaque, Decal, Canvas, Glass };

// A run of the solid triangles of a thing that stands still, which face about the same way, so that those which
// face away from the eye are left out before they are drawn. Those of a large thing also lie near one another, so
// that what of it is out of view or hidden is left out too.
struct Cluster {
  // Of a ball about its triangles.
  Vec3 center{};
  float radius = 0;
  // Every triangle's normal is within the angle whose sine this is of the axis; none when it is 1 or more.
  Vec3 axis{};
  float spread = 1;
  // Of the piece's indices, which the clusters take in turn.
  uint32_t count = 0;

  bool FacesAway(Vec3 eye) const;
};

struct BakedPiece {
  Pass pass = Pass::Opaque;
  GLuint texture = 0;
  bool sunlit = false;
  std::vector<uint32_t> indices;
  // Only for things that stand still; empty means the piece goes whole.
  std::vector<Cluster> clusters;
  // Those of a large thing, for each cluster; otherwise empty.
  std::vector<Bounds> clusterBounds;
};

struct BakedShape {
  Bounds bounds;
  int boundsVersion = -1;
  // When its bounds last changed after they were first found, which is when it last moved.
  int64_t movedInFrame = INT64_MIN / 2;

  int version = -1;
  int generation = -1;
  // Of the last bake, which differs for every bake of every shape, and the frame it was in.
  uint64_t stamp = 0;
  int64_t bakedInFrame = -1;
  MeshDetail detail = MeshDetail::Full;
  VertexPool::Lease lease;
  std::vector<BakedPiece> pieces;
  // Its large, solid triangles.
  std::vector<Occluder> occluders;
};

class Baker {
 public:
  explicit Baker(GpuDevice& gpu) : device(gpu) {}

  void BeginFrame();
  static const Bounds& BoundsOf(MeshRenderer& renderer);
  const BakedShape& Bake(MeshRenderer& renderer, MeshDetail detail);
  const BakedShape& Bake(CanvasRenderer& canvas);
  // Whether Bake has nothing to do, or for a jointed mesh, whose pose is baked every frame, nothing to make.
  bool IsBaked(const MeshRenderer& renderer, MeshDetail detail) const;
  bool IsBaked(const CanvasRenderer& canvas) const;
  // Whether it was baked before, and so its shape and pictures are made. Baking it again only moves and lights them.
  static bool IsMade(const MeshRenderer& renderer, MeshDetail detail);
  static bool IsMade(const CanvasRenderer& canvas);
  // Makes the shape that Bake needs and puts its pictures on the GPU, one at a time, until `until`. Answers whether
  // all are ready, so that a bake that follows makes nothing.
  bool MakeParts(const MeshRenderer& renderer, MeshDetail detail, std::chrono::steady_clock::time_point until);

 private:
  void ForgetUnusedShapes();
  bool IsCurrent(const BakedShape& shape, int version) const;
  void BakePart(const MeshPart& part, const MeshRenderer& renderer, BakedPiece& piece);
  void FindOccluders(BakedShape& shape) const;
  void FindClusters(BakedPiece& piece, bool large) const;
  void Store(BakedShape& shape, int version);
  float Indoors(Vec3 point, float fadeDistance) const;
  LightShares LightOn(Vec3 normal, float indoors) const;

  GpuDevice& device;
  Vec3 toSun = kUp;
  std::vector<Bounds> rooms;
  int textureGeneration = -1;
  int generation = 0;
  uint64_t bakes = 0;
  float shapesCheckedAt = 0;
  // Kept between calls only for their memory.
  std::vector<GpuVertex> vertices;
  std::vector<Mat4> pose;
  std::vector<glm::mat3> normalPose;
};

}  // namespace Tillory

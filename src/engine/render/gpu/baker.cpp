#include "engine/render/gpu/baker.h"

#include <array>
#include <span>

#include "engine/base/time.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

// Limbs reach this far out of a jointed mesh's bounds at rest.
constexpr float kJointReach = 0.5f;
// What is carried through a door changes its light over this distance.
constexpr float kDoorwayFade = 0.7f;
// A wall is lit as the air this far in front of it.
constexpr float kSurfaceProbe = 0.06f;
// Lamps shine mostly down, and a little sideways so that the sides of a box differ.
constexpr Vec3 kLampLean{0.04f, 0.11f, -0.055f};
constexpr float kLampLevel = 0.915f;

// In square metres.
constexpr float kLeastOccluderArea = 0.04f;
// Things larger than this, in metres across, go in clusters of at most so many triangles and metres, so that the
// shell of the shop, drawn from inside, leaves out its outer walls and roof.
constexpr float kLeastClusteredSize = 3;
constexpr uint32_t kMostClusterTriangles = 64;
constexpr float kMostClusterMetres = 2.5f;

// A mesh that no renderer has shown for this many real seconds frees its shapes, so that memory follows what the
// world holds now rather than everything it has ever held. Checked every few seconds.
constexpr float kShapeKeepSeconds = 20;
constexpr float kShapeCheckSeconds = 2;

BakedShape& ShapeOf(std::shared_ptr<BakedShape>& baked) {
  if (!baked) baked = std::make_shared<BakedShape>();
  return *baked;
}

// Scaled by any amount, which normalizing removes; unlike the inverse it exists for a flattened object too.
glm::mat3 NormalMatrix(const glm::mat3& m) {
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 255) >> 8); };
  return {times(pixel.r, tint.r), times(pixel.g, tint.g), times(pixel.b, tint.b), times(pixel.a, tint.a)};
}

Pass PassOf(Finish finish, const Material& material, bool opaquePicture) {
  if (finish == Finish::Glass || material.transparent || material.color.a < 1) return Pass::Glass;
  return finish == Finish::Halo || !opaquePicture ? Pass::Decal : Pass::Opaque;
}

const Sprite& PictureOf(const MeshPart& part, const Material& material) {
  return material.texture || material.recolor ? material.texture : part.picture;
}

bool IsTiled(const Material& material) { return material.texture && material.tileSize > 0; }

}  // namespace

void Baker::BeginFrame() {
  const Light* sun = Light::Sun();
  const Vec3 direction = sun ? -sun->Owner()->Forward() : kUp;
  if (sun) rooms = sun->rooms;
  if (direction != toSun || textureGeneration != device.textures.Generation()) ++generation;
  toSun = direction;
  textureGeneration = device.textures.Generation();
  ForgetUnusedShapes();
}

void Baker::ForgetUnusedShapes() {
  const float now = Time::RealNow();
  if (now >= shapesCheckedAt && now - shapesCheckedAt < kShapeCheckSeconds) return;
  shapesCheckedAt = now;
  for (const MeshRenderer* renderer : MeshRenderer::Active()) {
    if (renderer->GetMesh()) renderer->GetMesh()->MarkUsed(now);
  }
  Mesh::ForgetShapesUnusedSince(now - kShapeKeepSeconds);
}

const Bounds& Baker::BoundsOf(MeshRenderer& renderer) {
  BakedShape& shape = ShapeOf(renderer.baked);
  // A jointed mesh is not told of its person's moves.
  const int before = std::exchange(shape.boundsVersion, renderer.Version());
  if (before != renderer.Version() && before >= 0) shape.movedInFrame = Time::FrameCount();
  if (before != renderer.Version() || renderer.HasJoints()) {
    const Bounds bounds = renderer.WorldBounds();
    const float margin = renderer.HasJoints() ? kJointReach : 0;
    shape.bounds = {bounds.min - margin, bounds.max + margin};
  }
  return shape.bounds;
}

bool Baker::IsCurrent(const BakedShape& shape, int version) const {
  return shape.version == version && shape.generation == generation && device.pool.Holds(shape.lease);
}

bool Baker::IsBaked(const MeshRenderer& renderer, MeshDetail detail) const {
  if (!IsMade(renderer, detail)) return false;
  return renderer.HasJoints() || IsCurrent(*renderer.baked, renderer.Version());
}

bool Baker::IsBaked(const CanvasRenderer& canvas) const {
  return IsMade(canvas) && !canvas.Stale() && IsCurrent(*canvas.baked, canvas.Version());
}

bool Baker::IsMade(const MeshRenderer& renderer, MeshDetail detail) {
  return renderer.baked && renderer.baked->version >= 0 && renderer.baked->detail == detail;
}

bool Baker::IsMade(const CanvasRenderer& canvas) { return canvas.baked && canvas.baked->version >= 0; }

const BakedShape& Baker::Bake(MeshRenderer& renderer, MeshDetail detail) {
  BakedShape& shape = ShapeOf(renderer.baked);
  if (IsCurrent(shape, renderer.Version()) && shape.detail == detail && !renderer.HasJoints()) return shape;

  renderer.Pose(pose);
  normalPose.clear();
  for (const Mat4& matrix : pose) normalPose.push_back(NormalMatrix(matrix));
  const std::vector<MeshPart>& parts = renderer.GetMesh()->Shape(detail).parts;
  shape.detail = detail;
  shape.pieces.resize(parts.size());
  vertices.clear();
  for (size_t i = 0; i < parts.size(); ++i) BakePart(parts[i], renderer, shape.pieces[i]);
  shape.occluders.clear();
  const float size = glm::length(shape.bounds.Size());
  if (!renderer.HasJoints() && size >= kLeastOccluderSize) FindOccluders(shape);
  for (BakedPiece& piece : shape.pieces) {
    piece.clusters.clear();
    piece.clusterBounds.clear();
    if (!renderer.HasJoints() && piece.pass == Pass::Opaque) FindClusters(piece, size >= kLeastClusteredSize);
  }
  Store(shape, renderer.Version());
  return shape;
}

bool Baker::MakeParts(const MeshRenderer& renderer, MeshDetail detail, std::chrono::steady_clock::time_point until) {
  for (const MeshPart& part : renderer.GetMesh()->Shape(detail).parts) {
    if (std::chrono::steady_clock::now() >= until) return false;
    const Material& material = *renderer.GetMaterial(part.slot);
    if (const Sprite& picture = PictureOf(part, material)) device.textures.Find(picture, IsTiled(material));
  }
  return true;
}

void Baker::BakePart(const MeshPart& part, const MeshRenderer& renderer, BakedPiece& piece) {
  const Material& material = *renderer.GetMaterial(part.slot);
  const Sprite& picture = PictureOf(part, material);
  const bool tiled = IsTiled(material);
  const TexturePlace place = picture ? device.textures.Find(picture, tiled) : TexturePlace{};
  const bool unlit = material.unlit || part.finish == Finish::Glow || part.finish == Finish::Halo;
  piece.pass = PassOf(part.finish, material, place.opaque);
  piece.texture = place.texture;
  piece.sunlit = false;

  piece.indices = part.indices;
  for (uint32_t& index : piece.indices) index += static_cast<uint32_t>(vertices.size());
  if (glm::determinant(glm::mat3(pose[0])) < 0) std::ranges::reverse(piece.indices);

  const Pixel tint = Pixel::From(material.color);
  const float wholeIndoors = Indoors(renderer.baked->bounds.Center(), kDoorwayFade);
  for (const MeshVertex& vertex : part.vertices) {
    const size_t joint = std::min<size_t>(vertex.joint, pose.size() - 1);
    GpuVertex& out = vertices.emplace_back();
    out.position = Vec3(pose[joint] * Vec4(vertex.position, 1));
    out.uv = tiled ? vertex.uv / material.tileSize : place.At(vertex.uv);
    out.color = Tinted(material.recolor ? Pixel{255, 255, 255, vertex.color.a} : vertex.color, tint);
    if (unlit) continue;
    const Vec3 scaled = normalPose[joint] * vertex.normal;
    const Vec3 normal = scaled / std::sqrt(glm::dot(scaled, scaled) + 1e-30f);
    out.light = LightOn(normal, renderer.isScenery ? Indoors(out.position + normal * kSurfaceProbe, 0) : wholeIndoors);
    piece.sunlit = piece.sunlit || out.light.sun > 0;
  }
}

const BakedShape& Baker::Bake(CanvasRenderer& canvas) {
  const DrawList& list = canvas.Content();
  BakedShape& shape = ShapeOf(canvas.baked);
  if (IsCurrent(shape, canvas.Version())) return shape;

  const Mat4& matrix = canvas.Owner()->WorldMatrix();
  shape.bounds = {Vec3(matrix[3]), Vec3(matrix[3])};
  shape.pieces.clear();
  vertices.clear();
  for (const DrawList::Run& run : list.Runs()) {
    const TexturePlace place = device.textures.Find(run.texture);
    if (shape.pieces.empty() || shape.pieces.back().texture != place.texture) {
      shape.pieces.push_back({Pass::Canvas, place.texture});
    }
    for (const DrawList::Vertex& vertex : std::span(list.Vertices()).subspan(vertices.size(), run.count)) {
      shape.pieces.back().indices.push_back(static_cast<uint32_t>(vertices.size()));
      vertices.push_back({Vec3(matrix * Vec4(vertex.position, 0, 1)), place.At(vertex.uv), vertex.color});
      shape.bounds.Include(vertices.back().position);
    }
  }
  Store(shape, canvas.Version());
  return shape;
}

void Baker::FindOccluders(BakedShape& shape) const {
  for (const BakedPiece& piece : shape.pieces) {
    if (piece.pass != Pass::Opaque) continue;
    const auto corner = [&](size_t i) { return vertices[piece.indices[i]].position; };
    for (size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
      const Occluder triangle{corner(i), corner(i + 1), corner(i + 2)};
      const float area = glm::length(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) / 2;
      if (area > kLeastOccluderArea) shape.occluders.push_back(triangle);
    }
  }
}

// The triangles go by the axis that their normal lies nearest, and the clusters of a large thing are then made
// greedily, in the order the triangles were made, which keeps the parts of a shape together. Triangles that face the
// same way keep their order, so of two that lie on one another the same one still wins.
void Baker::FindClusters(BakedPiece& piece, bool large) const {
  constexpr int kFacings = 7;  // Six axes, and those too small to have a normal.
  struct Draft {
    Bounds bounds;
    int facing;
    uint32_t first;
    uint32_t count;
  };
  const auto corner = [&](size_t i) { return vertices[piece.indices[i]].position; };
  std::array<std::vector<uint32_t>, kFacings> byFacing;
  std::vector<Vec3> normals;
  for (size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
    // Towards the front, as the triangles are wound.
    const Vec3 normal = glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
    const float length = glm::length(normal);
    int facing = kFacings - 1;
    if (length > 1e-12f) {
      const Vec3 across = glm::abs(normal);
      const int axis = across.x >= across.y && across.x >= across.z ? 0 : across.y >= across.z ? 1 : 2;
      facing = axis * 2 + (normal[axis] < 0 ? 1 : 0);
    }
    byFacing[facing].push_back(static_cast<uint32_t>(i));
    normals.push_back(length > 1e-12f ? normal / length : Vec3{});
  }

  std::vector<uint32_t> sorted;
  std::vector<Vec3> sortedNormals;
  std::vector<Draft> drafts;
  sorted.reserve(piece.indices.size());
  sortedNormals.reserve(normals.size());
  for (int facing = 0; facing < kFacings; ++facing) {
    for (const uint32_t i : byFacing[facing]) {
      Bounds triangle{corner(i), corner(i)};
      triangle.Include(corner(i + 1));
      triangle.Include(corner(i + 2));
      const auto first = static_cast<uint32_t>(sorted.size());
      sorted.insert(sorted.end(), {piece.indices[i], piece.indices[i + 1], piece.indices[i + 2]});
      sortedNormals.push_back(normals[i / 3]);
      if (!drafts.empty() && drafts.back().facing == facing) {
        Draft& last = drafts.back();
        Bounds grown = last.bounds;
        grown.Include(triangle.min);
        grown.Include(triangle.max);
        if (!large || (last.count < kMostClusterTriangles * 3 && glm::length(grown.Size()) <= kMostClusterMetres)) {
          last.bounds = grown;
          last.count += 3;
          continue;
        }
      }
      drafts.push_back({triangle, facing, first, 3});
    }
  }

  // Each cluster's normals give its axis and how far they spread about it.
  piece.clusters.reserve(drafts.size());
  if (large) piece.clusterBounds.reserve(drafts.size());
  for (const Draft& draft : drafts) {
    Cluster& cluster = piece.clusters.emplace_back();
    cluster.center = draft.bounds.Center();
    cluster.radius = glm::length(draft.bounds.Size()) / 2;
    cluster.count = draft.count;
    if (large) piece.clusterBounds.push_back(draft.bounds);
    const std::span<const Vec3> own(sortedNormals.data() + draft.first / 3, draft.count / 3);
    Vec3 sum{};
    for (const Vec3& normal : own) sum += normal;
    if (draft.facing == kFacings - 1 || glm::length(sum) < 1e-6f) continue;
    cluster.axis = glm::normalize(sum);
    float leastCosine = 1;
    for (const Vec3& normal : own) leastCosine = std::min(leastCosine, glm::dot(normal, cluster.axis));
    cluster.spread = leastCosine > 0 ? std::sqrt(std::max(0.0f, 1 - leastCosine * leastCosine)) : 1;
  }
  piece.indices = std::move(sorted);
}

// Conservative: every point of the bounds, seen from the eye, lies behind the plane of every triangle.
bool Cluster::FacesAway(Vec3 eye) const {
  if (spread >= 1) return false;
  const Vec3 toCenter = center - eye;
  return glm::dot(toCenter, axis) - radius > spread * (glm::length(toCenter) + radius);
}

void Baker::Store(BakedShape& shape, int version) {
  device.pool.Write(shape.lease, vertices);
  for (BakedPiece& piece : shape.pieces) {
    for (uint32_t& index : piece.indices) index += shape.lease.First();
  }
  shape.version = version;
  shape.generation = generation;
  shape.stamp = ++bakes;
  shape.bakedInFrame = Time::FrameCount();
}

float Baker::Indoors(Vec3 point, float fadeDistance) const {
  float indoors = 0;
  for (const Bounds& room : rooms) {
    const float outside = room.DistanceTo(point);
    indoors = std::max(indoors, outside <= 0 ? 1 : InverseLerp(fadeDistance, 0, outside));
  }
  return indoors;
}

LightShares Baker::LightOn(Vec3 normal, float indoors) const {
  const float sky = 0.95f + (normal.y > 0 ? 0.05f : 0.16f) * normal.y;
  const float sun = glm::dot(normal, toSun);
  const float lamps = kLampLevel + glm::dot(normal, kLampLean);
  return {Pixel::Byte(sky * (1 - indoors)), Pixel::Byte(sun * (1 - indoors)), Pixel::Byte(lamps * indoors)};
}

}  // namespace Tillory

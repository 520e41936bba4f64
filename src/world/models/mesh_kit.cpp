/*
 * Turns shapes given in a pen's own space into the vertices and triangles of one shared geometry,
 * and wraps the recipes that do so as meshes. A pen is a small value: its copies share the
 * geometry but carry their own place, paint, slot and joint. A shape asks Part for the batch that
 * suits the pen, puts its corners through Vertex, which applies the pen's matrix, and hands the
 * indices to Triangle. Shade and DarkenBelow change only vertices that are already stored, so they
 * must come after the shapes they are meant for.
 */
#include "world/models/mesh_kit.h"

#include <map>

#include "engine/base/app_static.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {
namespace {

// As seen from the front of the face that the normal is closest to.
Vec2 FlatUv(Vec3 position, Vec3 normal) {
  const Vec3 lean = glm::abs(normal);
  if (lean.y >= lean.x && lean.y >= lean.z) return {position.x, -position.z};
  return {lean.x > lean.z ? position.z : position.x, -position.y};
}

}  // namespace

MeshKit& MeshKit::Paint(Color value, Finish newFinish) {
  color = value;
  finish = newFinish;
  return *this;
}

MeshKit& MeshKit::Slot(int materialSlot) {
  slot = materialSlot;
  return *this;
}

MeshKit& MeshKit::Joint(int index) {
  joint = index;
  return *this;
}

MeshKit MeshKit::At(Vec3 position, Vec3 euler, Vec3 scale) const {
  MeshKit pen = *this;
  pen.Move(Compose(position, Euler(euler), scale));
  return pen;
}

void MeshKit::Move(const Mat4& by) {
  // The new step stands on the right, so shapes pass through it first and through the older
  // placing after.
  matrix = matrix * by;
  // The inverse transpose keeps normals square to stretched faces: a scale of {2, 1, 1} turns {1,
  // 1, 0} towards {0.5, 1, 0}. No axis may have a scale of 0, which has no inverse.
  normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
}

MeshKit MeshKit::Wrapped(Sprite label) const {
  MeshKit pen = *this;
  pen.color = kWhite;
  pen.picture = std::move(label);
  return pen;
}

MeshKit& MeshKit::Add(const MeshPtr& mesh) {
  for (const MeshPart& source : mesh->Shape(detail).parts) {
    // The copy keeps the source's picture, finish and uvs but takes this pen's slot and joint.
    // Vertex stamps the pen's white on it, so the source's own colour is put back afterwards.
    MeshKit pen = Wrapped(source.picture).Paint(kWhite, source.finish);
    MeshPart& part = pen.Part();
    const auto first = static_cast<uint32_t>(part.vertices.size());
    for (const MeshVertex& vertex : source.vertices) {
      part.vertices.push_back(Vertex(vertex.position, vertex.normal, vertex.uv));
      part.vertices.back().color = vertex.color;
    }
    for (size_t i = 0; i < source.indices.size(); i += 3) {
      Triangle(part, first + source.indices[i], first + source.indices[i + 1], first + source.indices[i + 2]);
    }
  }
  return *this;
}

MeshKit& MeshKit::DarkenBelow(float height, float amount) {
  const float floor = geometry->Extent().min.y;
  // With the floor at 0, a height of 0.2 and an amount of 0.25, brightness is 1 at 0.2, 0.875 at
  // 0.1 and 0.75 at the floor.
  return Shade([=](Vec3 position, Vec3) { return 1 - amount * InverseLerp(floor + height, floor, position.y); });
}

MeshKit& MeshKit::Shade(const std::function<float(Vec3, Vec3)>& brightness) {
  for (MeshPart& part : geometry->parts) {
    if (part.finish != Finish::Matte) continue;
    for (MeshVertex& vertex : part.vertices) {
      const float by = brightness(vertex.position, vertex.normal);
      vertex.color = Pixel::From(vertex.color.ToColor() * Color{by, by, by, 1});
    }
  }
  return *this;
}

MeshPart& MeshKit::Part() const {
  for (MeshPart& part : geometry->parts) {
    // Colour and joint are left out of the match because each vertex holds its own.
    if (part.slot == slot && part.finish == finish && part.picture == picture) return part;
  }
  return geometry->parts.emplace_back(MeshPart{slot, finish, picture});
}

MeshVertex MeshKit::Vertex(Vec3 position, Vec3 normal, std::optional<Vec2> uv) const {
  position = Vec3(matrix * Vec4(position, 1));
  normal = Normalized(normalMatrix * normal);
  return {position, normal, uv ? *uv : FlatUv(position, normal), Pixel::From(color), static_cast<uint8_t>(joint)};
}

// Winds it to agree with its normals, so that no shape, mirrored or not, can come out inside out.
void MeshKit::Triangle(MeshPart& part, uint32_t a, uint32_t b, uint32_t c) {
  constexpr float kNoArea = 1e-18f;
  const auto& v = part.vertices;
  const Vec3 front = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  // The squared length is that of twice the area. Triangles collapse like this where a ring has
  // radius 0 or two rings coincide, and they have no front to compare with the normals.
  if (glm::dot(front, front) < kNoArea) return;
  if (glm::dot(front, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
  part.indices.insert(part.indices.end(), {a, b, c});
}

MeshPtr MakeMesh(MeshRecipe recipe) {
  return std::make_shared<const Mesh>([recipe = std::move(recipe)](MeshDetail detail) {
    Geometry geometry;
    MeshKit kit(geometry, detail);
    recipe(kit);
    return geometry;
  });
}

MeshPtr CachedMesh(std::string_view name, MeshRecipe recipe) {
  static AppStatic<std::map<std::string, MeshPtr, std::less<>>> meshes;
  // The name alone is the key: once it is known, the recipe passed in is dropped unread. Anything
  // a recipe captures that changes its shape must therefore show in the name.
  if (const auto found = meshes->find(name); found != meshes->end()) return found->second;
  return meshes->emplace(name, MakeMesh(std::move(recipe))).first->second;
}

MeshRenderer* AddModel(Object* parent, std::string name, MeshPtr mesh, Vec3 position, Vec3 euler) {
  Object* model = parent->AddChild(std::move(name), position, euler);
  model->SetLayer(parent->Layer());
  return model->Add<MeshRenderer>(std::move(mesh));
}

}  // namespace Tillory::Quornfield

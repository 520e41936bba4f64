#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/base/app_static.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {
AppStatic<std::vector<MeshRenderer*>> activeRenderers;
AppStatic<std::vector<Outline*>> activeOutlines;
AppStatic<uint64_t> activeChanges;
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Active() { return *activeRenderers; }
uint64_t MeshRenderer::ActiveChanges() { return activeChanges; }

void MeshRenderer::OnEnable() {
  ++*activeChanges;
  activeIndex = activeRenderers->size();
  activeRenderers->push_back(this);
}

void MeshRenderer::OnDisable() {
  ++*activeChanges;
  MeshRenderer* last = activeRenderers->back();
  last->activeIndex = activeIndex;
  (*activeRenderers)[activeIndex] = last;
  activeRenderers->pop_back();
  baked.reset();
}

void MeshRenderer::SetMesh(MeshPtr value) {
  if (value == mesh) return;
  mesh = std::move(value);
  ++version;
}

const MaterialPtr& MeshRenderer::GetMaterial(int slot) const {
  return static_cast<size_t>(slot) < materials.size() ? materials[slot] : PlainMaterial();
}

void MeshRenderer::SetMaterial(MaterialPtr material, int slot) {
  if (!material) material = PlainMaterial();
  if (material == GetMaterial(slot)) return;
  if (static_cast<size_t>(slot) >= materials.size()) materials.resize(slot + 1, PlainMaterial());
  materials[slot] = std::move(material);
  ++version;
}

void MeshRenderer::SetJoints(const std::vector<Object*>& objects) {
  // Local poses only, so that it also works while an ancestor is scaled to nothing.
  const auto fromRoot = [](const Object* object, const Object* root) {
    Mat4 matrix(1);
    for (; object != root; object = object->Parent()) {
      matrix = Compose(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * matrix;
    }
    return matrix;
  };
  joints.clear();
  for (Object* joint : objects) {
    const Object* root = Owner();
    while (root && !joint->IsChildOf(root)) root = root->Parent();
    joints.push_back({joint, glm::inverse(fromRoot(joint, root)) * fromRoot(Owner(), root)});
  }
  ++version;
}

// A jointed mesh's object is not kept placed either, so that a person's move stops at its model; such a mesh is
// therefore not told of the moves of its person, and its bounds are measured anew each frame.
Mat4 MeshRenderer::OwnerMatrix() const {
  return joints.empty() ? Owner()->WorldMatrix() : Owner()->WorldMatrixUnkept();
}

void MeshRenderer::Pose(std::vector<Mat4>& matrices) const {
  matrices.assign(std::max<size_t>(joints.size(), 1), OwnerMatrix());
  if (joints.empty()) return;
  // The joints' world matrices are worked out here and not kept in the joints, each from its parent's when that is
  // an earlier joint, so that posing and moving a person between frames touches as little as it can.
  thread_local std::vector<std::pair<const Object*, Mat4>> placed;
  placed.clear();
  for (size_t i = 0; i < joints.size(); ++i) {
    const Object* const joint = joints[i].object;
    if (!joint) continue;
    const Object* const parent = joint->Parent();
    const auto earlier = std::ranges::find(placed, parent, &std::pair<const Object*, Mat4>::first);
    const Mat4 world = earlier != placed.end() ? joint->WorldMatrixUnder(earlier->second)
                       : parent                ? joint->WorldMatrixUnder(parent->WorldMatrix())
                                               : joint->WorldMatrix();
    placed.emplace_back(joint, world);
    matrices[i] = world * joints[i].fromMesh;
  }
}

Bounds MeshRenderer::WorldBounds() const { return (mesh ? mesh->Extent() : Bounds{}).Transformed(OwnerMatrix()); }

const std::vector<Outline*>& Outline::Active() { return *activeOutlines; }
void Outline::OnEnable() { activeOutlines->push_back(this); }
void Outline::OnDisable() { std::erase(*activeOutlines, this); }

}  // namespace Tillory

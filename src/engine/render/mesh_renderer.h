// Shows a mesh at its object's pose. Everything that looks alike is drawn together, so a renderer has no draw call
// of its own and costs next to nothing while it stands still: thousands are fine.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Tillory {

enum class ContactShadow { None, Round, Square };

class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(MeshPtr shape = nullptr, ContactShadow shadow = ContactShadow::None)
      : contactShadow(shadow), mesh(std::move(shape)) {}

  const MeshPtr& GetMesh() const { return mesh; }
  void SetMesh(MeshPtr value);
  const MaterialPtr& GetMaterial(int slot = 0) const;
  // Null means the plain material.
  void SetMaterial(MaterialPtr material, int slot = 0);

  // Makes each vertex follow one of these objects. The mesh is modelled in this object's space, around the joints
  // as they stand now.
  void SetJoints(const std::vector<Object*>& objects);
  bool HasJoints() const { return !joints.empty(); }
  // From the mesh to the world: one matrix for each joint, or just the object's.
  void Pose(std::vector<Mat4>& matrices) const;
  // Of the mesh at rest.
  Bounds WorldBounds() const;
  // Jointed meshes do not hear of every move of their object (see OwnerMatrix), so Version() does not place them.

  // A soft patch on the ground under it, which fades as it rises.
  ContactShadow contactShadow;
  // Scenery casts the sun's shadows, which are drawn again whenever any of it moves.
  bool isScenery = false;
  // Its solid triangles go to be drawn before the rest of the view is gathered, so that the filling cores of a
  // software renderer have them while the rest is found and sent: for a large surface that little stands in front
  // of, such as a ceiling or a floor. What stands in front of it is drawn over it.
  bool drawnFirst = false;

  // Grows with every change of pose, mesh or material.
  int Version() const { return version; }
  static const std::vector<MeshRenderer*>& Active();
  // Grows whenever a renderer is enabled or disabled.
  static uint64_t ActiveChanges();
  // What the drawing keeps of it from frame to frame.
  std::shared_ptr<BakedShape> baked;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override { ++version; }

 private:
  struct Joint {
    Ref<Object> object;
    Mat4 fromMesh;
  };

  Mat4 OwnerMatrix() const;

  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
  std::vector<Joint> joints;
  int version = 0;
  size_t activeIndex = 0;
};

// While enabled, draws a line around the renderers on its object and below it. It starts disabled.
class Outline : public Component {
 public:
  Color color;
  // Pixels on a screen 720 high.
  float width = 4;
  // When there are any, only these are outlined: a rack without its goods.
  std::vector<Ref<MeshRenderer>> renderers;

  static const std::vector<Outline*>& Active();

 protected:
  void OnAttached() override { SetEnabled(false); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tillory

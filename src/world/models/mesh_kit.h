// Builds a model from a few chunky shapes. A model is one mesh with its own colours, pictures, glass and lamps:
//
//   MeshPtr StoolMesh() {
//     return CachedMesh("Stool", [](MeshKit& kit) {
//       kit.Paint(Palette::kWood).Cylinder({0, 0.45f, 0}, 0.18f, 0.04f);
//       kit.Paint(Palette::kSteel);
//       for (float yaw : {0, 120, 240}) kit.At({}, {0, yaw, 0}).Tube({{0.1f, 0.45f, 0}, {0.2f, 0, 0}}, 0.015f);
//       kit.DarkenBelow(0.2f);
//     });
//   }
//
// The function runs when the mesh is first drawn, so it must capture by value. It runs again for the distant view,
// in which the kit drops bevels and halves sides by itself.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Tillory::Quornfield {

// A pen that adds shapes to a geometry. Shapes are given in the pen's own space.
class MeshKit {
 public:
  MeshKit(Geometry& target, MeshDetail level) : geometry(&target), detail(level) {}

  // False in the distant view: leave out what is smaller than a finger.
  bool Fine() const { return detail == MeshDetail::Full; }

  // These change this pen, for the shapes that follow.
  MeshKit& Paint(Color value, Finish newFinish = Finish::Matte);
  MeshKit& Slot(int materialSlot);
  MeshKit& Joint(int index);

  // These return another pen on the same geometry, and leave this one as it is.
  MeshKit At(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3(1)) const;
  MeshKit MirroredX() const { return At({}, {}, {-1, 1, 1}); }
  // Its lathes and cylinders wear this picture once around, with its middle towards -Z.
  MeshKit Wrapped(Sprite label) const;

  // 12 triangles, or 44 with a bevel.
  MeshKit& Box(Vec3 center, Vec3 size, float bevel = 0);
  MeshKit& Block(Vec3 min, Vec3 max, float bevel = 0) { return Box((min + max) * 0.5f, max - min, bevel); }
  // A box standing on `base` whose top has another width (x) and depth (y) than its bottom.
  MeshKit& Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, float bevel = 0);
  // Turns (radius, height) points, listed from the bottom up, about the upright through `base`. An end is closed by
  // a point of radius 0. Gentle bends are smooth and sharp ones creased.
  MeshKit& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 12);
  MeshKit& Cylinder(Vec3 base, float radius, float height, int sides = 12, float bevel = 0);
  MeshKit& Cone(Vec3 base, float bottomRadius, float topRadius, float height, int sides = 12);
  MeshKit& Sphere(Vec3 center, float radius, int sides = 10) { return Ellipsoid(center, Vec3(radius), sides); }
  MeshKit& Ellipsoid(Vec3 center, Vec3 radii, int sides = 10);
  // A limb: two balls and the skin between them.
  MeshKit& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
  // Lying flat; `thickness` is the radius of its bar.
  MeshKit& Torus(Vec3 center, float radius, float thickness, int sides = 16);
  // A round bar through the points, closed at both ends.
  MeshKit& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
  // An outline in XY, which may be concave, made solid between two depths.
  MeshKit& Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ);
  // One flat, convex face, its corners clockwise seen from the front.
  MeshKit& Face(const std::vector<Vec3>& corners);
  // The same with a colour for each corner, which multiplies the pen's.
  MeshKit& Face(const std::vector<Vec3>& corners, const std::vector<Color>& colors);
  // An upright rectangle in the pen's colour that faces -Z, so it is seen by someone looking along +Z.
  MeshKit& Panel(Vec3 center, Vec2 size);
  // The same with a picture, whose clear parts show what is behind. Keep it 2 mm or more off that surface.
  MeshKit& Picture(Vec3 center, Vec2 size, Sprite picture, Color tint = kWhite);
  // Another model, in its own colours.
  MeshKit& Add(const MeshPtr& mesh);

  // Darkens all that is built so far towards the model's lowest point, starting this far above it.
  MeshKit& DarkenBelow(float height, float amount = 0.25f);
  // Multiplies the colours of all that is built so far by a function of position and normal.
  MeshKit& Shade(const std::function<float(Vec3 position, Vec3 normal)>& brightness);

 private:
  struct Ring;

  MeshPart& Part() const;
  // Without a uv, it is laid flat on the model, in metres.
  MeshVertex Vertex(Vec3 position, Vec3 normal, std::optional<Vec2> uv = {}) const;
  static void Triangle(MeshPart& part, uint32_t a, uint32_t b, uint32_t c);
  void Move(const Mat4& by);
  void Skin(const std::vector<Ring>& rings, int sides);
  void Cap(const Ring& ring, int sides);
  void Revolve(Vec3 base, const std::vector<Vec2>& profile, int sides, float creaseCosine);
  void Hull(const std::function<Vec3(Vec3 corner, Vec3 inset)>& place, float bevel);
  int Sides(int wanted) const;

  Geometry* geometry;
  MeshDetail detail;
  Mat4 matrix{1};
  glm::mat3 normalMatrix{1};
  Color color;
  Finish finish = Finish::Matte;
  Sprite picture;
  int slot = 0;
  int joint = 0;
};

using MeshRecipe = std::function<void(MeshKit&)>;

MeshPtr MakeMesh(MeshRecipe recipe);
// One mesh for each name, however often it is asked for.
MeshPtr CachedMesh(std::string_view name, MeshRecipe recipe);
// A child of `parent` that shows the mesh.
MeshRenderer* AddModel(Object* parent, std::string name, MeshPtr mesh, Vec3 position = {}, Vec3 euler = {});

}  // namespace Tillory::Quornfield

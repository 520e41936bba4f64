// What the builders of the street and its buildings share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/layers.h"
#include "engine/scene/object.h"
#include "world/floor_plan.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"

namespace Tillory {
class Text;
}

namespace Tillory::Quornfield {

// A model that casts the sun's shadows.
MeshRenderer* AddScenery(Object* parent, std::string name, MeshPtr mesh, FloorPlan::Spot spot = {});
MeshRenderer* AddScenery(Object* parent, std::string name, MeshRecipe recipe, FloorPlan::Spot spot = {});
// An unseen box between two corners in the parent's space.
void AddSolid(Object* parent, Vec3 min, Vec3 max, int layer = Layers::kWall);
// A wall along X with a way through it.
void AddSolidWithDoorway(Object* parent, FloorPlan::Area wall, float height, float doorX, Vec2 doorSize);

struct SignStyle {
  Vec2 metres;
  Color board;
  Color lettering = Palette::kSnow;
};
// Reads a term. Returns its text, for the parameters.
Text* AddSign(Object* parent, std::string_view term, FloorPlan::Spot spot, const SignStyle& style);

MaterialPtr TiledMaterial(std::string_view name, float tileMetres, std::function<void(Painter&)> paint);

// A hole in a wall, measured from the wall's left end and from the ground.
struct Opening {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;

  Vec2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
  Vec2 Size() const { return {right - left, top - bottom}; }
};
inline Opening Doorway(float center, Vec2 size) { return {center - size.x / 2, center + size.x / 2, 0, size.y}; }

// One side of a wall. Its pen has the wall's left end as origin, X along the wall and -Z towards the viewer.
struct WallSide {
  MeshKit pen;
  float length = 0;
  std::vector<Opening> openings;  // From left to right.

  // Darker towards the ground and the top, and towards the ends if those lie in corners.
  void Cover(float height, bool betweenCorners = false);
  // A strip that stands out of the wall, and stops at the openings that it meets.
  void Rail(float bottom, float top, float standOut);
  // The soft shade on the floor, or on a ceiling at that height, along the wall.
  void ShadeFloor();
  void ShadeCeiling(float height);
  // Lines an opening through the wall's thickness.
  void Frame(const Opening& opening, float width);
};

// The points of the compass; north is +Z.
enum class Side { South, East, North, West };
inline constexpr std::array kSides{Side::South, Side::East, Side::North, Side::West};
// That side of an area, as it is seen from outside or from inside.
WallSide OutsideOf(const MeshKit& kit, FloorPlan::Area area, Side side);
WallSide InsideOf(const MeshKit& kit, FloorPlan::Area area, Side side);

// A band around the outside of an area. Unlike a slab, it has no underside to be drawn in vain above a ceiling.
void Band(MeshKit& kit, FloorPlan::Area area, float bottom, float top, float standOut);
// Flat, with a white rim.
void FlatRoof(MeshKit& kit, FloorPlan::Area area, float height, float overhang = 0.2f);

// Level surfaces, seen from above and from below.
void Floor(MeshKit& kit, FloorPlan::Area area, float height = 0);
void Ceiling(MeshKit& kit, FloorPlan::Area area, float height);
// A painted line along the inside of an area's edge, or around a point.
void FloorOutline(MeshKit& kit, FloorPlan::Area area, float width, float height);
void FloorArc(MeshKit& kit, Vec3 center, float radius, float width, float fromDegrees = 0, float toDegrees = 360);
// A disc in the XY plane that fades from the pen's colour to nothing.
void SoftDisc(MeshKit kit, Vec2 radii);
// Rows of lamps under a ceiling, about `spacing` apart.
void CeilingLamps(MeshKit& kit, FloorPlan::Area area, float spacing, Color color = Palette::kLamp);
// Stands on the origin.
void RollerShutter(MeshKit& kit, Vec2 size, Color color);
// A face that is seen from both sides.
void Cloth(MeshKit& kit, const std::vector<Vec3>& corners);
// Slopes out from the wall at `top`, in a WallSide's space.
void Awning(MeshKit kit, float left, float right, float top, Color stripe);

}  // namespace Tillory::Quornfield

/*
 * Hangs models, colliders, signs and tiled materials on the objects of the street. Both forms of
 * AddScenery end in the one that takes a mesh, which marks the renderer as scenery; AddSign uses
 * them for its board and lays a text screen over it. AddSolid adds a collider without any model,
 * and AddSolidWithDoorway puts a wall together from such boxes and two round posts.
 */
#include "world/street/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kSignUnitsPerMetre = 200;
constexpr float kSignDepth = 0.06f;
constexpr int kTileTextureSize = 256;

}  // namespace

MeshRenderer* AddScenery(Object* parent, std::string name, MeshPtr mesh, FloorPlan::Spot spot) {
  MeshRenderer* renderer = AddModel(parent, std::move(name), std::move(mesh), spot.position, spot.Angles());
  renderer->isScenery = true;
  return renderer;
}

MeshRenderer* AddScenery(Object* parent, std::string name, MeshRecipe recipe, FloorPlan::Spot spot) {
  return AddScenery(parent, std::move(name), MakeMesh(std::move(recipe)), spot);
}

void AddSolid(Object* parent, Vec3 min, Vec3 max, int layer) {
  // The object sits in the middle, since the collider is given only a size. Each part of `min`
  // must be below that of `max`.
  Object* solid = parent->AddChild("Solid", (min + max) / 2.0f);
  solid->SetLayer(layer);
  solid->Add<BoxCollider>(max - min);
}

// Each jamb is a round post as thick as the wall, so that a body brushing past slides round it instead of catching
// on a square edge.
void AddSolidWithDoorway(Object* parent, FloorPlan::Area wall, float height, float doorX, Vec2 doorSize) {
  const Opening door = Doorway(doorX, doorSize);
  // The boxes end this far from the doorway and the posts fill the rest, so the posts' outermost
  // points just touch the door's edges and the way keeps its full width.
  const float round = (wall.maxZ - wall.minZ) / 2;
  AddSolid(parent, wall.Min(), {door.left - round, height, wall.maxZ});
  AddSolid(parent, {door.right + round, 0, wall.minZ}, wall.Max(height));
  AddSolid(parent, {door.left, door.top, wall.minZ}, {door.right, height, wall.maxZ});
  for (const float x : {door.left - round, door.right + round}) {
    Object* post = parent->AddChild("Jamb", {x, height / 2, wall.minZ + round});
    post->SetLayer(Layers::kWall);
    // The added length makes up for the rounded ends, so the post is at full thickness from the
    // ground to the wall's top.
    post->Add<CapsuleCollider>(round, height + 2 * round);
  }
}

Text* AddSign(Object* parent, std::string_view term, FloorPlan::Spot spot, const SignStyle& style) {
  const auto board = [style](MeshKit& kit) {
    // Half as thick as the board and 0.07 larger, it shows as a rim around it. Both have their
    // backs at z = 0, against the wall.
    kit.Paint(style.lettering).Box({0, 0, -kSignDepth / 4}, {style.metres + 0.07f, kSignDepth / 2}, 0.012f);
    kit.Paint(style.board).Box({0, 0, -kSignDepth / 2}, {style.metres, kSignDepth}, 0.02f);
  };
  Object* sign = AddScenery(parent, "Sign", board, spot)->Owner();
  // A sign of 2 by 0.5 metres gets a face of 400 by 100 units, with a font size of 56.
  const Vec2 units = style.metres * kSignUnitsPerMetre;
  const auto face = Kit::WorldScreen(sign, "Face", units, style.metres.x);
  // Just in front of the board, so that the two don't flicker through each other.
  face.Owner()->SetLocalPosition({0, 0, -kSignDepth - 0.005f});
  const auto label = Kit::Label(face, term).Fill({units.y * 0.1f});
  label->SetFontSize(units.y * 0.56f);
  label->SetMinScale(0.3f);
  label->SetBold(true);
  label->SetColor(style.lettering);
  return label;
}

MaterialPtr TiledMaterial(std::string_view name, float tileMetres, std::function<void(Painter&)> paint) {
  const Sprite picture = Pictures::Paint(name, kTileTextureSize, kTileTextureSize, std::move(paint));
  return MakeMaterial({.texture = picture, .tileSize = tileMetres});
}

}  // namespace Tillory::Quornfield

// What a slot of a mesh is covered with. Shared and never changed: to change a look, give the renderer another.
#pragma once

#include "engine/base/color.h"
#include "engine/render/fwd.h"

namespace Tillory {

struct Material {
  // Multiplies the mesh's own colours. An alpha below 1 makes it transparent.
  Color color;
  // Takes the place of the mesh's own pictures.
  Sprite texture;
  // The texture repeats, once in this many units of the mesh's uv, which the kit measures in metres. 0 stretches it.
  float tileSize = 0;
  // Shows its colours whatever the light.
  bool unlit = false;
  // Blends by the texture's alpha.
  bool transparent = false;
  // Ignores the mesh's own colours and pictures, as the ghost of something being placed does.
  bool recolor = false;
};

inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<const Material>(std::move(material)); }
// Shows a mesh just as it was modelled. Every slot starts with this.
const MaterialPtr& PlainMaterial();

}  // namespace Tillory

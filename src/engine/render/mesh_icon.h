// Portraits of meshes, drawn without the GPU.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/fwd.h"

namespace Tillory {

struct IconView {
  // Where the viewer looks, in degrees. Yaw 0 shows the side that faces -Z, and 180 the side that faces +Z.
  float yaw = -25;
  float pitch = 18;
  // The share of the picture left empty on each side.
  float margin = 0.06f;
};

// The mesh, filling a square of clear pixels.
Bitmap RenderIcon(const Mesh& mesh, int size, IconView view = {});
// The same, drawn when first shown.
Sprite MeshIcon(MeshPtr mesh, int size = 128, IconView view = {});

}  // namespace Tillory

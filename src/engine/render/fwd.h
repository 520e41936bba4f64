// The handles by which pictures, materials and meshes are shared, for headers that only hold them.
#pragma once

#include <memory>

namespace Tillory {

class Bitmap;
class Camera;
class CameraBrain;
class CanvasRenderer;
class Light;
class Mesh;
class MeshRenderer;
class Outline;
class Painter;
class Sky;
class Texture;
class VirtualCamera;
struct BakedShape;
struct Material;

using Sprite = std::shared_ptr<Texture>;
using MaterialPtr = std::shared_ptr<const Material>;
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Tillory

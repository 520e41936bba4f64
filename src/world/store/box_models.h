// Cartons, produce trays and furniture crates. Each is modelled around its middle, with a picture of what it holds.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/fwd.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

inline constexpr float kBoxWall = 0.012f;

// `picture` may be empty.
using BoxModel = MeshPtr (*)(Vec3 size, const std::string& picture);
MeshPtr CartonMesh(Vec3 size, const std::string& picture);
MeshPtr TrayMesh(Vec3 size, const std::string& picture);
MeshPtr CrateMesh(Vec3 size, const std::string& picture);

// Hinges four flaps on a carton. The animator that they are given to opens them while its "Open" is set.
std::vector<MeshRenderer*> AddFlaps(Object* carton, Vec3 size, Animator* animator);

}  // namespace Tillory::Quornfield

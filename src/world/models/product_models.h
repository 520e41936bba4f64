// The goods as they stand on a shelf, and their pictures, which are portraits of the same models.
#pragma once

#include "core/item_type.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

// The origin is the middle of its base, and the label faces -Z.
MeshPtr ProductMesh(ItemType type);
Vec3 ProductSize(ItemType type);

// Checks the looks, and makes each picture known as "product/<ItemType name>".
void RegisterProductPictures();

}  // namespace Tillory::Quornfield

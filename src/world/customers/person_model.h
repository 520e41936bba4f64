// A person as one mesh around the rig's rest pose.
#pragma once

#include "world/customers/outfit.h"
#include "world/models/mesh_kit.h"

namespace Tillory::Quornfield {

MeshPtr PersonMesh(const Outfit& outfit);
// Head and shoulders, for a picture.
MeshPtr PortraitMesh(const Outfit& outfit);

// Face, hair and hat, around the middle of the head.
void AddHead(MeshKit kit, const Outfit& outfit);

}  // namespace Tillory::Quornfield

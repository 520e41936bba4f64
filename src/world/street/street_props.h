// The models of what stands about in the street. Each stands on its origin and shows its front to -Z.
#pragma once

#include "world/models/mesh_kit.h"

namespace Tillory::Quornfield::StreetProps {

inline constexpr float kLampHeight = 3.7f;

void Tree(MeshKit& kit, int variety);
void Lamp(MeshKit& kit);
void LampGlow(MeshKit& kit);
void Bench(MeshKit& kit);
void Planter(MeshKit& kit);
// It points along X.
void Car(MeshKit& kit, Color paint);
void Barrier(MeshKit& kit);
void Hydrant(MeshKit& kit);
void Pallets(MeshKit& kit);
void TrafficCone(MeshKit& kit);
// A table for two under a parasol.
void CafeTable(MeshKit& kit, Color stripe);
// A string of flags that sags between two points.
void Bunting(MeshKit& kit, Vec3 from, Vec3 to);

}  // namespace Tillory::Quornfield::StreetProps

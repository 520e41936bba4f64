/*
 * Gathers glowing meshes under one root and switches that root on or off by how far the current
 * sky has blended.
 */
#include "world/street/evening_glow.h"

#include "engine/render/lighting.h"
#include "world/models/mesh_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kLightingUpBlend = 0.45f;
}

void EveningGlow::Add(const Object* where, MeshPtr mesh) {
  AddModel(Instance()->lights, "Glow", std::move(mesh), where->Position(), where->EulerAngles());
}

void EveningGlow::Update() {
  const Sky* sky = Sky::Current();
  // Without a sky the lights are off.
  lights->SetActive(sky && sky->blendFactor > kLightingUpBlend);
}

}  // namespace Tillory::Quornfield

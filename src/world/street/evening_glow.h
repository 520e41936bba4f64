// Lit windows and lamps, which show once the sky has darkened.
#pragma once

#include "core/abstract_singleton.h"
#include "engine/render/fwd.h"

namespace Tillory::Quornfield {

class EveningGlow : public AbstractSingleton<EveningGlow> {
 public:
  explicit EveningGlow(Object* lightsRoot) : lights(lightsRoot) {}

  // Shows `mesh` at the pose of `where`. The world's EveningGlow must have been made.
  static void Add(const Object* where, MeshPtr mesh);

 private:
  void Update() override;

  Ref<Object> lights;
};

}  // namespace Tillory::Quornfield

// A recipe for an object, and the registry in which the world files its recipes by label.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory {

struct Template {
  // Also the name of each object made from it.
  std::string name;
  // Fills a new, empty root.
  std::function<void(Object* root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// The copy has had Awake and OnEnable on return, unless the caller holds a BuildScope.
Object* Instantiate(const Template& recipe, Object* parent = nullptr);
Object* Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent = nullptr);

namespace Templates {
// A second recipe under one label replaces the first, in place.
const Template* Register(std::string label, Template recipe);
// Null for an unknown label. The pointer is good for the life of the engine.
const Template* Find(std::string_view label);
}  // namespace Templates

}  // namespace Tillory

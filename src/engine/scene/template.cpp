/*
 * Makes objects from recipes and files the recipes by label. Each Instantiate holds a BuildScope
 * while the recipe fills the root, so components wake once the outermost scope ends.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/base/app_static.h"
#include "engine/scene/object.h"

namespace Tillory {

namespace {
// The transparent comparison lets Find search by string_view without making a string.
AppStatic<std::map<std::string, Template, std::less<>>> registry;
}

Object* Instantiate(const Template& recipe, Object* parent) {
  const BuildScope scope;
  Object* const root = Object::Create(recipe.name, parent);
  recipe.build(root);
  return root;
}

Object* Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
  // Scopes nest: the inner call brings the depth from 2 back to 1 and wakes nobody, so the pose is
  // set before Awake.
  const BuildScope scope;
  Object* const root = Instantiate(recipe, parent);
  root->SetPose(position, rotation);
  return root;
}

const Template* Templates::Register(std::string label, Template recipe) {
  return &registry->insert_or_assign(std::move(label), std::move(recipe)).first->second;
}

const Template* Templates::Find(std::string_view label) {
  const auto entry = registry->find(label);
  return entry == registry->end() ? nullptr : &entry->second;
}

}  // namespace Tillory

/*
 * Each late update turns the owner from its present rotation toward the source by the share in
 * `weight`.
 */
#include "engine/anim/look_at_constraint.h"

#include "engine/scene/object.h"

namespace Tillory {

void LookAtConstraint::LateUpdate() {
  if (!constraintActive || !source) return;
  const Vec3 toSource = source->Position() - Owner()->Position();
  const Quat aimed = LookRotation(keepUpright ? Flat(toSource) : toSource) * Euler(rotationOffset);
  // Weight 1 lands on the aim, 0 leaves the rotation alone.
  Owner()->SetRotation(Slerp(Owner()->Rotation(), aimed, weight));
}

}  // namespace Tillory

/*
 * Makes one plain material at the first call and shares it from then on.
 */
#include "engine/render/material.h"

namespace Tillory {

const MaterialPtr& PlainMaterial() {
  static const MaterialPtr plain = MakeMaterial({});
  return plain;
}

}  // namespace Tillory

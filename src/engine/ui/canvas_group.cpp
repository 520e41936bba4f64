/*
 * Multiplies its alpha into the paint state, so nested fades compound.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/paint.h"

namespace Tillory {

void CanvasGroup::Restyle(PaintState& state, const Rect& /*rect*/) { state.alpha *= alpha; }

}  // namespace Tillory

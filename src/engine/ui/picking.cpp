/*
 * Turns a pixel into the object under it and the handler that should hear of the press. Canvases
 * on the screen are tried first, and those in the world when the screen's pick lets the press
 * through. Within a canvas the search goes down the tree, carrying the point into each child's
 * units, and then climbs from the object hit to the nearest handler. An object without a handler
 * is still a result: it blocks the press.
 */
#include "engine/ui/picking.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/paint.h"
#include "engine/ui/pointer_handler.h"

namespace Tillory {
namespace {

bool CatchesPresses(const Object* object) {
  const auto* handler = dynamic_cast<const PointerHandler*>(HandlerOn(object));
  return handler && handler->CatchesPresses();
}

// `point` is in the node's own units.
Object* Topmost(RectTransform& node, Vec2 point) {
  Object* object = node.Owner();
  const auto* group = object->Get<CanvasGroup>();
  // The whole subtree is passed over, so the search goes on with what lies behind it.
  if (group && (!group->blocksRaycasts || group->Alpha() <= 0)) return nullptr;
  const Rect rect = node.ArrangedRect();
  const bool inside = rect.Contains(point);
  if (!inside && node.ClipsChildren()) return nullptr;

  const std::vector<RectTransform*>& children = node.ArrangedChildren();
  // Last child first, the reverse of the painting order, so that the one painted over the others
  // wins.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const glm::mat3 toParent = (*child)->ToParent(rect);
    // Such a matrix has no inverse, and a child squashed flat cannot be hit.
    if (glm::determinant(toParent) == 0) continue;
    // Whatever lies far outside a list is not laid out just to be missed.
    const Vec2 local = Transformed(glm::inverse(toParent), point);
    // True when this node is the content of a clipping parent, which makes its children the list's
    // items.
    const bool inList = node.Parent() && node.Parent()->ClipsChildren();
    if (inList && !(*child)->ArrangedRect().Contains(local)) continue;
    if (Object* hit = Topmost(**child, local)) return hit;
  }
  // Reached when no child was hit, as children lie over their parent.
  return inside && (node.BlocksPointer() || CatchesPresses(object)) ? object : nullptr;
}

bool GroupsAllowInput(const Object* object) {
  for (; object; object = object->Parent()) {
    if (const auto* group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return true;
}

Component* HandlerFor(const Object* hit) {
  for (const Object* object = hit; object; object = object->Parent()) {
    if (Component* handler = HandlerOn(object)) {
      // The nearest handler decides: if it is switched off, none further up is asked.
      return dynamic_cast<PointerHandler*>(handler)->TakesInput() && GroupsAllowInput(object) ? handler : nullptr;
    }
    // Checked after the canvas's own object has had its turn, so a handler there still counts.
    if (object->Get<Canvas>()) break;
  }
  return nullptr;
}

Pick PickOn(const Canvas& canvas, Vec2 pixel) {
  const std::optional<Vec2> point = canvas.PointAt(pixel);
  if (!point || !canvas.Transform()->LocalRect().Contains(*point)) return {};
  Object* hit = Topmost(*canvas.Transform(), *point);
  return {hit, HandlerFor(hit)};
}

Pick PickInWorld(Vec2 pixel) {
  const Camera* camera = Camera::Shown();
  Pick nearest;
  float nearestDistance = 0;
  for (const Canvas* canvas : Canvas::InTheWorld()) {
    const Pick pick = PickOn(*canvas, pixel);
    // A canvas hit where it has no handler does not hide a control on a canvas further away.
    if (!pick.handler) continue;
    // Measured to the canvas's position and not to the point hit; at equal distances the earlier
    // canvas stays.
    const float distance = glm::distance(camera->Owner()->Position(), canvas->Owner()->Position());
    if (nearest.handler && distance >= nearestDistance) continue;
    nearest = pick;
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace

Component* HandlerOn(const Object* object) {
  for (const auto& component : object->Components()) {
    if (component->Enabled() && dynamic_cast<PointerHandler*>(component.get())) return component.get();
  }
  return nullptr;
}

bool PassesToWorld(const Pick& pick) {
  if (!pick.object) return true;
  // A switched-off handler is missing from the pick, so the object itself is asked whether it is a
  // see-through zone.
  const auto* zone = dynamic_cast<PointerHandler*>(pick.handler ? pick.handler : HandlerOn(pick.object));
  return zone && zone->PassesPressToWorld();
}

Pick PickOnScreen(Vec2 pixel) {
  for (auto canvas = Canvas::OnScreen().rbegin(); canvas != Canvas::OnScreen().rend(); ++canvas) {
    if (const Pick pick = PickOn(**canvas, pixel); pick.object) return pick;
  }
  return {};
}

Pick PickAt(Vec2 pixel) {
  const Pick onScreen = PickOnScreen(pixel);
  const Pick inWorld = PassesToWorld(onScreen) ? PickInWorld(pixel) : Pick{};
  // Without a control in the world the screen's pick stands, so a see-through zone still gets its
  // press.
  return inWorld.handler ? inWorld : onScreen;
}

bool IsFadedOut(const Object* object) {
  for (; object; object = object->Parent()) {
    if (const auto* group = object->Get<CanvasGroup>(); group && group->Alpha() <= 0) return true;
  }
  return false;
}

}  // namespace Tillory

/*
 * Carries one frame's pointers, mouse and keys to the widgets and world objects they meet. A
 * pointer's press is remembered from Begin to End, so moves and the release go to the handler that
 * took it, even when the finger has left it. That handler changes only when a list takes over to
 * scroll or when HandOver is called. Handlers are held by Ref and checked by Live before each
 * message, since they may vanish or be switched off in between.
 */
#include <algorithm>
#include <map>

#include "engine/base/app_static.h"
#include "engine/base/guarded.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/component_messages.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/markers.h"
#include "engine/ui/picking.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"

namespace Tillory::UI {
namespace {

// Units that a finger may slip on a button before the list around it begins to scroll.
constexpr float kDragThreshold = 12;
AppStatic<LayerMask> pressableLayers{LayerMask::All()};

struct Press {
  PointerData pointer;
  Ref<Component> handler;
  Ref<ScrollView> list;
  Ref<Object> worldObject;
  bool inside = true;
};

struct Routing {
  std::map<int, Press> presses;
  std::map<Key, Ref<Button>> heldByKey;
  Ref<Component> hovered;
  Vec2 hoveredAt;
};
AppStatic<Routing> routing;

// Null once it is gone or switched off.
PointerHandler* Live(Component* handler) {
  return handler && handler->ActiveAndEnabled() ? dynamic_cast<PointerHandler*>(handler) : nullptr;
}

void Send(Component* handler, void (PointerHandler::*message)(const PointerData&), const PointerData& pointer) {
  if (PointerHandler* live = Live(handler)) Guarded(handler, "a press", [&] { (live->*message)(pointer); });
}

ScrollView* ListAround(const Pick& pick) { return pick.object ? pick.object->GetInParent<ScrollView>() : nullptr; }

void End(int id, bool mayClick) {
  const auto ended = routing->presses.extract(id);
  if (!ended) return;
  const Press& press = ended.mapped();
  // Settled before OnPointerUp is sent, as that handler may change what lies under the finger. A
  // click needs the release to be over the handler that holds the press.
  const bool click = mayClick && press.handler && PickAt(press.pointer.position).handler == press.handler;
  Send(press.handler, &PointerHandler::OnPointerUp, press.pointer);
  if (click) Send(press.handler, &PointerHandler::OnPointerClick, press.pointer);
  if (press.worldObject) ComponentMessages::WorldRelease(press.worldObject);
}

void Begin(int id, Vec2 pixel) {
  // A press left over under the same id is ended first, without a click.
  End(id, false);
  const Pick pick = PickAt(pixel);
  if (TextField* field = TextField::Focused(); field && field != pick.handler) {
    Guarded(field, "the end of an edit", [&] { field->EndEdit(); });
  }
  const Press press{.pointer = {id, pixel, pixel},
                    .handler = pick.handler,
                    .list = ListAround(pick),
                    .worldObject = PassesToWorld(pick) ? WorldObjectAt(pixel) : nullptr};
  // Stored before any message goes out, so that a handler can already call HandOver from its
  // OnPointerDown.
  routing->presses[id] = press;
  if (press.list) press.list->StopGliding();
  Send(press.handler, &PointerHandler::OnPointerDown, press.pointer);
  if (press.worldObject) ComponentMessages::WorldPress(press.worldObject);
}

bool ListTakesOver(const Press& press) {
  // Once the list is the handler it has nothing left to take over, so this happens once in a drag.
  if (!Live(press.list) || press.handler == press.list.Get()) return false;
  if (const PointerHandler* handler = Live(press.handler); handler && handler->KeepsDrag()) return false;
  // In units, so the feel is the same on all screens: 24 pixels at a scale of 1.5 are 16 units,
  // past the threshold of 12.
  const float slip = glm::distance(press.pointer.position, press.pointer.pressPosition) / Canvas::ScreenScale();
  return slip > kDragThreshold && press.list->MaxOffset() > 0;
}

void Move(int id, Vec2 pixel) {
  const auto found = routing->presses.find(id);
  if (found == routing->presses.end() || found->second.pointer.position == pixel) return;
  Press& press = found->second;
  press.pointer.delta = pixel - std::exchange(press.pointer.position, pixel);
  if (ListTakesOver(press)) {
    // The old handler is let go without a click, and the list then gets a press of its own before
    // the first drag.
    Send(std::exchange(press.handler, press.list), &PointerHandler::OnPointerUp, press.pointer);
    Send(press.handler, &PointerHandler::OnPointerDown, press.pointer);
  }
  if (!Live(press.handler)) return;
  const bool inside = RectTransform::Of(press.handler->Owner())->ScreenRect().Contains(pixel);
  // Sent once for each time the finger leaves; coming back in arms it again.
  if (std::exchange(press.inside, inside) && !inside)
    Send(press.handler, &PointerHandler::OnPointerExit, press.pointer);
  Send(press.handler, &PointerHandler::OnDrag, press.pointer);
}

void RoutePointers() {
  for (const PointerEvent& event : Input::PointerEvents()) {
    if (event.phase == PointerPhase::Down) Begin(event.id, event.position);
    // The release is also a move, so that End picks at the place where the finger was lifted.
    if (event.phase == PointerPhase::Move || event.phase == PointerPhase::Up) Move(event.id, event.position);
    if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel) {
      End(event.id, event.phase == PointerPhase::Up);
    }
  }
}

void RouteMouse() {
  const Vec2 mouse = Input::MousePosition();
  if (Input::Wheel() != 0 && !Input::PointerLocked()) {
    if (ScrollView* list = ListAround(PickOnScreen(mouse))) list->Wheel(Input::Wheel());
  }

  const bool pointing = Input::Scheme() == ControlScheme::KeyboardMouse && !Input::PointerLocked();
  // With the mouse still and no wheel turned, the last pick stands. The wheel counts because it
  // can scroll something else under a resting mouse.
  if (pointing && std::exchange(routing->hoveredAt, mouse) == mouse && Input::Wheel() == 0) return;
  Component* over = pointing ? PickOnScreen(mouse).handler : nullptr;
  if (over == routing->hovered) return;
  if (PointerHandler* left = Live(std::exchange(routing->hovered, over))) left->OnHover(false);
  if (PointerHandler* entered = Live(over)) entered->OnHover(true);
}

int OrderOf(const Button* button) { return button->Transform()->FindCanvas()->SortOrder(); }

// All are chosen before any acts, so that one key does not also press what its button uncovers.
std::map<Key, Ref<Button>> ButtonsOfPressedKeys() {
  std::map<Key, Ref<Button>> chosen;
  for (Button* button : Button::WithKeys()) {
    if (!Input::KeyPressed(button->ShortcutKey()) || !TouchPoint(button->Owner())) continue;
    Ref<Button>& best = chosen[button->ShortcutKey()];
    // Among equal orders the button listed later wins.
    if (!best || OrderOf(button) >= OrderOf(best)) best = button;
  }
  return chosen;
}

void RouteKeys() {
  if (!Input::TextEntry()) {
    for (const auto& [key, button] : ButtonsOfPressedKeys()) {
      // Remembered so that the release reaches this button, even if another would get the key by
      // then. The click comes at once, not on release as with a finger.
      routing->heldByKey[key] = button;
      Send(button, &PointerHandler::OnPointerDown, {});
      Send(button, &PointerHandler::OnPointerClick, {});
    }
  }
  // Runs during text entry too, or a key held when typing began would leave its button pressed.
  std::erase_if(routing->heldByKey, [](const auto& held) {
    if (Input::KeyHeld(held.first)) return false;
    Send(held.second, &PointerHandler::OnPointerUp, {});
    return true;
  });
}

}  // namespace

void RouteInput() {
  SchemeOnly::RefreshAll();
  Canvas::RefreshAll();
  RoutePointers();
  RouteMouse();
  RouteKeys();
}

// The new handler is sent no OnPointerDown; it gets what follows, the drags and the release. An
// unknown id is ignored.
void HandOver(int pointerId, Component* handler) {
  if (const auto found = routing->presses.find(pointerId); found != routing->presses.end()) {
    found->second.handler = handler;
  }
}

void SetPressableLayers(LayerMask layers) { pressableLayers = layers; }

Object* WorldObjectAt(Vec2 pixel) {
  const Camera* camera = Camera::Shown();
  if (!camera) return nullptr;
  // Only the pressable layers are tested, and nothing beyond the camera's far plane.
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(pixel), camera->farPlane, pressableLayers);
  return hit ? hit->collider->Owner() : nullptr;
}

}  // namespace Tillory::UI

/*
 * Turns pointer messages into presses, releases and clicks, and keeps a shared list of the enabled
 * buttons that have a shortcut key. A press ends through OnPointerUp, which OnDisable also calls,
 * so a button switched off while held still raises onRelease.
 */
#include "engine/ui/button.h"

#include "engine/base/app_static.h"
#include "engine/ui/paint.h"

namespace Tillory {
namespace {

constexpr float kPressedShade = 0.12f;
constexpr float kHoverShade = -0.08f;
// Units by which a pressed button's longer side shrinks.
constexpr float kPressedShrink = 5;
constexpr float kDisabledAlpha = 0.8f;

AppStatic<std::vector<Button*>> withKeys;

}  // namespace

const std::vector<Button*>& Button::WithKeys() { return *withKeys; }

void Button::SetShortcutKey(Key value) {
  // Unlisted before the key changes, since ListKey does nothing once the key is None.
  ListKey(false);
  key = value;
  ListKey(ActiveAndEnabled());
}

void Button::ListKey(bool listed) {
  if (key == Key::None) return;
  std::erase(*withKeys, this);
  if (listed) withKeys->push_back(this);
}

void Button::OnEnable() { ListKey(true); }

// Whoever acts while it is held must hear that it no longer is.
void Button::OnDisable() {
  ListKey(false);
  hovered = false;
  OnPointerUp({});
}

void Button::OnPointerDown(const PointerData& /*pointer*/) {
  if (ChangeLook(pressed, true)) onPress.Raise();
}

void Button::OnPointerUp(const PointerData& /*pointer*/) {
  if (ChangeLook(pressed, false)) onRelease.Raise();
}

void Button::OnPointerClick(const PointerData& /*pointer*/) {
  if (interactable) Clicked();
}

void Button::Restyle(PaintState& state, const Rect& rect) {
  if (!interactable) {
    state.greyed = true;
    state.alpha *= kDisabledAlpha;
  } else if (pressed) {
    // A longer side of 100 gives 0.95, so it loses 5 units. The lower bound of 10 keeps tiny
    // buttons at half size or more.
    const float scale = 1 - kPressedShrink / std::max({rect.Size().x, rect.Size().y, 2 * kPressedShrink});
    state.transform = state.transform * MoveAndScale(rect.Center() * (1 - scale), scale);
    state.shade = kPressedShade;
  } else if (hovered) {
    state.shade = kHoverShade;
  }
}

}  // namespace Tillory

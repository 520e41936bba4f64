// Small components that tie an object to the way the game is being controlled.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Tillory {

// Put it on a panel that is worked with the mouse: the pointer stays unlocked while the panel is shown.
class NeedsPointer final : public Component {
 public:
  // Panels that are inactive or faded out fully do not count.
  static bool AnyActive();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Keeps its object active under one control scheme only: key caps, the stick.
class SchemeOnly final : public Component {
 public:
  explicit SchemeOnly(ControlScheme shownUnder) : scheme(shownUnder) {}
  // Called every frame; it acts when the scheme has changed.
  static void RefreshAll();

 private:
  void OnAttached() override;

  ControlScheme scheme;
};

}  // namespace Tillory

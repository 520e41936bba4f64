// Pops the elements of one of a cabinet's screens up and down, one after another.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Tillory {

class PanelManger : public Component {
 public:
  using Callback = std::function<void()>;

  float _startDelay = 0;
  float _openDurationPerElement = 0.1f;
  float _closeDurationPerElement = 0.05f;
  float _openScaleEffect = 1.12f;
  float _closeScaleEffect = 1.08f;
  std::vector<Ref<Object>> _elements;

  // With `isParent`, the panel's own object is switched on first, or off last. A panel without elements does nothing
  // and never calls back.
  void Open(const Callback& onComplete = nullptr, bool isParent = true);
  void Close(const Callback& onComplete = nullptr, bool isParent = true);
  void ResetAll();

 private:
  void Awake() override { ResetAll(); }
  void Popup(Object* element, float startDelay, Callback onComplete);
  void Popdown(Object* element, float startDelay, Callback onComplete);
};

}  // namespace Tillory

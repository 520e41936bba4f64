/*
 * Scales a panel's elements between nothing and full size, one after another. Open and Close only
 * work out when each element starts; Popup and Popdown build the tweens. The closing callback
 * rides on the element that starts last. Each new sequence first stops the element's earlier
 * tweens, so the two directions do not pull at the same scale.
 */
#include "arcade/panel_manger.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Tillory {

namespace {
// The share of an element's time that goes on the way between nothing and its overshoot.
constexpr float kLongStep = 0.8f;
}  // namespace

void PanelManger::Open(const Callback& onComplete, bool isParent) {
  if (isParent) Owner()->SetActive(true);
  float delay = _startDelay;
  for (const Ref<Object>& element : _elements) {
    // The delay grows before it is used: with a start delay of 0 and 0.1 s per element, the
    // elements start at 0.1, 0.2 and 0.3 s, each as the one before it ends.
    Popup(element, delay += _openDurationPerElement, &element == &_elements.back() ? onComplete : nullptr);
  }
}

void PanelManger::Close(const Callback& onComplete, bool isParent) {
  const Callback finish = [this, onComplete, isParent] {
    if (isParent) Owner()->SetActive(false);
    if (onComplete) onComplete();
  };
  float delay = _startDelay;
  // Runs backwards, so element 0 shrinks last and carries finish; the panel must not be switched
  // off before that.
  for (size_t i = _elements.size(); i-- > 0;) {
    Popdown(_elements[i], delay += _closeDurationPerElement, i == 0 ? finish : nullptr);
  }
}

void PanelManger::ResetAll() {
  for (Object* element : _elements) element->SetLocalScale(0);
}

void PanelManger::Popup(Object* element, float startDelay, Callback onComplete) {
  element->SetActive(true);
  Tween::StopAll(element);
  Sequence(element)
      .Chain(Tween::Scale(element, _openScaleEffect, kLongStep * _openDurationPerElement))
      .Chain(Tween::Scale(element, 1.0f, (1 - kLongStep) * _openDurationPerElement))
      .WithDelay(startDelay)
      .OnComplete(this, std::move(onComplete));
}

void PanelManger::Popdown(Object* element, float startDelay, Callback onComplete) {
  Tween::StopAll(element);
  Sequence(element)
      .Chain(Tween::Scale(element, _closeScaleEffect, (1 - kLongStep) * _closeDurationPerElement))
      .Chain(Tween::Scale(element, 0.0f, kLongStep * _closeDurationPerElement))
      .ChainCallback([element] { element->SetActive(false); })
      .WithDelay(startDelay)
      .OnComplete(this, std::move(onComplete));
}

}  // namespace Tillory

// The one button for every action in the world. Held, it repeats while stocking and charges a throw of the ball.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Tillory {
class Image;
}

namespace Tillory::Quornfield {

class UIVirtualActionButton : public Component, public PointerHandler {
 public:
  Event<> buttonStateOutputEvent;  // Each press and repeat.
  Event<> buttonStateOutputEventUP;
  Ref<Image> basketBallFillImage;
  float delayBetweenActions = 0.1f;
  // InteractionSystem switches both modes.
  bool isContinualAction = false;
  bool isContinualActionBall = false;

  void Press();
  void Release();
  void OutputAction() const { buttonStateOutputEvent.Raise(); }

 private:
  void OnPointerDown(const PointerData& /*pointer*/) override { Press(); }
  void OnPointerUp(const PointerData& /*pointer*/) override { Release(); }
  void Update() override;
  void OnDisable() override { SetPressed(false); }

  void SetPressed(bool pressed);
  void ShowThrowGauge();
  void HideThrowGauge();

  bool isPressed = false;
  float startTime = 0;  // Of the press or of the last repeat.
  float sTime = 0;      // Of the press.
  float timer = 0;      // Runs only while a throw is charged.
};

}  // namespace Tillory::Quornfield

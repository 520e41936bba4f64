// Turns drags into a look vector. Each finger's origin trails it, so the output is the finger's speed, smoothed.
#pragma once

#include <map>

#include "player/touch_zone.h"

namespace Tillory::Quornfield {

class UIVirtualLookTouchZone : public TouchZone {
 public:
  // A desktop's free mouse does not drag the view; it asks for the pointer to be locked.
  Event<> onMouseClick;

  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnPointerExit(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  bool PassesPressToWorld() const override { return true; }

 private:
  struct Finger {
    Vec2 origin;
    Vec2 position;
    Vec2 lastFrame;
  };

  void Start() override { ShowHandle(false, {}); }
  void Update() override;
  void OnDisable() override { LiftAll(); }
  void OnControlsStatusChange(bool isActive) override;

  void Output(Vec2 look);
  void ShowHandle(bool shown, Vec2 position);
  void LiftAll();

  std::map<int, Finger> fingers;
  Vec2 targetOut;
};

}  // namespace Tillory::Quornfield

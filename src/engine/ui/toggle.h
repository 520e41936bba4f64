// A button that is on or off.
#pragma once

#include "engine/ui/button.h"

namespace Tillory {

class Toggle final : public Button {
 public:
  Event<bool> onValueChanged;
  // Shown in that state only. Either may be empty.
  Ref<Object> whenOn;
  Ref<Object> whenOff;

  bool IsOn() const { return on; }
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);

 private:
  void Awake() override { SetOnWithoutNotify(on); }
  void Clicked() override;

  bool on = false;
};

}  // namespace Tillory

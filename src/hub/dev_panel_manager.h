// The developer's sliders for how the player moves and handles things. Their values are stored, and take effect
// when the panel is first shown. Test builds only.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Tillory {
class Slider;
class Text;
}  // namespace Tillory

namespace Tillory::Quornfield {

class DevPanelManager;

struct TuningValue {
  const char* key;  // Of the preference.
  const char* title;
  float defaultValue;
  float min;
  float max;
  // Takes the slider's change.
  void (DevPanelManager::*handler)(float value);
  // What the tuned thing has now, for the slider to start from.
  float (*current)();
};

class DevPanelManager : public Component {
 public:
  struct Row {
    const TuningValue* tuning = nullptr;
    Ref<Slider> slider;
    Ref<Text> text;
  };
  // In the order of Tunings().
  std::vector<Row> rows;

  static std::span<const TuningValue> Tunings();

  void PopulateSliders();
  void Restart();
  void ClearAllPrefs();

  // Each applies the value to what it tunes, shows it and stores it.
  void OnMoveSpeedValueChange(float value);
  void OnLookpeedValueChange(float value);
  void OnJumpForceValueChange(float value);
  void OnGravityPullValueChange(float value);
  void OnThrowForceValueChange(float value);
  void OnPickupSpeedValueChange(float value);
  void OnFPSHeightValueChange(float value);
  void OnPlaceItemSpeedTimeValueChange(float value);
  void OnFOVValueChange(float value);
  void OnInteractioRayDistanceValueChange(float value);

 private:
  void Start() override;
  void OnDestroy() override;

  void ShowAndSave(std::string_view key, float value);

  bool clearing = false;
};

}  // namespace Tillory::Quornfield

// The developer's sliders for how the player moves and handles things. Their values are stored, and take effect
// when the panel is first shown. Test builds only.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Tillory {
class Slider;
class Text;
}  // namespace Tillory

namespace Tillory::Quornfield {

struct TuningValue {
  const char* key;  // Of the preference.
  const char* title;
  float defaultValue;
  float min;
  float max;
  void (*apply)(float value);
};

class DevPanelManager : public Component {
 public:
  struct Row {
    const TuningValue* tuning = nullptr;
    Ref<Slider> slider;
    Ref<Text> text;
  };
  std::vector<Row> rows;

  static std::span<const TuningValue> Tunings();

  void PopulateSliders();
  void Restart();
  void ClearAllPrefs();

 private:
  void Start() override;
  void OnDestroy() override;

  static void OnValueChange(const Row& row);

  bool clearing = false;
};

}  // namespace Tillory::Quornfield

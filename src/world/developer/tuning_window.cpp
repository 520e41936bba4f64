// A slider for each value of the player's handling.
#include "hub/dev_panel_manager.h"
#include "world/developer/developer_windows.h"

namespace Tillory::Quornfield {

Object* BuildTuningWindow(Object* parent) {
  const Kit::ModalParts window = DeveloperWindow(parent, "Tuning", "Tuning", 1012);
  auto* panel = window.root.Owner()->Add<DevPanelManager>();

  auto grid = Kit::Grid(window.body, {476, 72});
  // The rows below keep the address of each tuning, so Tunings() has to return a list that
  // outlives this call.
  for (const TuningValue& tuning : DevPanelManager::Tunings()) {
    auto row = Kit::Tile(grid).AsRow(Theme::kGap, {16, 0});
    Kit::PlainLabel(row, tuning.title).Align(Anchor::kLeft).Width(150);
    auto slider = Kit::SliderBar(row, std::string("Tune") + tuning.key, Theme::kViolet).Grow();
    slider->SetRange(tuning.min, tuning.max);
    // Set after the range it belongs to, and silently, since showing the present value is not a
    // change.
    slider->SetValueWithoutNotify(tuning.current());
    // The method pointer is copied into the handler and called on the panel, so each slider drives
    // its own value.
    slider->onValueChanged.Add(panel, [panel, handler = tuning.handler](float value) { (panel->*handler)(value); });
    panel->rows.push_back({&tuning, slider, Kit::PlainLabel(row, "", Theme::kHeading.Sized(20)).Width(72)});
  }

  auto buttons = Kit::Row(window.body);
  DeveloperButton(buttons, "TuningRestart", "Reload world")->onClick.Add(panel, &DevPanelManager::Restart);
  DeveloperButton(buttons, "TuningClearPrefs", "Wipe all preferences and reload", Theme::kRefuseButton)
      ->onClick.Add(panel, &DevPanelManager::ClearAllPrefs);
  return window.root;
}

}  // namespace Tillory::Quornfield

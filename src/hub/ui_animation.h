// Scripted pop-in and pop-out of panels, one animation at a time: a call during another is dropped.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

// Objects that pop in together.
struct SubObjects {
  std::vector<Ref<Object>> subObjects;
};

// Its parts come in this order. Any may be left out.
struct UIPanel {
  Ref<Image> fade;
  Ref<Object> panel;
  std::vector<SubObjects> panelObjects;
  std::vector<Ref<Object>> delayed;
};

namespace UIAnimation {

// Seconds of every single step.
inline constexpr float maxTime = 0.2f;
bool isInRoutine();

void Show(const UIPanel& panel);
void Show(Object* panel);
void Hide(const UIPanel& panel, float delay);
void Hide(Object* panel);
void HideNShow(const UIPanel& hide, const UIPanel& next);
void HideNShow(Object* hide, Object* next);
// Stops every routine of the RoutineHost.
void Close();

// For callers that run the routines themselves.
Routine ShowPanel(UIPanel panel);
Routine ShowPanel(Ref<Object> panel);
Routine HidePanel(UIPanel panel, float delay = 0);
Routine HidePanel(Ref<Object> panel);
Routine HideNShowPanel(UIPanel hide, UIPanel next);
Routine HideNShowPanel(Ref<Object> hide, Ref<Object> next);

}  // namespace UIAnimation
}  // namespace Tillory::Quornfield

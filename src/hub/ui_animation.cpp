/*
 * Plays panel animations as routines on the RoutineHost, guarded by one shared `busy` flag. Show,
 * Hide and HideNShow claim the flag through Begin, and the show and hide routines clear it as
 * their last step. Every movement is built on Step, which drives a scale or an alpha over
 * `maxTime`. Callers that start the routines directly do not claim the flag, though the routines
 * still clear it.
 */
#include "hub/ui_animation.h"

#include "engine/async/wait.h"
#include "engine/base/app_static.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "hub/routine_host.h"

namespace Tillory::Quornfield::UIAnimation {
namespace {

using Objects = std::vector<Ref<Object>>;

constexpr float kDelayedSeconds = 2;
constexpr float kFadeOutStartAlpha = 0.5f;

AppStatic<bool> busy{false};

// Tests and sets the flag in one go. It stays set until a routine reaches its end or Close is
// called, so a new routine started through here has to clear it on every way out.
void Begin(Routine routine) {
  if (!std::exchange(*busy, true)) RoutineHost::StartRoutine(std::move(routine));
}

// Time is added before the value is applied, so the first frame already moves and the last call
// comes with `t` at or beyond `maxTime`.
Task<> Step(float from, float to, std::function<void(float)> apply) {
  for (float t = 0; t < maxTime;) {
    t += Time::Delta();
    apply(Lerp(from, to, t / maxTime));
    co_await NextFrame();
  }
}

// Here and below, what a reload of the world has destroyed meanwhile is passed over.
void SetScale(const Objects& objects, float scale) {
  for (Object* object : objects) {
    if (object) object->SetLocalScale(scale);
  }
}

void SetActive(const Objects& objects, bool active) {
  for (Object* object : objects) {
    if (object) object->SetActive(active);
  }
}

// The list is copied into the function that Step keeps. Callers pass temporaries such as
// `{panel.panel}`, and a reference would not outlast them while the animation runs.
Task<> Scale(const Objects& objects, float from, float to) {
  return Step(from, to, [objects](float scale) { SetScale(objects, scale); });
}

Task<> Fade(const Ref<Image>& image, float from, float to) {
  return Step(from, to, [image](float alpha) {
    if (image) image->SetAlpha(alpha);
  });
}

Objects Members(const UIPanel& panel) {
  Objects members;
  for (const SubObjects& group : panel.panelObjects) {
    members.insert(members.end(), group.subObjects.begin(), group.subObjects.end());
  }
  return members;
}

}  // namespace

bool isInRoutine() { return busy; }

void Show(const UIPanel& panel) { Begin(ShowPanel(panel)); }
void Show(Object* panel) { Begin(ShowPanel(panel)); }
void Hide(const UIPanel& panel, float delay) { Begin(HidePanel(panel, delay)); }
void Hide(Object* panel) { Begin(HidePanel(panel)); }
void HideNShow(const UIPanel& hide, const UIPanel& next) { Begin(HideNShowPanel(hide, next)); }
void HideNShow(Object* hide, Object* next) { Begin(HideNShowPanel(hide, next)); }

void Close() {
  RoutineHost::StopAllRoutines();
  // A stopped routine never reaches the line that clears the flag, so without this every later
  // Show or Hide would be dropped.
  busy = false;
}

Routine ShowPanel(Ref<Object> panel) { return ShowPanel(UIPanel{.panel = std::move(panel)}); }

// Takes the panel by value, because the routine goes on over many frames after its caller has
// returned.
Routine ShowPanel(UIPanel panel) {
  if (panel.fade) {
    panel.fade->SetAlpha(0);
    panel.fade->SetVisible(true);
  }
  // Everything is shrunk before the panel is activated, or its parts would show at full size until
  // their turn came. Missing objects are skipped by SetScale.
  for (const Objects& objects : {Objects{panel.panel}, Members(panel), panel.delayed}) SetScale(objects, 0);
  SetActive({panel.panel}, true);

  if (panel.fade) co_await Fade(panel.fade, 0, 1);
  if (panel.panel) co_await Scale({panel.panel}, 0, 1);
  for (const SubObjects& group : panel.panelObjects) {
    co_await Scale(group.subObjects, 0, 1);
    // A pause after each group: with a `maxTime` of 0.2, two groups take about 0.8 seconds, half
    // of it waiting.
    co_await Seconds(maxTime);
  }
  if (!panel.delayed.empty()) {
    co_await RealSeconds(kDelayedSeconds);
    // These objects are activated only now, after the wait, and grow from the scale of 0 given to
    // them at the start.
    SetActive(panel.delayed, true);
    co_await Scale(panel.delayed, 0, 1);
  }
  busy = false;
}

Routine HidePanel(Ref<Object> panel) { return HidePanel(UIPanel{.panel = std::move(panel)}); }

Routine HidePanel(UIPanel panel, float delay) {
  if (delay > 0) co_await Seconds(delay);
  if (!panel.panelObjects.empty()) {
    Objects shown = Members(panel);
    // Leaves out members that are gone or already hidden. The rest shrink together instead of
    // group by group as they came, and before the panel that follows.
    std::erase_if(shown, [](const Object* member) { return !member || !member->ActiveSelf(); });
    co_await Scale(shown, 1, 0);
  }
  if (panel.panel) co_await Scale({panel.panel}, 1, 0);
  // Deactivated only after the shrinking, which would not be visible otherwise.
  SetActive({panel.panel}, false);
  if (panel.fade) co_await Fade(panel.fade, kFadeOutStartAlpha, 0);
  if (panel.fade) panel.fade->SetVisible(false);
  busy = false;
}

Routine HideNShowPanel(Ref<Object> hide, Ref<Object> next) {
  return HideNShowPanel(UIPanel{.panel = std::move(hide)}, UIPanel{.panel = std::move(next)});
}

// Does not wait for the hiding to finish. The next panel starts after one step of 0.2 seconds,
// while a panel with members needs about 0.4 to shrink, so the two can overlap.
Routine HideNShowPanel(UIPanel hide, UIPanel next) {
  RoutineHost::StartRoutine(HidePanel(std::move(hide)));
  co_await Seconds(maxTime);
  RoutineHost::StartRoutine(ShowPanel(std::move(next)));
}

}  // namespace Tillory::Quornfield::UIAnimation

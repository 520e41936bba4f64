/*
 * Moves the object of each enabled brain to the pose of the leading virtual camera, blending from
 * the pose last shown when the lead changes. Cameras and brains list themselves while enabled.
 * UpdateAll first reorders the cameras whose priority changed, and then advances each brain, which
 * picks its leader from that order.
 */
#include "engine/render/virtual_camera.h"

#include <utility>
#include <vector>

#include "engine/base/app_static.h"
#include "engine/base/guarded.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Tillory {
namespace {

// In the order they were enabled.
AppStatic<std::vector<VirtualCamera*>> cameras;
AppStatic<std::vector<CameraBrain*>> brains;

VirtualCamera* MostImportant() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : *cameras) {
    // With >=, the later in the list wins among equals.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

CameraPose Blended(const CameraPose& from, const CameraPose& to, float t) {
  return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void VirtualCamera::OnEnable() {
  // Otherwise a priority set before enabling would count as a change at the next update.
  seenPriority = priority;
  cameras->push_back(this);
}
void VirtualCamera::OnDisable() { std::erase(*cameras, this); }

CameraPose VirtualCamera::Aim() {
  if (follow) Owner()->SetPose(follow->Position(), follow->Rotation());
  if (lookAt) Owner()->LookAt(lookAt->Position());
  return {Owner()->Position(), Owner()->Rotation(), fieldOfView};
}

void CameraBrain::OnEnable() { brains->push_back(this); }
void CameraBrain::OnDisable() { std::erase(*brains, this); }

void CameraBrain::UpdateAll(float seconds) {
  // A camera given a new priority goes behind the others, as if enabled just now.
  std::vector<VirtualCamera*> raised;
  std::erase_if(*cameras, [&](VirtualCamera* camera) {
    // Stores the new priority while comparing the old one, so a change is noticed once.
    const bool changed = std::exchange(camera->seenPriority, camera->priority) != camera->priority;
    if (changed) raised.push_back(camera);
    return changed;
  });
  cameras->insert(cameras->end(), raised.begin(), raised.end());
  // By index: a listener may enable or disable a brain.
  for (size_t i = 0; i < brains->size(); ++i) {
    CameraBrain* brain = (*brains)[i];
    Guarded(brain, "a camera blend", [&] { brain->Advance(seconds); });
  }
}

void CameraBrain::Advance(float seconds) {
  VirtualCamera* next = MostImportant();
  if (!next) return;
  const bool changed = next != leader;
  if (changed) BlendTo(next);
  // A cut is never blending, so the change itself must count for onBlendFinished to be raised in
  // the same call.
  const bool underWay = changed || IsBlending();

  blendLeft = std::max(0.0f, blendLeft - seconds);
  // Aims anew each time, so a blend follows a moving target. A cut has a length of 0 and skips the
  // division.
  shown = IsBlending() ? Blended(blendFrom, next->Aim(), SmoothStep(1 - blendLeft / blendLength)) : next->Aim();
  hasPose = true;
  Owner()->SetPose(shown.position, shown.rotation);
  if (auto* camera = Owner()->Get<Camera>()) camera->fieldOfView = shown.fieldOfView;
  if (underWay && !IsBlending()) onBlendFinished.Raise(next);
}

void CameraBrain::BlendTo(VirtualCamera* next) {
  leader = next;
  // Starting from the pose shown, even halfway through another blend, avoids a jump. The first
  // pose of all has nothing to blend from and cuts.
  blendFrom = shown;
  blendLeft = blendLength = hasPose ? defaultBlendTime : 0;
  onBlendStarted.Raise(next);
}

}  // namespace Tillory

#include "playtest/layout_checks.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "playtest/driver.h"
#include "playtest/targets.h"

namespace Tillory::Playtest {
namespace {

Rect OnScreen(Object* object, std::string_view name) {
  if (RectTransform* rect = RectTransform::Of(object); rect && object->Get<RectTransform>()) {
    if (!object->ActiveInHierarchy()) Fail("\"{}\" is not shown", name);
    return rect->ScreenRect();
  }
  const Camera* camera = Camera::Shown();
  if (!camera) Fail("there is no camera");
  const Vec3 projected = camera->WorldToScreen(object->Position());
  const Vec2 pixel(projected);
  if (projected.z <= 0 || !Rect{{}, Input::ScreenSize()}.Contains(pixel)) Fail("\"{}\" is off the screen", name);
  return {pixel, pixel};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

void ExpectApart(std::string_view first, std::string_view second) {
  const Rect a = OnScreen(Find(first), first);
  const Rect b = OnScreen(Find(second), second);
  if (Overlap(a, b)) Fail("\"{}\" covers \"{}\"", first, second);
}

void ExpectWithin(std::string_view first, std::string_view second, float metres) {
  const float distance = glm::distance(Find(first)->Position(), Find(second)->Position());
  if (distance > metres) Fail("\"{}\" is {:.2f} m from \"{}\"", first, distance, second);
}

}  // namespace Tillory::Playtest

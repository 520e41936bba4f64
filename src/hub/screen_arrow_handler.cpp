#include "hub/screen_arrow_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hub/hud_panel_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kGrowSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.3f;
}  // namespace

void ScreenArrowHandler::Awake() { _screenPointingArrow = RectTransform::Of(Owner()->Child(0)); }

// It grows in whatever it points at; one that is in view then shrinks away again.
void ScreenArrowHandler::PointTowards(Object* target) {
  _currPointTowards = target;
  _screenPointingArrow->Owner()->SetActive(true);
  _screenPointingArrow->Owner()->SetLocalScale(0);
  ScaleTo(1, kGrowSeconds);
  showArrow = screenArrowIsVisible = true;
}

void ScreenArrowHandler::SetEnableUIArrow(bool enable) {
  if (enable && showArrow) {
    ScaleTo(1, kShrinkSeconds);
  } else {
    Stop();
  }
}

void ScreenArrowHandler::Update() {
  if (!showArrow) return;
  if (!_currPointTowards || !_currPointTowards->ActiveInHierarchy()) return Stop();
  Point();
  _screenPointingArrow->Owner()->SetActive(!HUDPanelManager::Instance()->fullScreenUIVisible);
}

void ScreenArrowHandler::Point() {
  const Vec2 screen = Input::ScreenSize();
  const Vec2 centre = glm::floor(screen / 2.0f);
  const Vec3 projected = Camera::Main()->WorldToScreen(_currPointTowards->Position());
  // What is behind the camera projects mirrored through the middle of the screen; negated, as one would mend that,
  // it would send the arrow to the lower left whatever the side.
  const bool behind = projected.z < 0;
  const Vec2 point = behind ? screen - Vec2(projected) : Vec2(projected);
  SetVisible(behind || !Rect{{}, screen}.Contains(point));
  if (!screenArrowIsVisible) return;

  // Something behind is reached by turning, so the arrow then points to the side to turn to.
  Vec2 direction = Normalized(point - centre);
  if (behind) direction = {point.x < centre.x ? -1 : 1, 0};
  // Half the width serves as the radius on both axes, so the arrow mostly rides the top or bottom edge.
  const Vec2 onCircle = centre + direction * (centre.x - offset);
  _screenPointingArrow->SetScreenPosition(KeptClear(glm::clamp(onCircle, Vec2(offset), screen - offset)));
  _screenPointingArrow->Owner()->SetLocalEuler({0, 0, Degrees(std::atan2(direction.y, direction.x))});
}

// Slides the arrow down or up along the edge, whichever leads away from that edge, until it covers none of them.
// Off the edge's plain place: there the arrow lay over the stick, the energy counter and the hands' buttons.
Vec2 ScreenArrowHandler::KeptClear(Vec2 pixel) {
  const Vec2 half = _screenPointingArrow->Size() * Canvas::ScreenScale() / 2.0f;
  const float middle = Input::ScreenSize().y / 2;
  for (size_t pass = 0; pass <= keepClearOf.size(); pass++) {
    bool moved = false;
    for (const Ref<RectTransform>& other : keepClearOf) {
      if (!other || !other->Owner()->ActiveInHierarchy()) continue;
      const Rect rect = other->ScreenRect();
      if (rect.Size().x <= 1 || rect.Size().y <= 1) continue;
      const Rect around{rect.min - half - 4.0f, rect.max + half + 4.0f};
      if (!around.Contains(pixel)) continue;
      pixel.y = rect.Center().y < middle ? around.max.y : around.min.y;
      moved = true;
    }
    if (!moved) break;
  }
  return pixel;
}

void ScreenArrowHandler::SetVisible(bool visible) {
  if (visible == screenArrowIsVisible) return;
  screenArrowIsVisible = visible;
  ScaleTo(visible ? 1 : 0, visible ? kGrowSeconds : kShrinkSeconds);
}

void ScreenArrowHandler::ScaleTo(float scale, float seconds) {
  Tween::StopAll(_screenPointingArrow->Owner());
  Tween::Scale(_screenPointingArrow->Owner(), scale, seconds);
}

void ScreenArrowHandler::Stop() {
  showArrow = screenArrowIsVisible = false;
  Tween::StopAll(_screenPointingArrow->Owner());
  _screenPointingArrow->Owner()->SetLocalScale(0);
}

}  // namespace Tillory::Quornfield

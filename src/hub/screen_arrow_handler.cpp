#include "hub/screen_arrow_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "hub/hud_panel_manager.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kGrowSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.3f;
}  // namespace

void ScreenArrowHandler::Awake() { _screenPointingArrow = RectTransform::Of(Owner()->Child(0)); }

void ScreenArrowHandler::PointTowards(Object* target) {
  Stop();
  _currPointTowards = target;
  showArrow = true;
  _screenPointingArrow->Owner()->SetActive(true);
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
  // What is behind the camera projects mirrored through the middle of the screen.
  const bool behind = projected.z < 0;
  const Vec2 point = behind ? screen - Vec2(projected) : Vec2(projected);
  SetVisible(behind || !Rect{{}, screen}.Contains(point));
  if (!screenArrowIsVisible) return;

  // Half the width serves as the radius on both axes, so the arrow mostly rides the top or bottom edge.
  const Vec2 direction = Normalized(point - centre);
  const Vec2 onCircle = centre + direction * (centre.x - offset);
  _screenPointingArrow->SetScreenPosition(glm::clamp(onCircle, Vec2(offset), screen - offset));
  _screenPointingArrow->Owner()->SetLocalEuler({0, 0, Degrees(std::atan2(direction.y, direction.x))});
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

// Tweens of widgets. The target, for Tween::StopAll, is the component that is passed.
#pragma once

#include "engine/base/color.h"
#include "engine/tween/tween.h"

namespace Tillory::UITween {

Tween Alpha(CanvasGroup* group, float to, float seconds);
Tween Alpha(Graphic* graphic, float to, float seconds);
Tween Tint(Graphic* graphic, Color to, float seconds);
Tween AnchoredPosition(RectTransform* rect, Vec2 to, float seconds);
Tween AnchoredPositionX(RectTransform* rect, float to, float seconds);
Tween AnchoredPositionY(RectTransform* rect, float to, float seconds);
Tween SizeDelta(RectTransform* rect, Vec2 to, float seconds);
Tween FillAmount(Image* image, float to, float seconds);

}  // namespace Tillory::UITween

/*
 * Turns frame time into a fill fraction and moves the fill's rect to match.
 */
#include "monetization/loading_bar.h"

#include "engine/base/time.h"
#include "engine/ui/rect_transform.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kEarlyPace = 2;
constexpr float kLatePace = 0.5f;

}  // namespace

void LoadingBar::ReadStartingPosition() { _startingFillXPos = RectTransform::Of(loadingFillRT)->AnchoredPosition().x; }

void LoadingBar::Advance(float speed) {
  // With the defaults the fill gains 2/7 a second up to 0.7, which takes 2.45 s, then 0.5/7 a
  // second, which takes another 4.2 s to reach 1.
  _lastFill += Time::Delta() / splashTime * (_lastFill > slowDownAtFill ? kLatePace : kEarlyPace) * speed;
  RectTransform::Of(loadingFillRT)->SetAnchoredPosition({_startingFillXPos * (1 - Clamp01(_lastFill)), 0});
}

}  // namespace Tillory::Quornfield

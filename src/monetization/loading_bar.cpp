#include "monetization/loading_bar.h"

#include "engine/base/time.h"
#include "engine/ui/image.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kEarlyPace = 2;
constexpr float kLatePace = 0.5f;

}  // namespace

void LoadingBar::Advance(float speed) {
  fill += Time::Delta() / splashTime * (fill > slowDownAtFill ? kLatePace : kEarlyPace) * speed;
  loadingFill->SetFillAmount(Clamp01(fill));
}

}  // namespace Tillory::Quornfield

/*
 * Each enable refills the clock and starts the animator; Update drains it by frame time until the
 * object switches itself off.
 */
#include "monetization/ads_break.h"

#include "engine/anim/animator.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Tillory::Quornfield {
namespace {

constexpr float kSeconds = 5;

}  // namespace

void AdsBreak::OnEnable() {
  _Animator->SetEnabled(true);
  time = kSeconds;
}

void AdsBreak::Update() {
  time -= Time::Delta();
  // Rounded up, so 4.2 seconds left shows as 5.
  _TimeTxt->SetText(std::to_string(static_cast<int>(std::ceil(time))));
  if (time > 0) return;
  _Animator->SetEnabled(false);
  Owner()->SetActive(false);
}

}  // namespace Tillory::Quornfield

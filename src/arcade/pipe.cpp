#include "arcade/pipe.h"

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Tillory {

namespace {
constexpr float kCoinChanceMoving = 0.5f;
constexpr float kCoinChanceSqueezing = 0.8f;

void SwingTo(Object* part, float height, float seconds) {
  Tween::LocalPositionY(part, height, seconds).WithEase(Ease::Linear).WithCycles(Tween::kForever, CycleMode::Yoyo);
}
}  // namespace

// All motion is an offset from where the parts are anchored, so no offset is where they began.
void Pipe::ResetPipe() {
  for (Object* part : {_rt, _up, _down}) {
    Tween::StopAll(part);
    part->SetLocalPosition({});
  }
  _coin->SetActive(false);
  _safeArea->SetActive(true);
}

void Pipe::Move() {
  ResetPipe();
  _rt->SetLocalPosition(kUp * minY);
  SwingTo(_rt, maxY, duration);
  _coin->SetActive(Random::Value() < kCoinChanceMoving);
}

void Pipe::Sequeze() {
  ResetPipe();
  SwingTo(_up, -squeezeDist, squeezeDuration);
  SwingTo(_down, squeezeDist, squeezeDuration);
  _coin->SetActive(Random::Value() < kCoinChanceSqueezing);
}

}  // namespace Tillory

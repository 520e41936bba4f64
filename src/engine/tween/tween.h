// Values that glide. A tween starts by being made, reads its start value when its turn comes, and dies with its
// target. This class is a handle: it can be dropped, kept, or awaited.
//
//   Tween::Scale(card, 1.0f, 0.3f).WithEase(Ease::OutBack).OnComplete(this, [this] { Ready(); });
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"
#include "engine/tween/ease.h"

namespace Tillory {

namespace Detail {
class Playable;
}

enum class CycleMode { Restart, Yoyo };

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Position(Object* target, Vec3 to, float seconds);
  static Tween PositionY(Object* target, float to, float seconds);
  static Tween LocalPosition(Object* target, Vec3 to, float seconds);
  static Tween LocalPositionX(Object* target, float to, float seconds);
  static Tween LocalPositionY(Object* target, float to, float seconds);
  static Tween LocalPositionZ(Object* target, float to, float seconds);
  static Tween Rotation(Object* target, Quat to, float seconds);
  static Tween LocalRotation(Object* target, Quat to, float seconds);
  static Tween Scale(Object* target, Vec3 to, float seconds);
  static Tween Scale(Object* target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
  static Tween ScaleY(Object* target, float to, float seconds);
  // A wobble that ends where it began. A new punch on the same target takes over from the last.
  static Tween PunchScale(Object* target, Vec3 strength, float seconds, int vibrations = 10, float elasticity = 1);
  static Tween PunchLocalPosition(Object* target, Vec3 strength, float seconds, int vibrations = 10);
  static Tween PunchLocalRotation(Object* target, Vec3 degrees, float seconds, int vibrations = 10);
  static Tween Value(const Referable* target, float from, float to, float seconds, std::function<void(float)> set);
  // For any other property: `begin` reads the start value and returns what applies the eased progress.
  static Tween Custom(const Referable* target, float seconds, std::function<std::function<void(float)>()> begin);
  static Tween Delay(const Referable* target, float seconds);

  // Every tween of one target. An object and each of its components are different targets.
  static void StopAll(const Referable* target);
  static void CompleteAll(const Referable* target);
  static void SetPausedAll(const Referable* target, bool paused);
  static bool IsTweening(const Referable* target);

  // Settings, given straight after the tween is made. The default ease is OutQuad.
  Tween WithEase(Ease ease) const;
  Tween WithDelay(float seconds) const;
  Tween WithCycles(int cycles, CycleMode mode = CycleMode::Restart) const;
  Tween InRealTime() const;
  // Not called when the tween is stopped, or when its target or `owner` has died.
  Tween OnComplete(const Referable* owner, std::function<void()> call) const;

  bool Alive() const;
  void Stop() const;
  // Jumps to the end value and calls OnComplete.
  void Complete() const;
  void SetPaused(bool paused) const;

  // Awaiting ends when the tween completes or is stopped.
  bool await_ready() const { return !Alive(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 protected:
  friend class Sequence;
  explicit Tween(const std::shared_ptr<Detail::Playable>& started) : playable(started) {}

  std::weak_ptr<Detail::Playable> playable;
};

// Tweens played one after another or side by side, as one tween. Its own ease is Linear.
//
//   Sequence(this).Chain(slideIn).Group(fadeIn).ChainDelay(2).ChainCallback([this] { Hide(); });
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Referable* target);

  // After all that is in the sequence so far.
  Sequence Chain(const Tween& tween) const;
  // Together with what was last chained.
  Sequence Group(const Tween& tween) const;
  Sequence ChainDelay(float seconds) const;
  Sequence ChainCallback(std::function<void()> call) const;
};

}  // namespace Tillory

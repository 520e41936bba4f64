// The ball of the court. Goals in a row make a streak; a throw that reaches the floor without one ends it.
#pragma once

#include "engine/scene/layer_mask.h"
#include "player/interactable.h"

namespace Tillory {
class AudioSource;
class Camera;
class Text;
}  // namespace Tillory

namespace Tillory::Quornfield {

class BasketBall : public Interactable {
 public:
  static constexpr char kGoalTag[] = "Node";

  BasketBall();

  Ref<RigidBody> rb;
  Ref<Camera> cam;
  Ref<Object> basketBallSpawnPoint;
  // Holds the goal's trigger, and is off for a while after a goal so that one throw scores once.
  Ref<Object> basketBallGoalPointAvoider;
  Ref<Animator> basketBallNetAnimator;
  Ref<Text> highScoreTmp;
  Ref<Text> currentScoreTmp;
  LayerMask groundLayerMask;
  LayerMask boundaryLayerMask;
  Ref<AudioSource> bounceAudioSource;
  Ref<AudioSource> throwAudioSource;
  Ref<AudioSource> goalAudioSource;
  Ref<AudioSource> scoreResetAudioSource;

  // The impulse of a tap and of a full charge, and the seconds that a full charge takes.
  float startValue = 9;
  float endValue = 12;
  float duration = 3;

  void OnBasketBallPicked();
  void Throw(float timer);
  void ApplyHoldingLayer(int layer);
  bool IsRespawning() const { return _isBasketBallinRespawnPhase; }
  int Streak() const { return _basketBallGoalCount; }

 private:
  void Start() override { ShowScores(); }
  void OnTriggerEnter(Collider* other) override;
  void OnCollisionEnter(const Collision& collision) override;

  bool IsHeld() const;
  void Release(int layer);
  void Score();
  void EndStreak();
  void HitOutSideCollider();
  void InvokeDropClicked();
  void ShowScores();

  int _basketBallGoalCount = 0;
  bool playerHitGoal = false;
  bool _isBasketBallinRespawnPhase = false;
};

}  // namespace Tillory::Quornfield

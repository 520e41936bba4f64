/*
 * Carries the basketball from hand to hoop and back to its spawn point, and keeps the streak of
 * goals. Picking it up freezes the body and draws it into the hand; Release undoes that for a
 * throw as well as for a respawn. Triggers report goals and the boundary, and collisions report
 * bounces. playerHitGoal links them: the ground ends the streak only if the last throw has not
 * scored.
 */
#include "arcade/basket_ball.h"

#include "core/haptics_manager.h"
#include "core/layers.h"
#include "core/prefs.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "hub/ui_manager.h"
#include "monetization/ads_caller.h"
#include "player/interaction_system.h"

namespace Tillory::Quornfield {

namespace {
constexpr char kHighScoreKey[] = "BasketBallHighScore";
constexpr float kPickSeconds = 0.36f;
constexpr float kThrowLiftDegrees = 45;
constexpr float kGoalRestSeconds = 2;
constexpr float kRespawnSeconds = 0.5f;
constexpr float kLoudestBounceSpeed = 6;

void Play(AudioSource* source, float loudness = 1) {
  source->SetVolume(Prefs::SoundVolLevel() * loudness);
  source->Play();
}
}  // namespace

BasketBall::BasketBall() {
  interactionType = InteractionType::BasketBall;
  isPickable = true;
}

bool BasketBall::IsHeld() const { return InteractionSystem::Instance()->InteractionPicked.Get() == this; }

void BasketBall::ApplyHoldingLayer(int layer) { Owner()->SetLayerRecursively(layer); }

void BasketBall::OnBasketBallPicked() {
  rb->SetConstraints(Constraints::FreezeAll);
  Tween::StopAll(Owner());
  Tween::LocalRotation(Owner(), {}, kPickSeconds);
  // The ball counts as in hand only when it has arrived, 0.36 seconds after the pick.
  Tween::LocalPosition(Owner(), {}, kPickSeconds).OnComplete(this, [this] {
    InteractionSystem::Instance()->ballInHand = true;
    ApplyHoldingLayer(Layers::kHeld);
  });
  UIManager::Instance()->PopOutToastMsg();
}

// The tweens stop first, or an unfinished pick would go on moving the ball after it has left the
// hand. Clearing both velocities means that a throw starts from rest.
void BasketBall::Release(int layer) {
  Tween::StopAll(Owner());
  Owner()->SetParent(nullptr);
  Owner()->SetLocalScale(1);
  ApplyHoldingLayer(layer);
  rb->SetConstraints(Constraints::None);
  rb->SetVelocity({});
  rb->SetAngularVelocity({});
}

void BasketBall::Throw(float timer) {
  Release(Layers::kJustThrown);
  Play(throwAudioSource);
  const Object& view = *cam->Owner();
  // The longer the hold, the harder the throw: from 4 to 10 over 2 seconds, a hold of 1 second
  // gives 7. A duration of zero gives startValue instead of dividing by it.
  const float strength = Lerp(startValue, endValue, duration > 0 ? timer / duration : 0);
  rb->AddImpulse(AngleAxis(-kThrowLiftDegrees, view.Right()) * view.Forward() * strength);
  playerHitGoal = false;
}

void BasketBall::OnTriggerEnter(Collider* other) {
  // Only a falling ball scores, so one coming up through the hoop from below does not.
  if (other->Owner()->tag == kGoalTag && !IsHeld() && rb->Velocity().y < 0) Score();
  // The flag keeps a second boundary contact from scheduling another respawn during the
  // half-second wait.
  if (boundaryLayerMask.Has(other->Owner()->Layer()) && !_isBasketBallinRespawnPhase) HitOutSideCollider();
}

void BasketBall::Score() {
  Play(goalAudioSource);
  HapticsManager::Instance()->PlayHaptics(hapticForce::Light);
  basketBallNetAnimator->SetTrigger("BasketBallGoalTrigger");
  if (++_basketBallGoalCount > Preferences::GetInt(kHighScoreKey))
    Preferences::SetInt(kHighScoreKey, _basketBallGoalCount);
  playerHitGoal = true;
  basketBallGoalPointAvoider->SetActive(false);
  Invoke(kGoalRestSeconds, [this] { basketBallGoalPointAvoider->SetActive(true); });
  ShowScores();
  AdsCaller::Instance()->PlayAutoInterstitial(false);
}

void BasketBall::HitOutSideCollider() {
  _isBasketBallinRespawnPhase = true;
  if (IsHeld()) InteractionSystem::Instance()->ballInHand = false;
  Release(Layers::kResting);
  Invoke(kRespawnSeconds, [this] { InvokeDropClicked(); });
}

void BasketBall::InvokeDropClicked() {
  // Checked again because the ball may still be held, or have been picked up, when the wait ends.
  // Dropping comes before the move, so the hand no longer has it.
  if (IsHeld()) InteractionSystem::Instance()->DropClicked();
  Release(Layers::kResting);
  Owner()->SetPosition(basketBallSpawnPoint->Position());
  _isBasketBallinRespawnPhase = false;
}

void BasketBall::OnCollisionEnter(const Collision& collision) {
  const Object& other = *collision.collider->Owner();
  if (IsHeld() || other.tag == "Player") return;
  // Loudness follows the impact: a speed of 3 plays at half the set volume, and 6 or more at all
  // of it.
  Play(bounceAudioSource, Clamp01(collision.impactSpeed / kLoudestBounceSpeed));
  ApplyHoldingLayer(Layers::kResting);
  if (groundLayerMask.Has(other.Layer()) && !playerHitGoal) EndStreak();
}

void BasketBall::EndStreak() {
  // Resets the count and tests the old one in a single step, so later bounces with no streak make
  // no sound.
  if (std::exchange(_basketBallGoalCount, 0) == 0) return;
  Play(scoreResetAudioSource);
  HapticsManager::Instance()->PlayHaptics(hapticForce::Heavy);
  ShowScores();
}

void BasketBall::ShowScores() {
  // Padded to four digits, so 7 shows as 0007.
  highScoreTmp->SetText(fmt::format("{:04}", Preferences::GetInt(kHighScoreKey)));
  currentScoreTmp->SetText(fmt::format("{:04}", _basketBallGoalCount));
}

}  // namespace Tillory::Quornfield

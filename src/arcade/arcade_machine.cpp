// The cabinet itself: its screen, the unlock, and the way in and out.
#include "arcade/arcade_machine.h"

#include "core/extensions.h"
#include "core/sound_manager.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "store/shop_manager.h"

namespace Tillory {

using namespace Quornfield;

namespace {
constexpr int kLeadingPriority = 15;
constexpr float kTransitionSeconds = 1;
// Like an old tube, the picture opens from a dot into a line, and from the line into the whole screen.
constexpr float kTubeStepSeconds = 0.05f;
constexpr Vec3 kDot{0.2f};
constexpr Vec3 kLine{1, 0.2f, 1};

Sequence ScaleThrough(Object* screen, std::initializer_list<Vec3> scales) {
  Tween::StopAll(screen);
  const Sequence steps(screen);
  for (const Vec3& scale : scales) steps.Chain(Tween::Scale(screen, scale, kTubeStepSeconds));
  return steps;
}
}  // namespace

ArcadeMachine::ArcadeMachine(ArcadeGameName name)
    : _gameName(name), HS_Pref(fmt::format("{}HighScore", EnumName(name))) {
  interactionType = InteractionType::ArcadeMachine;
}

void ArcadeMachine::Awake() {
  _collider = Owner()->Get<Collider>();
  _virtualCamera = Owner()->GetInChildren<VirtualCamera>();
  _gameplayPanelPM->Owner()->SetActive(false);
  for (Text* price : {_startPlayCostTxt, _failPlayCostTxt})
    price->SetText(Extensions::ToPriceInDeviceCulture(tuning.playCost));
  // The picture starts from nothing, so the first ScreenON grows it from scale 0 to the dot.
  _gameRT->SetLocalScale(0);
  _gameRT->SetActive(false);
  screenInput->blocksRaycasts = false;
}

// A game without a line here throws, and TransitionInCompleted would then stop before it gives the
// player the buttons. A new ArcadeGameName therefore needs its music added here.
ContinuesSoundType ArcadeMachine::GetContinuesSoundType(ArcadeGameName arcadeGameName) {
  if (arcadeGameName == ArcadeGameName::VavazoVizov) return ContinuesSoundType::VavazoVizov_BGMusic;
  if (arcadeGameName == ArcadeGameName::RovevEdo) return ContinuesSoundType::RovevEdo_BGMusic;
  throw std::out_of_range("arcadeGameName");
}

// The saved key is the bare name of the enumerator, so renaming one would lock a cabinet that the
// player has already unlocked.
bool ArcadeMachine::IsUnlocked() const { return Preferences::GetBool(EnumName(_gameName)); }

void ArcadeMachine::Interact(bool isRightInteraction) {
  Tappable::Interact(isRightInteraction);
  ScreenON();
  // A cabinet that costs no energy unlocks itself at the first look. This must come before
  // ShowLockedOrGame, which reads the saved flag.
  if (tuning.energyRequired == 0) Preferences::SetBool(EnumName(_gameName), true);
  ShowLockedOrGame();
}

void ArcadeMachine::DeInteract() {
  Tappable::DeInteract();
  // A cabinet in use keeps its picture when the player's attention moves off it; LeaveArcade then
  // switches it off.
  if (!_isActivated) ScreenOFF();
}

void ArcadeMachine::ShowLockedOrGame() {
  _canvasUnlocked->SetActive(IsUnlocked());
  _canvasLocked->SetActive(!IsUnlocked());
  unlockQuitBtn->SetActive(_isActivated);
  if (IsUnlocked()) SetupGame();
}

void ArcadeMachine::ScreenON() {
  for (PanelManger* panel : {_startPanelPM, _tapToStartPanelPM, _gameplayPanelPM, _gameoverPanelPM, _pausePanelPM}) {
    panel->ResetAll();
  }
  _gameRT->SetActive(true);
  ScaleThrough(_gameRT, {kDot, kLine, Vec3(1)});
  _isScreenOn = true;
}

void ArcadeMachine::ScreenOFF() {
  // The panels go only when the picture has shrunk to nothing, so they do not vanish in view.
  // Until then _isScreenOn stays true.
  ScaleThrough(_gameRT, {kLine, kDot, Vec3(0)}).OnComplete(this, [this] {
    for (PanelManger* panel : {_pausePanelPM, _tapToStartPanelPM, _gameplayPanelPM, _startPanelPM}) {
      panel->Owner()->SetActive(false);
    }
    _gameRT->SetActive(false);
    _isScreenOn = false;
  });
}

void ArcadeMachine::UnlockMachine() {
  SoundManager::Instance()->PlaySound(SoundType::Tap, hapticForce::Light);
  // Too little energy ends it here, with the tap heard but nothing deducted or saved.
  if (!ShopManager::Instance()->HasEnoughEnergy(tuning.energyRequired)) return;
  UIManager::Instance()->DeductEnergy(tuning.energyRequired, EnergySinkType::ArcadeMachine,
                                      fmt::format("Arcade_Machine_{}", EnumName(_gameName)));
  Preferences::SetBool(EnumName(_gameName), true);
  ShowLockedOrGame();
}

void ArcadeMachine::OnTapped() { InteractionSystem::Instance()->ArcadeMachineClicked(this, false); }

// Takes control from the player in two stages. Movement, interaction and the cabinet's own
// collider go off at once; the buttons, the music and the player's new pose wait a second for
// TransitionInCompleted. StartGame and LeaveArcade do nothing until _canInteract is set.
void ArcadeMachine::Activate() {
  InteractionSystem& system = *InteractionSystem::Instance();
  system.isArcadeMachineActivated = true;
  _isActivated = true;
  _collider->SetEnabled(false);
  BaseInteract(false);

  _virtualCamera->priority = kLeadingPriority;
  UIManager::Instance()->SetArcadePanel(true);
  ShopManager::Instance()->playerFPS->canMove = false;
  system.canInteract = false;
  Invoke(kTransitionSeconds, [this] { TransitionInCompleted(); });
}

void ArcadeMachine::TransitionInCompleted() {
  Brackwen::FirstPersonController& player = *ShopManager::Instance()->playerFPS;
  // The player is moved while the cabinet's camera leads, ready for the view to be handed back.
  // The yaw turns the body, and the pitch goes to the look separately.
  player.Owner()->SetPose(_playerPoint->Position(), Euler(0, _leaveArcadeCamAngle.y, 0));
  player.SetLookPitch(_leaveArcadeCamAngle.x);
  SoundManager::Instance()->PlayArcadeBGAudioTrack(GetContinuesSoundType(_gameName), true);

  unlockQuitBtn->SetActive(true);
  // Interact may have lit the screen already; doing it again would replay the opening and set the
  // game up a second time.
  if (!_isScreenOn) {
    ScreenON();
    ShowLockedOrGame();
  }
  _canInteract = true;
  screenInput->blocksRaycasts = true;
}

void ArcadeMachine::LeaveArcade() {
  if (!_canInteract) return;
  SoundManager::Instance()->PlaySound(SoundType::Tap, hapticForce::Light);
  SoundManager::Instance()->PlayArcadeBGAudioTrack(GetContinuesSoundType(_gameName), false);
  // Cleared before the transition starts, so a pause panel that finishes closing meanwhile finds
  // it false and does not resume the game.
  _isActivated = false;
  ScreenOFF();
  _virtualCamera->priority = 0;
  Invoke(kTransitionSeconds, [this] { TransitionOutCompleted(); });
}

// Gives back what Activate took, one second after leaving. The collider stays off until now, so
// the cabinet is not in the way of a tap while the view is still travelling.
void ArcadeMachine::TransitionOutCompleted() {
  InteractionSystem& system = *InteractionSystem::Instance();
  ShopManager::Instance()->playerFPS->canMove = true;
  system.canInteract = true;
  UIManager::Instance()->SetArcadePanel(false);
  AlertSystem::Instance()->ActivateControls();
  system.isArcadeMachineActivated = false;
  _canInteract = false;
  screenInput->blocksRaycasts = false;
  _collider->SetEnabled(true);
}

}  // namespace Tillory

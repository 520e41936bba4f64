// The screens round a game, its price, and its score.
#include "arcade/arcade_machine.h"
#include "core/prefs.h"
#include "core/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/io/preferences.h"
#include "engine/ui/text.h"
#include "hub/ui_manager.h"
#include "store/shop_manager.h"

namespace Tillory {

using namespace Quornfield;

namespace {
void PlayTap() { SoundManager::Instance()->PlaySound(SoundType::Tap, hapticForce::Light); }
}  // namespace

// ResetGameSettings is virtual, so this also lays out the obstacles and the player of the game in
// question. It runs each time an unlocked cabinet is shown, not only when a game is bought.
void ArcadeMachine::SetupGame() {
  _gameplayPanelPM->Owner()->SetActive(true);
  for (Object* hidden : {_gameoverPanelPM->Owner(), _pausePanelPM->Owner(), _pauseBtn.Get(), _gameplayScorebar.Get()}) {
    hidden->SetActive(false);
  }
  ShowHighScore();
  _startPanelPM->Open();
  ResetGameSettings();
}

void ArcadeMachine::ResetGameSettings() {
  // Ends the routines of the previous game, or they would run beside the new ones. An override
  // must call this base version before it starts a routine of its own.
  StopAllRoutines();
  _isStarted = _isPaused = false;
  // With both speeds equal, Accelerate changes nothing until a harder level raises the target.
  _playerCurrSpeed = _playerTargetSpeed = tuning.playerInitialSpeed;
  currDifficultyLvlIndex = 0;
  _score = 0;
  _scoreTxt->SetText("0");
  firstTapArea->SetActive(false);
  _startBtn->SetInteractable(true);
  _failPlayBtn->SetInteractable(false);
  _tapBtn->SetInteractable(false);
}

// When cash is short it returns false before anything is deducted, recorded or played, so callers
// can simply stop.
bool ArcadeMachine::PayForGame() {
  if (!ShopManager::Instance()->HasEnoughCash(tuning.playCost)) return false;
  UIManager::Instance()->DeductCash(tuning.playCost, CashSinkType::ArcadeGameplay,
                                    fmt::format("ArcadeGameplay_{}", EnumName(_gameName)));
  Prefs::SetNonProductPurchased(Prefs::NonProductPurchased() + tuning.playCost);
  PlayTap();
  ShowHighScore();
  return true;
}

void ArcadeMachine::StartGame() {
  // The payment is tested last, so a start refused for another reason costs nothing. Clearing
  // _canInteract then keeps a second tap from paying again while the panel closes; OpenTapToStart
  // sets it back.
  if (_isPaused || !_canInteract || !PayForGame()) return;
  _canInteract = false;
  _startPanelPM->Close([this] { OpenTapToStart(); });
  OnGamePaid();
}

void ArcadeMachine::RestartGame() {
  if (!PayForGame()) return;
  _gameoverPanelPM->Close([this] { OpenTapToStart(); });
  // Must come before OnGamePaid, because it stops all routines and OnGamePaid may start those of
  // the new game.
  ResetGameSettings();
  OnGamePaid();
}

void ArcadeMachine::OpenTapToStart() {
  _gameplayPanelPM->Open([this] {
    _tapToStartPanelPM->Open([this] {
      _handAnimator->SetEnabled(true);
      _startBtn->SetInteractable(false);
      firstTapArea->SetActive(true);
      _canInteract = true;
    });
  });
}

void ArcadeMachine::TapToStartGame() {
  if (_isPaused || !_canInteract) return;
  _isStarted = true;
  _handAnimator->SetEnabled(false);
  _tapToStartPanelPM->Close();
  firstTapArea->SetActive(false);
  _tapBtn->SetInteractable(true);
  OnGameStarted();
  // The first tap is also the first jump. It works only because _isStarted is already set, as both
  // games refuse to jump while not running.
  Jump();
}

// The crash routines call this as their last step, and StopAllRoutines ends those too, so they
// should leave no work for after the call.
void ArcadeMachine::GameOver() {
  SetPlayerFrozen(true);
  StopAllRoutines();
  _failPlayBtn->SetInteractable(true);
  _tapBtn->SetInteractable(false);
  _gameplayScorebar->SetActive(false);
  _gameoverYourScoreTxt->SetText(std::to_string(_score));

  SoundManager::Instance()->PlaySound(SoundType::Arcade_GameOver);
  _isStarted = _isPaused = false;
  _gameplayPanelPM->Close([this] { _gameoverPanelPM->Open(); }, false);
}

void ArcadeMachine::PauseGame(bool pause) {
  if (HasCrashed()) return;
  // Saved on every pause, so a record survives if the player leaves from the pause panel.
  UpdateHighScore();
  PlayTap();
  if (pause) {
    _isPaused = true;
    SetPlayerFrozen(true);
    _pausePanelPM->Open();
    return;
  }
  _pausePanelPM->Close([this] {
    // Not once the player has left while it closed: the game would run on behind the player's back.
    if (!_isActivated) return;
    _isPaused = false;
    SetPlayerFrozen(false);
  });
}

int ArcadeMachine::HighScore() const { return Preferences::GetInt(HS_Pref); }

void ArcadeMachine::ShowHighScore() { _startHighestScoreTxt->SetText(std::to_string(HighScore())); }

void ArcadeMachine::UpdateHighScore() {
  if (_score > HighScore()) Preferences::SetInt(HS_Pref, _score);
}

void ArcadeMachine::UpdateScore() {
  _scoreTxt->SetText(std::to_string(++_score));
  CheckDifficultyStatus();
}

void ArcadeMachine::CheckDifficultyStatus() {
  const size_t next = currDifficultyLvlIndex + 1;
  // An exact match is enough because UpdateScore adds one point at a time and checks after each.
  // The levels must be listed by rising startAt, and that of the first is never read.
  if (next >= tuning.difficultyLevels.size() || _score != tuning.difficultyLevels[next].startAt) return;
  ++currDifficultyLvlIndex;
  // The target never falls below the current speed nor rises above the maximum: target 300 plus
  // 50, with a maximum of 320, gives 320.
  _playerTargetSpeed =
      std::min(std::max(_playerTargetSpeed + Difficulty().incSpeed, _playerCurrSpeed), tuning.playerMaxSpeed);
  OnDifficultyRaised();
}

void ArcadeMachine::Accelerate(float seconds) {
  _playerCurrSpeed = MoveTowards(_playerCurrSpeed, _playerTargetSpeed, tuning.accRate * seconds);
}

}  // namespace Tillory

// A cabinet: its screen comes on when looked at, it is unlocked once for energy and each game costs cash. It runs the
// screens round a game and keeps the high score; the two games derive from it.
#pragma once

#include <string>

#include "arcade/arcade_tuning.h"
#include "arcade/button_world.h"
#include "arcade/panel_manger.h"
#include "core/sound_type.h"
#include "store/tappable.h"

namespace Tillory {
class CanvasGroup;
class Text;
class VirtualCamera;
}  // namespace Tillory

namespace Tillory {

TILLORY_ENUM(ArcadeGameName, VavazoVizov, RovevEdo)

class ArcadeMachine : public Quornfield::Tappable {
 public:
  const ArcadeGameName _gameName;
  CabinetTuning tuning;

  // Where the player stands, and with what pitch and yaw the view is handed back.
  Ref<Object> _playerPoint;
  Vec2 _leaveArcadeCamAngle;

  // The screen; its scale switches it on and off. What scrolls is recycled beyond `_screenWidthHalf`.
  Ref<Object> _gameRT;
  Ref<CanvasGroup> screenInput;
  float _screenWidthHalf = 0;
  Ref<Object> _canvasUnlocked;
  Ref<Object> _canvasLocked;
  Ref<Object> unlockQuitBtn;

  Ref<PanelManger> _startPanelPM;
  Ref<PanelManger> _tapToStartPanelPM;
  Ref<PanelManger> _gameplayPanelPM;
  Ref<PanelManger> _gameoverPanelPM;
  Ref<PanelManger> _pausePanelPM;
  Ref<Object> _pauseBtn;
  Ref<Object> _gameplayScorebar;
  Ref<Animator> _handAnimator;
  Ref<Object> firstTapArea;
  Ref<ButtonWorld> _startBtn;
  Ref<ButtonWorld> _tapBtn;
  Ref<ButtonWorld> _failPlayBtn;
  Ref<Text> _startPlayCostTxt;
  Ref<Text> _failPlayCostTxt;
  Ref<Text> _scoreTxt;
  Ref<Text> _startHighestScoreTxt;
  Ref<Text> _gameoverYourScoreTxt;

  void Interact(bool isRightInteraction) override;
  void DeInteract() override;
  virtual void Activate();
  virtual void LeaveArcade();
  void UnlockMachine();

  virtual void SetupGame();
  virtual void StartGame();
  virtual void RestartGame();
  virtual void TapToStartGame();
  virtual void GameOver();
  virtual void PauseGame(bool pause);
  virtual void Jump() = 0;
  // Switches the player's hit box off, or on again.
  virtual void CheatMode() = 0;

  int Score() const { return _score; }
  int HighScore() const;
  int DifficultyStep() const { return currDifficultyLvlIndex; }
  float Speed() const { return _playerCurrSpeed; }
  bool IsActivated() const { return _isActivated; }
  bool IsRunning() const { return _isStarted && !_isPaused; }
  static Quornfield::ContinuesSoundType GetContinuesSoundType(ArcadeGameName arcadeGameName);

 protected:
  explicit ArcadeMachine(ArcadeGameName name);

  // A new game stands ready.
  virtual void ResetGameSettings();
  // A game has been paid for.
  virtual void OnGamePaid() {}
  // The first tap has come.
  virtual void OnGameStarted() = 0;
  virtual void OnDifficultyRaised() = 0;
  virtual void SetPlayerFrozen(bool frozen) = 0;
  virtual bool HasCrashed() const = 0;

  void UpdateScore();
  void UpdateHighScore();
  void Accelerate(float seconds);
  const DifficultyLevel& Difficulty() const { return tuning.difficultyLevels[currDifficultyLvlIndex]; }

  bool _isActivated = false;
  bool _isStarted = false;
  bool _isPaused = false;
  float _playerCurrSpeed = 0;
  float _playerTargetSpeed = 0;
  // The screen's buttons may act.
  bool _canInteract = false;

 private:
  void Awake() override;
  void OnTapped() override;

  bool IsUnlocked() const;
  void ShowLockedOrGame();
  void ScreenON();
  void ScreenOFF();
  void TransitionInCompleted();
  void TransitionOutCompleted();

  bool PayForGame();
  void OpenTapToStart();
  void ShowHighScore();
  void CheckDifficultyStatus();

  const std::string HS_Pref;
  Ref<VirtualCamera> _virtualCamera;
  Ref<Collider> _collider;
  bool _isScreenOn = false;
  int _score = 0;
  int currDifficultyLvlIndex = 0;
};

}  // namespace Tillory

// The counters that stay on screen, the level-up pop-up and the fade that every screen borrows. More than a view:
// the counters write the balances, and the player's level is worked out here.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "hub/localization_type.h"

namespace Tillory {
class CanvasGroup;
class Image;
class Text;
}  // namespace Tillory

namespace Tillory::Quornfield {

// One row of the level-up pop-up.
class LevelUpHolder : public Component {
 public:
  Ref<Text> levelUnlocks;
  Ref<CanvasGroup> group;
};

class HUDPanelManager : public Component {
 public:
  // The hub's. Empty before the world has made one.
  static HUDPanelManager* Instance();

  Ref<Text> cashAddDeductIndicationText;
  Ref<Text> energyAddDeductIndicationText;
  Ref<Text> cashCountText;
  Ref<Text> energyCountText;
  Ref<Image> levelFill;
  Ref<Text> levelParamLocal;

  Ref<Object> levelUpPanel;
  Ref<Object> levelUpPop;
  Ref<Object> levelUpButton;
  Ref<Text> levelNumberTextParam;
  Ref<Object> gridParent;
  Template templateLevelUp;
  Ref<Animator> confetti;

  Ref<Image> fade;
  // While set, the counters, the cashier interview and the screen-edge arrow stand back.
  bool fullScreenUIVisible = false;

  void AddUpdate_CashCount(float value, bool playCashAddAnimation);
  void PlayCashAddAnimation(float value);
  void AddUpdate_UserEnergy(int count);

  void UpdateLevel();
  // Shows the pop-up for the present level, whatever the experience did.
  void LevelUp();
  void CloseLevelUp();
  void TrackCustomLevelCompleteEvent(int completedLevNum);

  void FadePanel(float duration, std::function<void()> onFullFade);
  void FadePanelIn(std::function<void()> OnComplete);
  void FadePanelOut(std::function<void()> OnComplete);
  // The halves of a fade, for routines to await. While any of it shows, it takes all presses.
  Tween Cover(float seconds);
  Tween Uncover(float seconds);

 private:
  void RestartLevelRoutine(bool forced);
  Routine LevelFilling(bool forced);
  Tween SlideBar(float fill, float seconds);
  Task<> Celebrate(int firstLevel, int level);
  void ListUnlocks(int firstLevel, int level);
  void AddUnlockRow(LocalizationType term);

  std::vector<Ref<CanvasGroup>> levelUpObjs;
  RoutineHandle levelRoutine;
  // While a pop-up is under way; a new look that was asked for meanwhile waits for its end.
  bool celebrating = false;
  bool askedDuringCelebration = false;
  // The highest level shown so far; 0 until the saved level has been shown.
  int announcedLevel = 0;
};

}  // namespace Tillory::Quornfield

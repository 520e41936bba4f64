// The buttons of the developer's cheat panel. Test builds only.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tillory {
class ArcadeMachine;
}  // namespace Tillory

namespace Tillory::Quornfield {

class DevCheatsManager : public Component {
 public:
  Ref<Object> panel;
  Ref<Object> abTestPanel;
  Ref<Object> fpsCounter;
  Ref<Object> languages;
  std::vector<Ref<ArcadeMachine>> arcadeGames;

  // Balances and progress.
  void AddCash();
  void AddEnergy();
  void AddXP();
  void AddXP100();
  void AddXP500();
  void LevelUp();
  void Level50();
  void SkipTut();

  // The shop.
  void FillRacks();
  void BulkBoxes();
  void ClearBoxes();
  void BatteryBox();
  void RefillTrolley();
  void ArcadeMod();
  void AddHour();

  // The program.
  void ToggleSpeed();
  void ToggleAds();
  void ToggleFPS();
  void ToggleLanguages();
  void OpenABTester();
  void SceneReload();

 private:
  void Awake() override;
  void OnDestroy() override;

  bool adsStatus = true;
  bool fpsStatus = false;
};

}  // namespace Tillory::Quornfield

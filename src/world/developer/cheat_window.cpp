// The cheat buttons, and the performance overlay that one of them shows.
#include "arcade/arcade_machine.h"
#include "hub/dev_cheats_manager.h"
#include "hub/performance_overlays.h"
#include "world/developer/developer_windows.h"
#include "world/hub/language_picker.h"

namespace Tillory::Quornfield {
namespace {

// One button of the grid. Since run takes no argument, an amount such as +500 XP is settled in the
// method, and the wording has to be kept in step with it by hand.
struct Cheat {
  const char* name;
  const char* wording;
  void (DevCheatsManager::*run)();
  ButtonStyle style;
};

using Do = DevCheatsManager;
constexpr ButtonStyle kProgress = Theme::kConfirmButton;
constexpr ButtonStyle kShop = Theme::kEnergyButton;
constexpr ButtonStyle kProgram = Theme::kInfoButton;

// The buttons are added in this order. The last one has the colours of the Tuning button, as both
// open another window.
constexpr Cheat kCheats[] = {
    {"CheatCash", "+$1,000,000", &Do::AddCash, kProgress},
    {"CheatEnergy", "+10,000 energy", &Do::AddEnergy, kProgress},
    {"CheatXp10", "+10 XP", &Do::AddXP, kProgress},
    {"CheatXp100", "+100 XP", &Do::AddXP100, kProgress},
    {"CheatXp500", "+500 XP", &Do::AddXP500, kProgress},
    {"CheatLevelUp", "Level up", &Do::LevelUp, kProgress},
    {"CheatLevel50", "Level 50", &Do::Level50, kProgress},
    {"CheatSkipTutorial", "Skip tutorial", &Do::SkipTut, kProgress},
    {"CheatFillRacks", "Fill racks", &Do::FillRacks, kShop},
    {"CheatBulkBoxes", "100 boxes", &Do::BulkBoxes, kShop},
    {"CheatClearBoxes", "Clear boxes", &Do::ClearBoxes, kShop},
    {"CheatBattery", "Battery box", &Do::BatteryBox, kShop},
    {"CheatTrolley", "Charge trolley", &Do::RefillTrolley, kShop},
    {"CheatArcade", "No arcade crash", &Do::ArcadeMod, kShop},
    {"CheatHour", "+1 hour", &Do::AddHour, kShop},
    {"CheatSpeed", "Speed x3 / x1", &Do::ToggleSpeed, kShop},
    {"CheatAds", "Ads off / on", &Do::ToggleAds, kProgram},
    {"CheatFps", "Performance", &Do::ToggleFPS, kProgram},
    {"CheatLanguages", "Languages", &Do::ToggleLanguages, kProgram},
    {"CheatReload", "Reload world", &Do::SceneReload, kProgram},
    {"CheatABTests", "A/B tests", &Do::OpenABTester, Theme::kAdButton},
};

Object* BuildPerformanceOverlay(Object* parent) {
  auto plate = Kit::Plate(parent, Theme::kGlass).Named("Performance").Width(250).AsColumn(4, Theme::kGap).Hidden();
  plate.At(Anchor::kTopLeft, {24, -280});
  // Each call adds one more line to the plate, so the order of the calls below is the order on
  // screen: frame rate, play time, memory.
  const auto line = [&] { return Kit::PlainLabel(plate, "", {17, kWhite, true}).Align(Anchor::kLeft); };
  auto* fps = plate.Owner()->Add<FPSDisplay>();
  fps->text = line();
  fps->PlayTimeText = line();
  plate.Owner()->Add<MemoryProfilerDisplay>()->text = line();
  return plate;
}

}  // namespace

Object* BuildCheatWindow(Object* parent, Object* tuningWindow, Object* abTestWindow) {
  const Kit::ModalParts window = DeveloperWindow(parent, "Cheats", "Developer tools", 1012);
  Object* root = window.root;
  auto* cheats = parent->Add<DevCheatsManager>();
  cheats->panel = root;
  cheats->abTestPanel = abTestWindow;
  cheats->fpsCounter = BuildPerformanceOverlay(parent);
  // Puts the overlay behind its siblings, so that it does not cover the windows.
  cheats->fpsCounter->SetSiblingIndex(0);
  // The machines are looked up by name, so they have to be in the world already, named as the
  // entries of ArcadeGameName.
  for (const auto& game : EnumEntries<ArcadeGameName>()) {
    cheats->arcadeGames.emplace_back(Object::FindByName(game.name)->Get<ArcadeMachine>());
  }

  // Four buttons of 232 take 928 of the window's 1012, so the 21 cheats and Tuning fill 6 rows.
  auto grid = Kit::Grid(window.body, {232, Theme::kTouchSize});
  for (const Cheat& cheat : kCheats) {
    DeveloperButton(grid, cheat.name, cheat.wording, cheat.style)->onClick.Add(cheats, cheat.run);
  }
  // Swapping two windows is no method of DevCheatsManager, so this button cannot be a row of the
  // table. The pointers are captured by value because the handler outlives this call.
  DeveloperButton(grid, "CheatTuning", "Tuning", Theme::kAdButton)->onClick.Add(tuningWindow, [root, tuningWindow] {
    tuningWindow->SetActive(true);
    root->SetActive(false);
  });
  cheats->languages = LanguagePicker(window.body, true).root.Hidden();
  return root;
}

}  // namespace Tillory::Quornfield

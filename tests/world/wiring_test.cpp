// Every control a player can reach does something when pressed.
#include <gmock/gmock.h>

#include <typeinfo>

#include "arcade/button_world.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "hub/developer_settings.h"
#include "monetization/ads_test.h"
#include "playtest/targets.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

using testing::IsEmpty;

std::string PathOf(const Object* object) {
  std::string path = object->name;
  for (const Object* parent = object->Parent(); parent; parent = parent->Parent()) path = parent->name + "/" + path;
  return path;
}

bool IsWired(Button& button) {
  if (typeid(button) != typeid(Button)) return true;            // It acts by itself.
  if (button.Owner()->name == "ConsentFormClose") return true;  // Never shown: the form must be answered.
  if (button.onClick.HasListeners() || button.onPress.HasListeners() || button.onRelease.HasListeners()) return true;
  // A cabinet's button hands its presses to the cabinet once it first wakes.
  const ButtonWorld* cabinet = button.Owner()->Get<ButtonWorld>();
  return cabinet && cabinet->onClick.HasListeners();
}

// Every control of every screen, shown or not, that a finger could work and that nothing listens to. Controls play
// their own click on behalf of themselves; those listeners are dropped first, so the game is spent afterwards.
std::vector<std::string> ControlsWiredToNothing() {
  std::vector<std::string> found;
  for (const Object* root : World::Get().Roots()) {
    for (Button* button : root->GetAllInChildren<Button>()) {
      button->onClick.Remove(button);
      if (!IsWired(*button)) found.push_back(PathOf(button->Owner()));
    }
    for (Slider* slider : root->GetAllInChildren<Slider>()) {
      slider->onValueChanged.Remove(slider);
      slider->onRelease.Remove(slider);
      if (!slider->onValueChanged.HasListeners() && !slider->onRelease.HasListeners())
        found.push_back(PathOf(slider->Owner()));
    }
    for (Toggle* toggle : root->GetAllInChildren<Toggle>()) {
      toggle->onValueChanged.Remove(toggle);
      if (!toggle->onValueChanged.HasListeners()) found.push_back(PathOf(toggle->Owner()));
    }
  }
  return found;
}

// The developer tools are built in test builds only, so this build shows every screen there is.
class WiringTest : public AdsTest {
 protected:
  WiringTest() {
    Setting().buildType = BuildType::Test;
    Settings::Get<DeveloperSettings>().password = "tinopener";
  }
};

TEST_F(WiringTest, EveryControlOfEveryScreenDoesSomething) {
  // The store screen makes its rows when it first opens (customization rows once the service is bought), the account
  // panel its buttons after a sign-in, and the tuning panel binds its sliders when it is first shown.
  Play(R"(
    stage level 10
    tap ShopButton
    tap GoodsButton
    tap AppleRow/AddToCart
    tap GrowthButton
    tap ServicesButton
    tap CustomizationService/Buy
    tap CustomizeButton
    tap OffersButton
    tap StoreClose
    tap GotIt
    tap SettingsButton
    tap ConnectButton
    tap SignInButton
    touchable CloudSave 3
    tap AccountClose
    tap SettingsButton
  )");
  for (int tap = 0; tap < 11; ++tap) driver.Tap("Version");
  Play("tap DevPasswordField\n type tinopener\n tap DevPasswordConfirm\n tap CheatTuning\n wait 0.1");
  EXPECT_THAT(ControlsWiredToNothing(), IsEmpty());
}

// Screens add rows and keys as they open, so the check also runs with them open in a Production build.
class WiredScenes : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(WiredScenes, EveryControlAnswersAPress) {
  Play(GetParam());
  EXPECT_THAT(ControlsWiredToNothing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, WiredScenes,
                         testing::Values("stage level 9",
                                         R"(stage level 9
                                            goto Laptop
                                            tap Laptop
                                            tap SugarRow/AddToCart
                                            tap FurnitureTab
                                            tap Furniture0Row/AddToCart)",
                                         R"(stage level 1
                                            stage stock
                                            stage payment cash
                                            goto ShopDoor
                                            tap ActionButton
                                            until customers >= 1
                                            goto CashCounter
                                            tap ActionButton
                                            until atCounter == true
                                            bot scan)"));

using PlaytestTaps = GameTest;

TEST_F(PlaytestTaps, ABareButtonFailsItsTap) {
  Play("stage level 2");
  Button& settings = *Playtest::Find("SettingsButton")->Get<Button>();
  settings.onClick.Clear();
  EXPECT_THAT([&] { driver.Tap("SettingsButton"); },
              testing::ThrowsMessage<Playtest::Failure>(testing::HasSubstr("wired to nothing")));
}

}  // namespace
}  // namespace Tillory::Quornfield

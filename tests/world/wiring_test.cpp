// Every control a player can reach does something when pressed.
#include "arcade/button_world.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

std::string PathOf(const Object* object) {
  return object->Parent() ? PathOf(object->Parent()) + "/" + object->name : object->name;
}

// The consent form must be answered, so its close button stays hidden.
constexpr std::string_view kNeverShown = "ConsentFormClose";

// A button's own click sound is no answer, so that is taken away first.
void CollectDeaf(const Object* object, std::vector<std::string>& deaf) {
  for (Button* button : object->GetAll<Button>()) {
    button->onClick.Remove(button);
    const auto* toggle = dynamic_cast<const Toggle*>(button);
    // A cabinet's button hands its presses on once its screen first shows.
    const auto* onScreen = object->Get<ButtonWorld>();
    const bool answers = button->onClick.HasListeners() || button->onPress.HasListeners() ||
                         button->onRelease.HasListeners() || (toggle && toggle->onValueChanged.HasListeners()) ||
                         (onScreen && onScreen->onClick.HasListeners());
    if (!answers && object->name != kNeverShown) deaf.push_back(PathOf(object));
  }
  for (const Object* child : object->Children()) CollectDeaf(child, deaf);
}

class WiringTest : public GameTest, public testing::WithParamInterface<const char*> {};

// Screens add rows and keys as they open, so the check runs with them open too.
TEST_P(WiringTest, EveryButtonAnswersAPress) {
  Play(GetParam());
  std::vector<std::string> deaf;
  for (Object* root : World::Get().Roots()) CollectDeaf(root, deaf);
  EXPECT_TRUE(deaf.empty()) << testing::PrintToString(deaf);
}

INSTANTIATE_TEST_SUITE_P(Screens, WiringTest,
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

}  // namespace
}  // namespace Tillory::Quornfield

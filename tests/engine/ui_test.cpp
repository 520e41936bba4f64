/*
 * Plays the part of fingers, keys and mouse against real widgets and checks layout, taps,
 * scrolling, editing and repainting. Input is fed in and then a frame is stepped, so a press and
 * its release fall in different frames. Buttons built by the fixture write their names into a
 * shared list when clicked, which shows both who was reached and who was not.
 */
#include "engine/ui/ui.h"

#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/render/canvas_renderer.h"
#include "support/engine_test.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UiTest : public EngineTest {
 protected:
  void Finger(PointerPhase phase, Vec2 pixel, int id = 0) {
    InputFeed::Pointer({id, phase, pixel});
    Step();
  }
  void Tap(RectTransform* widget) {
    const Vec2 middle = widget->ScreenRect().Center();
    Finger(PointerPhase::Down, middle);
    Finger(PointerPhase::Up, middle);
  }
  void Hit(Key key) {
    InputFeed::KeyDown(key);
    Step();
    InputFeed::KeyUp(key);
    Step();
  }
  Node<Button> Recorded(Object* parent, const std::string& name, Key key = Key::None) {
    const Node button = Kit::PrimaryButton(parent, name, {}, key).Width(200);
    button->onClick.Add(button, [this, name] { clicks.push_back(name); });
    return button;
  }

  // Built after the base class, so the engine is already there when the canvas is made.
  Node<Canvas> screen = Kit::Screen("Screen", 0);
  std::vector<std::string> clicks;
};

TEST_F(UiTest, AnchorsFollowTheScreen) {
  const Node corner = Kit::Group(screen).Size(100, 50).At(Anchor::kTopRight, {-10, -20});
  // On a screen of 1280 by 720: 1280 - 10 - 100 = 1170 and 720 - 20 - 50 = 650, with y counted
  // upwards.
  EXPECT_EQ(corner->ScreenRect().min, Vec2(1170, 650));
  InputFeed::ScreenSize({2400, 1080});
  Step();
  // The scale is the smaller of 2400 / 1280 and 1080 / 720, so 1.5: the margins of 10 and 20
  // become 15 and 30 pixels.
  EXPECT_EQ(corner->ScreenRect().max, Vec2(2385, 1050));
  InputFeed::ScreenSize({1024, 768});
  Step();
  // Here the width decides: 1024 / 1280 = 0.8, and 768 / 0.8 = 960.
  EXPECT_EQ(screen->Size(), Vec2(1280, 960));
}

TEST_F(UiTest, RowsShareTheirRoomAndCardsWrapTheirText) {
  const Node card = Kit::Card(screen).Width(320).AsColumn(0, 10);
  const Node row = Kit::Row(card, 10);
  const Node icon = Kit::Icon(row, {}, 20);
  const Node label = Kit::PlainLabel(row, "Short").Grow();
  // 320 less a padding of 10 on either side, the icon's 20 and the gap of 10.
  EXPECT_EQ(label.Transform()->Size().x, 270);
  const float oneLine = card.Transform()->Size().y;

  label->SetText("A sentence that is far too long for one line of this card");
  icon->SetVisible(false);
  // A hidden icon gives back its gap as well as its width.
  EXPECT_EQ(label.Transform()->Size().x, 300);
  EXPECT_GT(card.Transform()->Size().y, oneLine + 20);
  EXPECT_THAT(UI::TextProblems(), IsEmpty());
  card.Size(80, 40);
  EXPECT_THAT(UI::TextProblems(), SizeIs(1));
}

TEST_F(UiTest, OnlyWhatIsUncoveredAndSwitchedOnTakesTapsAndKeys) {
  const Node below = Recorded(screen, "Below", Key::Escape).At(Anchor::kLeft);
  const auto modal = Kit::Modal(Kit::Screen("Above", 1), "Modal", {}, 300);
  modal.close->onClick.Add(modal.close, [&] { modal.root->SetVisible(false); });
  modal.root->SetVisible(true);
  EXPECT_TRUE(NeedsPointer::AnyActive());
  EXPECT_THAT(UI::Touchable(), ElementsAre(modal.close.Owner()));
  Tap(below);
  Hit(Key::Escape);
  // The covered button shares the Escape key, yet neither the tap nor the key reaches it; by now
  // the modal has closed.
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_FALSE(NeedsPointer::AnyActive());

  Tap(below);
  Hit(Key::Escape);
  // One click from the tap and one from the key.
  EXPECT_THAT(clicks, SizeIs(2));
  screen.As<CanvasGroup>()->interactable = false;
  Tap(below);
  Hit(Key::Escape);
  EXPECT_THAT(clicks, SizeIs(2));
}

TEST_F(UiTest, FingersAreIndependentAndAButtonMayDestroyItsScreen) {
  const Node left = Recorded(screen, "Left").At(Anchor::kLeft);
  const Node right = Recorded(screen, "Right").At(Anchor::kRight);
  // Added after the recording listener, so "Right" is noted before the screen goes.
  right->onClick.Add(right, [&] { screen.Owner()->Destroy(); });
  Finger(PointerPhase::Down, {50, 360}, 0);
  Finger(PointerPhase::Down, {1230, 360}, 1);
  EXPECT_TRUE(left->Pressed() && right->Pressed());
  Finger(PointerPhase::Up, {1230, 360}, 1);
  // The left button was destroyed while this finger held it, so letting go clicks nothing.
  Finger(PointerPhase::Up, {50, 360}, 0);
  EXPECT_THAT(clicks, ElementsAre("Right"));
}

TEST_F(UiTest, ADragOnAButtonScrollsItsListWhichGlidesAndSettles) {
  const auto list = Kit::List(screen, "List");
  list.view.Size(240, 300);
  Node<Button> last;
  for (int i = 0; i < 12; ++i) last = Recorded(list.content, "Item");
  EXPECT_FALSE(UI::TouchPoint(last));

  Finger(PointerPhase::Down, {640, 320});
  // Six moves of 20 pixels, all begun on an item: the drag must become a scroll and not a click.
  for (float y = 340; y <= 440; y += 20) Finger(PointerPhase::Move, {640, y});
  Finger(PointerPhase::Up, {640, 440});
  const float released = list.view->Offset();
  Play(3);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_GT(list.view->Offset(), released + 100);

  // The mouse is put over the list before the wheel turns.
  InputFeed::MouseMoved({640, 360}, {});
  InputFeed::Wheel(-50);
  Step();
  // The wheel asks for more than is left, and the offset stops exactly at its end.
  EXPECT_EQ(list.view->Offset(), list.view->MaxOffset());
  EXPECT_TRUE(UI::TouchPoint(last));
}

TEST_F(UiTest, SlidersStepAndFieldsEditWholeCharacters) {
  const Node slider = Kit::SliderBar(screen, "Slider").Width(400).At(Anchor::kTop);
  slider->wholeNumbers = true;
  slider->SetRange(0, 2);
  Tap(slider);
  // The middle of a range from 0 to 2.
  EXPECT_EQ(slider->Value(), 1);

  const Node field = Kit::Field(screen, "Field").Width(400);
  field->characterLimit = 3;
  field->masked = true;
  field->SetText("old");
  Tap(field);
  InputFeed::Text("aя店x");
  Step();
  Hit(Key::Backspace);
  // Typing replaced "old", the limit of 3 dropped the "x", and Backspace took the whole third
  // character, not one of its bytes.
  EXPECT_EQ(field->GetText(), "aя");
  // One dot for each character, however many bytes it has.
  EXPECT_THAT(UI::ShownTexts(), ElementsAre("••"));
  Tap(slider);
  EXPECT_FALSE(Input::TextEntry());
}

TEST_F(UiTest, ACanvasIsPaintedAgainOnlyWhenItsLookChanges) {
  Object* box = Object::Create("Box");
  const Node tag = Kit::WorldScreen(box, "Tag", {100, 40}, 0.1f);
  const Node price = Kit::PlainLabel(tag, "$1");
  auto* renderer = tag.As<CanvasRenderer>();
  int paints = 0;
  // Wraps the painter already in place, which the lambda keeps a copy of, so the canvas looks the
  // same while its paints are counted.
  renderer->fill = [&paints, fill = renderer->fill](DrawList& list) { ++paints, fill(list); };
  EXPECT_FALSE(renderer->Content().Vertices().empty());

  box->SetPosition({1, 2, 3});
  price->SetText("$1");
  renderer->Content();
  // That one is the first read above: moving the box and setting the same text again cost nothing.
  EXPECT_EQ(paints, 1);
  price.Owner()->SetLocalScale(2);
  renderer->Content();
  EXPECT_EQ(paints, 2);
}

}  // namespace
}  // namespace Tillory::Quornfield

/*
 * Steps UIAnimation through time and checks the scales and the active state of the panels it
 * moves.
 */
#include "hub/ui_animation.h"

#include "support/engine_test.h"

namespace Tillory::Quornfield {
namespace {

using UIAnimationTest = EngineTest;

TEST_F(UIAnimationTest, GroupsPopInOneAfterAnotherAndTheDelayedLast) {
  Object* first = Object::Create("First");
  Object* second = Object::Create("Second");
  Object* late = Object::Create("Late");
  UIAnimation::Show({.panelObjects = {{{first}}, {{second}}}, .delayed = {late}});
  Play(0.35f);
  EXPECT_EQ(first->LocalScale().x, 1);
  EXPECT_EQ(second->LocalScale().x, 0);
  // Destroyed before its turn; the rest must still run, with the late panel at 0 after 2.65 in all
  // and full by 3.25.
  second->Destroy();
  Play(2.3f);
  EXPECT_EQ(late->LocalScale().x, 0);
  Play(0.6f);
  EXPECT_EQ(late->LocalScale().x, 1);
  EXPECT_FALSE(UIAnimation::isInRoutine());
}

TEST_F(UIAnimationTest, ACallDuringAnotherIsDroppedUntilClose) {
  Object* panel = Object::Create("Panel");
  Object* next = Object::Create("Next");
  next->SetActive(false);
  UIAnimation::Hide(panel);
  // Dropped, not queued: it comes while Hide is still running, and Close is what frees the way.
  UIAnimation::Show(next);
  EXPECT_FALSE(next->ActiveSelf());

  UIAnimation::Close();
  UIAnimation::HideNShow(panel, next);
  Play(0.5f);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(next->ActiveSelf());
  EXPECT_EQ(next->LocalScale().x, 1);
}

}  // namespace
}  // namespace Tillory::Quornfield

/*
 * Checks that the first copy of a singleton component takes the instance slot and is awakened,
 * that a second copy goes down with its whole object by the next step, and that a world reload
 * empties the slot for a new copy.
 */
#include "core/abstract_singleton.h"

#include "engine/application.h"
#include "support/engine_test.h"

namespace Tillory::Quornfield {
namespace {

class Manager : public AbstractSingleton<Manager> {
 public:
  int awakened = 0;

 private:
  void OnAwake() override { ++awakened; }
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstCopyKeepsTheSlotAndASecondGoesUnawakened) {
  EXPECT_FALSE(Manager::Instance());
  Manager* first = Object::Create("First")->Add<Manager>();
  const Ref<Object> second = Object::Create("Second");
  const Ref<Component> sibling = second->Add<Component>();
  const Ref<Manager> copy = second->Add<Manager>();
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(first->awakened, 1);
  // Holds whether the refused copy is already gone or still waits for its destruction.
  EXPECT_TRUE(!copy || copy->awakened == 0);
  Step();
  EXPECT_FALSE(second);
  EXPECT_FALSE(sibling);

  Application::ReloadWorld();
  Step();
  EXPECT_FALSE(Manager::Instance());
  Manager* next = Object::Create("Next")->Add<Manager>();
  EXPECT_EQ(Manager::Instance(), next);
  EXPECT_EQ(next->awakened, 1);
}

}  // namespace
}  // namespace Tillory::Quornfield

/*
 * Subscribes to the clip events of the Animator beside it on waking and compares each event's name
 * with a fixed list, passing it on to the customer or the cashier; other names do nothing.
 */
#include "customers/animation_events.h"

#include "customers/cashier.h"
#include "customers/customer.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {
namespace {
float RandomVariant(int animCount) { return BlendValue(Random::Range(0, animCount), animCount); }
}  // namespace

void AnimationEvents::Awake() { Owner()->Get<Animator>()->onClipEvent.Add(this, &AnimationEvents::OnClipEvent); }

void AnimationEvents::OnClipEvent(const std::string& name, int argument) {
  if (name == "PickItemInHand") {
    customer->PickItemInHand();
  } else if (name == "DropItemInBag") {
    customer->DropItemInBag();
  } else if (name == "WaitingAnimSwitch") {
    // The argument is the number of variants to draw from, not the chosen one.
    customer->WaitingAnimSwitch(RandomVariant(argument));
  } else if (name == "WalkAnimSwitch") {
    customer->SwitchWalkRandom(RandomVariant(argument));
  } else if (name == "EnableCustomerSmartPhoneProp") {
    // Here the argument is a switch: 1 passes true, other numbers false.
    customer->EnableSmartPhoneProp(argument == 1);
  } else if (name == "EnableCustomerProp") {
    customer->TogglePropInHand(argument == 1);
  } else if (name == "IdleAnimSwitch") {
    cashier->SwitchIdleAnimation();
  }
}

}  // namespace Tillory::Quornfield

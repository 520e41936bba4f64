// Turns the events of a person's animation clips into calls on the customer or cashier.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tillory::Quornfield {

class Cashier;
class Customer;

// Goes beside the Animator.
class AnimationEvents : public Component {
 public:
  Ref<Customer> customer;
  Ref<Cashier> cashier;

 private:
  void Awake() override;
  void OnClipEvent(const std::string& name, int argument);
};

}  // namespace Tillory::Quornfield

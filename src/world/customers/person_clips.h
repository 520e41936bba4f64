// The animation sets of customers and cashiers. Clips are functions from a phase to a stance.
#pragma once

#include <memory>

#include "customers/customer_types.h"
#include "engine/anim/animator.h"

namespace Tillory::Quornfield {

std::shared_ptr<const AnimatorController> CustomerController(CustomerSkinType look);
std::shared_ptr<const AnimatorController> CashierController();

}  // namespace Tillory::Quornfield

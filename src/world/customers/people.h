// The recipes for customers and cashiers.
#pragma once

#include <string>

#include "core/gender_type.h"
#include "engine/scene/template.h"

namespace Tillory::Quornfield {

Template CustomerTemplate(GenderType gender);
Template CashierTemplate(GenderType gender);
// Registers the portrait of a cashier's look, and gives its name.
std::string CashierPicture(GenderType gender, int look);

}  // namespace Tillory::Quornfield

// The look of price tags and storage labels.
#pragma once

#include "engine/base/math.h"
#include "engine/fwd.h"

namespace Tillory::Quornfield {

class ShelfLabel;

inline constexpr Vec2 kPriceCardSize{0.25f, 0.085f};

// Each makes `card` a plate that faces -Z. A price is shown as it is given; a name is a term.
ShelfLabel* AddPriceCard(Object* card);
ShelfLabel* AddNameCard(Object* card);

}  // namespace Tillory::Quornfield

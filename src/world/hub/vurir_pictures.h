// Vurir, the fox who helps in the shop, as three pictures of one size that lie on top of each other.
#pragma once

#include "engine/base/math.h"

namespace Tillory::Quornfield::VurirPictures {

inline constexpr char kPaw[] = "vurir/paw";
inline constexpr char kBody[] = "vurir/body";
inline constexpr char kEyes[] = "vurir/eyes";
// What the paw waves about and the eyes blink about, as shares of the picture from its bottom left.
inline constexpr Vec2 kShoulder{0.68f, 0.2f};
inline constexpr Vec2 kEyeLine{0.5f, 0.55f};

void Register();

}  // namespace Tillory::Quornfield::VurirPictures

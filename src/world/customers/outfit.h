// What a person looks like, and the wardrobe from which customers and cashiers are dressed.
#pragma once

#include "core/gender_type.h"
#include "customers/customer_types.h"
#include "engine/base/color.h"

namespace Tillory::Quornfield {

enum class Hair { Short, Quiff, Curly, Balding, Bob, Long, Ponytail, Bun };
enum class Top { Tee, Jumper, Jacket, Stripes, Dungarees, Apron };
enum class Bottom { Trousers, Shorts, Skirt };
enum class Hat { None, Cap, Beret, Straw };
enum class Whiskers { None, Moustache, Beard };

struct Outfit {
  GenderType gender{};
  Color skin;
  Hair hair = Hair::Short;
  Color hairColor;
  Top top = Top::Tee;
  Color topColor;
  Bottom bottom = Bottom::Trousers;
  Color bottomColor;
  Color shoes;
  // For the hat, the tie and other trimmings.
  Color accent;
  Hat hat = Hat::None;
  Whiskers whiskers = Whiskers::None;
  bool glasses = false;
};

inline constexpr int kCashierLooks = 4;

// Each `variant` of a look is another person in the same sort of clothes.
Outfit CustomerOutfit(GenderType gender, CustomerSkinType look, int variant);
Outfit CashierOutfit(GenderType gender, int look);

}  // namespace Tillory::Quornfield

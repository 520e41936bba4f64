/*
 * Dresses customers and cashiers by rule, so that the same arguments give the same outfit each
 * time. Everyday makes a complete ordinary outfit from a number, which picks skin and hair, and
 * from a seeded Rng, which picks the rest. CustomerOutfit and CashierOutfit work out the number
 * and the seed, call Everyday, and then overwrite the parts that a look or the uniform prescribes.
 */
#include "world/customers/outfit.h"

#include <array>

#include "engine/base/random.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {
using namespace Palette;

// The order matters: Everyday takes odd places, 1 and 3, for the dark skins.
constexpr std::array kSkins{Color::Hex(0xFFD9BC), Color::Hex(0xB57A52), Color::Hex(0xF2BE96), Color::Hex(0x8A5638),
                            Color::Hex(0xDBA071)};
// The two darkest must stay in front, because dark skins draw only from places 0 and 1.
constexpr std::array kHairColors{Color::Hex(0x352A2B), Color::Hex(0x5A3826), Color::Hex(0x8C5530), Color::Hex(0xE5B95C),
                                 Color::Hex(0xC85F2E)};
constexpr Color kSilverHair = Color::Hex(0xE4E3E8);
constexpr Color kDenim = Color::Hex(0x4B76B2);
constexpr std::array kBrights{kRed, kCoral, kOrange, kYellow, kLime, kTeal, kSky, kBlue, kPurple, kPink};
constexpr std::array kDarks{kNavy, kSlate, kDenim, kDarkWood, kDarkGreen};
// Both hair lists need the same length, as Everyday indexes either one modulo the size of this
// one.
constexpr std::array kMenHair{Hair::Short, Hair::Quiff, Hair::Curly, Hair::Quiff};
constexpr std::array kWomenHair{Hair::Bob, Hair::Ponytail, Hair::Bun, Hair::Long};

// The upper bound of Range is left out, so the size itself is never drawn. The list must not be
// empty.
template <class List>
auto Pick(Rng& rng, const List& list) {
  return list[rng.Range(0, static_cast<int>(list.size()))];
}

// The fields draw from `rng` in the order written, so a draw added or moved changes the ones after
// it for the same seed. None stands twice among the men's whiskers, which makes a beard one chance
// in three.
Outfit Everyday(GenderType gender, int number, Rng& rng) {
  const bool male = gender == GenderType::Male;
  const size_t skin = number % kSkins.size();
  // The two darkest skins go with the two darkest hair colours.
  const bool dark = skin % 2 == 1;
  return {.gender = gender,
          .skin = kSkins[skin],
          .hair = (male ? kMenHair : kWomenHair)[number % kMenHair.size()],
          .hairColor = dark ? kHairColors[rng.Range(0, 2)] : Pick(rng, kHairColors),
          .top = Pick(rng, std::array{Top::Tee, Top::Jumper}),
          .topColor = Pick(rng, kBrights),
          .bottom = male ? Bottom::Trousers : Pick(rng, std::array{Bottom::Skirt, Bottom::Trousers}),
          .bottomColor = Pick(rng, kDarks),
          .shoes = Pick(rng, std::array{kSnow, kDarkWood, kRed}),
          .accent = Pick(rng, kBrights),
          .whiskers = male ? Pick(rng, std::array{Whiskers::None, Whiskers::None, Whiskers::Beard}) : Whiskers::None};
}
}  // namespace

Outfit CustomerOutfit(GenderType gender, CustomerSkinType look, int variant) {
  const bool male = gender == GenderType::Male;
  // A woman with look value 2 and variant 1 gets 1 + 14 + 2 = 17: skin 17 % 5 = 2 and hair 17 % 4
  // = 1, the ponytail.
  const int number = variant + 7 * static_cast<int>(look) + (male ? 0 : 2);
  // Seeds are odd for men and even for women, so the two never share one. The woman above gets 2 *
  // (17 * 31 + 1) = 1056.
  Rng rng(2 * (number * 31 + variant) + (male ? 1 : 0));
  Outfit outfit = Everyday(gender, number, rng);
  switch (look) {
    case CustomerSkinType::General:
      break;
    case CustomerSkinType::Special_A:  // From the office.
      outfit.top = Top::Jacket;
      outfit.topColor = male ? Pick(rng, kDarks) : outfit.topColor;
      outfit.bottom = male ? Bottom::Trousers : Bottom::Skirt;
      outfit.shoes = kInk;
      break;
    case CustomerSkinType::Special_B:  // An artist.
      outfit.top = Top::Stripes;
      outfit.topColor = kSnow;
      outfit.hair = male ? Hair::Short : Hair::Bob;
      outfit.hat = Hat::Beret;
      outfit.accent = kRed;
      outfit.glasses = true;
      break;
    case CustomerSkinType::Special_C:  // Out for a run.
      outfit.top = Top::Tee;
      outfit.bottom = Bottom::Shorts;
      outfit.hair = male ? Hair::Short : Hair::Ponytail;
      outfit.hat = Hat::Cap;
      outfit.shoes = outfit.accent;
      break;
    case CustomerSkinType::Special_D:  // A gardener.
      outfit.top = Top::Dungarees;
      outfit.bottom = Bottom::Trousers;
      outfit.bottomColor = kDenim;
      outfit.hair = male ? Hair::Short : Hair::Long;
      outfit.hat = Hat::Straw;
      outfit.shoes = kDarkGreen;
      break;
    case CustomerSkinType::Special_E:  // A grandparent.
      outfit.top = Top::Jumper;
      outfit.topColor = male ? kWood : kPurple.Lighter(0.3f);
      outfit.bottom = male ? Bottom::Trousers : Bottom::Skirt;
      outfit.hair = male ? Hair::Balding : Hair::Bun;
      outfit.hairColor = kSilverHair;
      outfit.whiskers = male ? Whiskers::Moustache : Whiskers::None;
      outfit.shoes = kDarkWood;
      outfit.glasses = true;
      break;
  }
  return outfit;
}

Outfit CashierOutfit(GenderType gender, int look) {
  // Keep `look` below kCashierLooks, or the numbers of one gender run into those of the next and
  // repeat its people.
  const int number = look + kCashierLooks * static_cast<int>(gender);
  Rng rng(number);
  Outfit outfit = Everyday(gender, number, rng);
  outfit.top = Top::Apron;
  outfit.topColor = kSnow;
  outfit.bottom = Bottom::Trousers;
  outfit.bottomColor = kSlate;
  outfit.accent = kGreen;
  outfit.glasses = look == 2;
  return outfit;
}

}  // namespace Tillory::Quornfield

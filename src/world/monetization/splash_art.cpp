/*
 * Paints the splash picture out of plates, discs and icons. PaintSplashArt works from back to
 * front: sky, pavement, then a street group that holds the clouds, houses, trees, shop and logo,
 * each drawn by a helper of its own. Later children cover earlier ones, so the order of the calls
 * is the depth of the picture. Only the street takes the shift; the sky and the pavement stay with
 * the screen.
 */
#include "world/monetization/splash_art.h"

#include <array>

#include "world/models/palette.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;

constexpr Color kHighSky = Color::Hex(0x3FA9F5);
constexpr Color kLowSky = Color::Hex(0xF2FFFF);
constexpr Color kHaze = Color::Hex(0xD9ECF2);
constexpr Color kLitGlass = Color::Hex(0xFFF0C2);
constexpr Vec2 kShopSize{640, 300};

using Goods = std::array<const char*, 4>;
constexpr std::array<Goods, 2> kWestWindow{{{"emoji/1f95b", "emoji/1f9c0", "emoji/1f95a", "emoji/1f9c3"},
                                            {"emoji/1f35e", "emoji/1f950", "emoji/1f968", "emoji/1f96f"}}};
constexpr std::array<Goods, 2> kEastWindow{{{"emoji/1f36f", "emoji/1f96b", "emoji/1f36b", "emoji/1f36a"},
                                            {"emoji/1f349", "emoji/1f34d", "emoji/1f347", "emoji/1f34c"}}};

// All that is drawn here stands on `base`, measured from the middle of its parent's bottom edge.
Node<Image> Block(Object* parent, Vec2 base, Vec2 size, Color color, float radius = 0) {
  return Kit::Plate(parent, color, radius).Size(size.x, size.y).At(Anchor::kBottom, base);
}

void Disc(Object* parent, Vec2 base, float diameter, Color color) {
  Block(parent, base, Vec2(diameter), color, diameter / 2);
}

Node<Image> Picture(Object* parent, Vec2 base, float size, std::string_view name) {
  return Kit::Icon(parent, name, size).At(Anchor::kBottom, base);
}

void Cloud(Object* sky, Vec2 base, float size) {
  Block(sky, base, {size * 2.6f, size * 0.7f}, kWhite, size);
  Disc(sky, base + Vec2(-0.35f, 0.1f) * size, size * 1.2f, kWhite);
  Disc(sky, base + Vec2(0.45f, 0.1f) * size, size * 0.9f, kWhite);
}

void Sky(Object* street) {
  // Drawn with Block and a radius of 55, half of 110, because Disc returns no node to hang the
  // glow on.
  const Node sun = Block(street, {470, 420}, Vec2(110), kYellow.Lighter(0.25f), 55);
  sun->SetShadow(kLamp.WithAlpha(0.9f), 60, {});
  // In each entry x and y are the place and z the size of the cloud.
  for (const Vec3& cloud : {Vec3(-500, 450, 62), Vec3(550, 400, 54), Vec3(-760, 380, 44), Vec3(800, 500, 40),
                            Vec3(-280, 690, 50), Vec3(330, 740, 40)}) {
    Cloud(street, cloud, cloud.z);
  }
}

void House(Object* street, float x, Vec2 size, Color paint) {
  const Color wall = paint.Mixed(kHaze, 0.45f);
  const Node house = Block(street, {x, 0}, size, wall);
  Block(house, {0, size.y - 4}, {size.x + 16, 18}, wall.Darker(0.12f), 6);
  // Rows of two windows go down from 84 below the top in steps of 86, as long as they start above
  // 40. A height of 325 gives rows at 241, 155 and 69; one of 290 stops after 206 and 120, because
  // 34 is too low.
  for (float y = size.y - 84; y > 40; y -= 86) {
    for (float side : {-0.22f, 0.22f}) Block(house, {size.x * side, y}, {40, 54}, kSnow.WithAlpha(0.75f), 8);
  }
}

void Tree(Object* street, float x, float size) {
  Block(street, {x, -8}, {size * 0.13f, size * 0.8f}, kDarkWood, 6);
  Disc(street, {x - size * 0.26f, size * 0.55f}, size * 0.62f, kGreen);
  Disc(street, {x + size * 0.26f, size * 0.58f}, size * 0.58f, kGreen);
  Disc(street, {x, size * 0.68f}, size * 0.8f, kLeaf);
  Disc(street, {x + size * 0.1f, size * 1.08f}, size * 0.28f, kLime.WithAlpha(0.7f));
}

Node<Image> Glazing(Object* shop, Vec2 base, Vec2 size) {
  const Node glass = Block(shop, base, size, kLitGlass.Darker(0.08f), 10);
  glass->SetGradient(kLamp);
  glass->SetBorder(kDarkGreen, 7);
  return glass;
}

void ShopWindow(Object* shop, float x, const std::array<Goods, 2>& shelves) {
  const Node window = Glazing(shop, {x, 50}, {220, 170});
  float y = 12;
  for (const Goods& goods : shelves) {
    Block(window, {0, y - 5}, {206, 7}, kWood);
    // The offsets -1.5 to 1.5 times 49 centre four pictures at -73.5, -24.5, 24.5 and 73.5, which
    // leaves a gap of 1 between them.
    for (int i = 0; i < std::ssize(goods); ++i) Picture(window, {(static_cast<float>(i) - 1.5f) * 49, y}, 48, goods[i]);
    y += 62;
  }
}

void Door(Object* shop) {
  const Node door = Glazing(shop, {0, 0}, {116, 215});
  Block(door, {0, 0}, {116, 56}, kDarkGreen, 4);
  Block(door, {0, 12}, {84, 30}, kGreen, 6);
  Block(door, {40, 72}, {8, 38}, kYellow.Darker(0.1f), 4);
  Picture(door, {-4, 92}, 68, "emoji/1f6d2");
}

void Awning(Object* shop) {
  constexpr int kStripes = 13;
  constexpr float kStripe = 53;
  Block(shop, {0, 180}, {kShopSize.x, 60}, kInk.WithAlpha(0.1f));
  for (int i = 0; i < kStripes; ++i) {
    const Color cloth = i % 2 == 0 ? kRed : kSnow;
    // The integer half of 13 is 6, so stripe 6 is in the middle at x 0 and the ends are at -318
    // and 318. With this number of stripes both ends are red.
    const float x = static_cast<float>(i - kStripes / 2) * kStripe;
    Disc(shop, {x, 192}, kStripe, cloth.Darker(0.08f));
    // The disc reaches 28 units below this strip, which makes the scalloped hem; the extra 0.5 of
    // width overlaps the neighbour and hides the seam.
    Block(shop, {x, 220}, {kStripe + 0.5f, 56}, cloth.Lighter(0.15f))->SetGradient(cloth);
  }
  Block(shop, {0, 272}, {kStripes * kStripe + 12, 34}, kGreen, 12)->SetLip(7);
}

void Crate(Object* street, float x, const char* fruit) {
  // The upper two fruits come before the lower three, and all before the crate, whose front then
  // hides the bottoms of the lower row.
  for (const Vec2& heap : {Vec2(-15, 36), Vec2(15, 36), Vec2(-30, 18), Vec2(0, 18), Vec2(30, 18)}) {
    Picture(street, Vec2(x, -14) + heap, 40, fruit);
  }
  const Node crate = Block(street, {x, -18}, {104, 38}, kPaleWood, 6);
  crate->SetShadow(kInk.WithAlpha(0.25f), 6);
  Block(crate, {0, 17}, {104, 4}, kWood);
}

void Shop(Object* street) {
  const Node shop = Block(street, {}, kShopSize, kCream);
  shop->SetShadow(kInk.WithAlpha(0.2f), 18, {0, 0});
  Block(shop, {}, {kShopSize.x, 40}, kBrick);
  ShopWindow(shop, -188, kWestWindow);
  ShopWindow(shop, 188, kEastWindow);
  Door(shop);
  Awning(shop);
  // The crates are children of the street, added after the shop, so they stand in front of it; a
  // base below 0 brings them onto the pavement.
  Crate(street, -250, "emoji/1f34e");
  Crate(street, -138, "emoji/1f34a");
  Crate(street, 250, "emoji/1f966");
  Picture(street, {140, -20}, 72, "emoji/1f4e6");
}

void Logo(Object* street) {
  constexpr TextStyle kLetters{150, kWhite, true};
  // The copy behind gives the letters their depth.
  for (const float drop : {9.0f, 0.0f}) {
    const Node name = Kit::PlainLabel(street, "Tillory", kLetters.Colored(drop > 0 ? kDarkGreen : kWhite))
                          .At(Anchor::kBottom, {0, 378 - drop});
    name->SetOutline(drop > 0 ? kDarkGreen : kGreen, 10);
  }
  Picture(street, {-290, 420}, 96, "emoji/1f34e").Owner()->SetLocalEuler({0, 0, 14});
  Picture(street, {290, 420}, 100, "emoji/1f955").Owner()->SetLocalEuler({0, 0, -8});

  const Node ribbon = Block(street, {0, 326}, {0, 44}, kYellow, 22).AsRow(0, {26, 0, 26, 3});
  ribbon->SetLip(4);
  Kit::Label(ribbon, "SplashTagline", Theme::kHeading);
}

void Pavement(Object* screen) {
  const Node ground = Kit::Plate(screen, kSand.Lighter(0.35f), 0).Height(kSplashGroundHeight).At(Anchor::kBottom);
  // Anchored at both bottom corners, the ground spans the whole width of the screen whatever the
  // shift.
  ground.Transform()->SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight);
  ground->SetGradient(kSand);
}

}  // namespace

void PaintSplashArt(Object* screen, float shift) {
  Kit::Plate(screen, kHighSky, 0).Fill()->SetGradient(kLowSky);
  Pavement(screen);
  const Node street = Kit::Group(screen, "Street").At(Anchor::kBottom, {shift, kSplashGroundHeight});
  Sky(street);
  for (const float side : {-1.0f, 1.0f}) {
    // The side also varies the heights, so the two halves are no mirror images: the inner houses
    // are 235 on the left and 275 on the right.
    House(street, side * 420, {200, 255 + side * 20}, side < 0 ? kCoral : kSky);
    House(street, side * 615, {190, 280 - side * 45}, side < 0 ? kYellow : kPink);
    House(street, side * 810, {200, 250 + side * 30}, side < 0 ? kSky : kMint);
    House(street, side * 1010, {200, 290}, kSand);
    Tree(street, side * 450, 150);
    Tree(street, side * 720, 120);
  }
  Shop(street);
  Logo(street);
}

}  // namespace Tillory::Quornfield

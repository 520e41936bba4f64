/*
 * Paints the finishes for the shop's awning tops, outside walls, inside walls and floors, and
 * registers them as pictures under look/. RegisterShopFinishes runs one function per group, and
 * every entry ends in Add, which takes either a paint function or a Tiling and registers two
 * pictures from it: one at full size and a small swatch. Paint functions work in the coordinates
 * of the full-size picture, 512 by 512, whichever of the two is being drawn.
 */
#include "engine/render/texture.h"
#include "world/models/palette.h"
#include "world/street/patterns.h"
#include "world/street/shop_looks.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;
using namespace Patterns;

constexpr int kSize = 512;
constexpr int kSwatchSize = 152;

// The swatch's function holds its own copy of paint, because the caller's temporary may be gone by
// the time it runs. Paint functions must therefore not refer to locals of their caller.
void Add(std::string_view name, const std::function<void(Painter&)>& paint) {
  Pictures::Paint(fmt::format("look/{}", name), kSize, kSize, paint);
  // The page shows all of them at once, which at full size would be a hitch.
  Pictures::Register(fmt::format("look/{}/swatch", name), kSwatchSize, kSwatchSize, [paint] {
    Bitmap swatch(kSwatchSize, kSwatchSize);
    // The scale is 152 / 512, about 0.297, so that a point painted at 512 lands on the swatch's
    // edge at 152. A paint function that measured the bitmap itself instead of using kSize would
    // come out wrong here.
    Painter painter(swatch, static_cast<float>(kSwatchSize) / kSize);
    paint(painter);
    return swatch;
  });
}

void Add(std::string_view name, const Tiling& tiling) {
  Add(name, [tiling](Painter& painter) { Tiles(painter, tiling); });
}

Tiling Bricks(Color brick, Color mortar) { return {4, 10, {brick}, mortar, 6, 0.5f, 0.1f, 6}; }
Tiling Planks(Color wood, int rows) { return {2, rows, {wood}, wood.Darker(0.25f), 2.5f, 0.5f, 0.08f}; }
Tiling Boards(Color paint) { return {1, 6, {paint}, paint.Darker(0.14f), 5, 0.5f, 0.025f}; }

// A stripe between two heights of a picture that covers a wall from floor to ceiling.
void Band(Painter& painter, float from, float to, Color color) {
  // Heights count up from the floor as fractions, but the picture's Y runs down, so the two ends
  // swap. From 0.3 to 0.322 becomes Y 347.1 to 358.4. The extra pixel on either side puts the ends
  // of the stripe outside the picture.
  painter.Box({{-1, (1 - to) * kSize}, {kSize + 1, (1 - from) * kSize}}, color);
}

void PaintWainscot(Painter& painter, Color lower, Color upper, Color accent) {
  // The boards fill the whole picture, and the upper colour then hides them above 0.3. The rail
  // and the accents lie within that upper part, so they have to come after it.
  Tiles(painter, {20, 1, {lower}, lower.Darker(0.1f), 1.5f, 0, 0.015f, 0});
  Band(painter, 0.3f, 1, upper);
  Band(painter, 0.29f, 0.3f, lower.Darker(0.16f));
  Band(painter, 0.3f, 0.322f, kSnow);
  Band(painter, 0.865f, 0.875f, accent);
  Band(painter, 0.89f, 1, accent);
}

void PaintOrchard(Painter& painter) {
  painter.Fill(Color::Hex(0xFFF6D2));
  Vec2 at(64);
  for (const char* fruit : {"emoji/1f34b", "emoji/1f353", "emoji/1f350", "emoji/1f34a"}) {
    // Each fruit appears twice in its row, half a picture apart. The first row has them at X 64
    // and 320, the second at 192 and 448. With 36 to each side, the outermost reach 28 and 484, so
    // none is cut by the edge.
    for (Vec2 copy : {at, Vec2(Repeat(at.x + 256, kSize), at.y)}) {
      painter.Blit(Pictures::Get(fruit)->Pixels(), {copy - 36.0f, copy + 36.0f});
    }
    // X flips between 64 and 192, which staggers the rows, and four steps of 128 fill the height
    // of 512.
    at = {256 - at.x, at.y + 128};
  }
}

void RegisterTops() {
  Add("top/cream-boards", Boards(kCream.Lighter(0.3f)));
  Add("top/red-stripes", [](Painter& p) { Stripes(p, 2, kSnow, kRed); });
  Add("top/blue-scales", [](Painter& p) { Scales(p, 4, kBlue); });
  Add("top/timber", Planks(kWood, 6));
  Add("top/sunny-zigzag", [](Painter& p) { Zigzag(p, 3, kYellow, kOrange); });
  Add("top/slate", {4, 6, {kSlate}, kInk, 6, 0.5f, 0.12f, 10});
  Add("top/mint-tiles", {6, 6, {kMint, kTeal}, kSnow, 6});
  Add("top/gold-diamonds", [](Painter& p) { Diamonds(p, 3, kNavy, kYellow, 0.7f); });
}

void RegisterOutsideWalls() {
  Add("outside/red-brick", Bricks(Color::Hex(0xE07F5F), Color::Hex(0xF3DCC4)));
  Add("outside/white-brick", Bricks(kSnow, kSteel));
  Add("outside/blue-boards", Boards(Color::Hex(0x6FB1E4)));
  Add("outside/sandstone", {3, 4, {Color::Hex(0xEBCB8E)}, Color::Hex(0xC3A26B), 6, 0.5f, 0.1f, 12});
  Add("outside/green-tiles", {4, 8, {kDarkGreen.Lighter(0.1f)}, kMint, 4, 0.5f, 0.12f, 6});
  Add("outside/cedar", {8, 1, {Color::Hex(0xB9794A)}, kDarkWood, 6, 0, 0.1f});
  Add("outside/pink-plaster", [](Painter& p) {
    p.Fill(kPink.Lighter(0.25f));
    Speckles(p, 160, 9, {kPink.Lighter(0.1f), kPink.Lighter(0.45f)});
  });
  Add("outside/charcoal", Bricks(Color::Hex(0x474C59), kDarkSteel));
}

void RegisterInsideWalls() {
  Add("inside/mint",
      [](Painter& p) { PaintWainscot(p, Color::Hex(0x9FDDBB), Color::Hex(0xFFF6E0), Color::Hex(0x54BC84)); });
  Add("inside/peach-stripes", [](Painter& p) { Stripes(p, 3, Color::Hex(0xFFE9D6), Color::Hex(0xFFC6A3)); });
  Add("inside/sky-dots", [](Painter& p) {
    p.Fill(Color::Hex(0xB4DEF7));
    Dots(p, 3, 18, kSnow);
  });
  Add("inside/white-tiles", [](Painter& p) {
    Tiles(p, {10, 20, {kSnow}, kSteel, 1.5f, 0.5f, 0.02f});
    // With 20 rows of tiles a row is 0.05 high, so each red stripe covers exactly one: 0.35 to 0.4
    // is the eighth from the floor. Changing the number of rows means moving the stripes too.
    Band(p, 0.35f, 0.4f, kRed);
    Band(p, 0.85f, 0.9f, kRed);
  });
  Add("inside/brick", Bricks(kBrick.Lighter(0.12f), kSand));
  Add("inside/orchard", PaintOrchard);
  Add("inside/panelled", [](Painter& p) { PaintWainscot(p, kWood, Color::Hex(0x4F8F72), kDarkWood); });
  Add("inside/lavender", [](Painter& p) { PaintWainscot(p, kPurple.Lighter(0.3f), Color::Hex(0xF1E6FF), kYellow); });
}

void RegisterFloors() {
  Add("floor/cream-tiles", {4, 4, {Color::Hex(0xF7EEDC), Color::Hex(0xE9D8B9)}, Color::Hex(0xD9C8A8), 2, 0, 0.015f});
  Add("floor/oak", Planks(kPaleWood, 12));
  Add("floor/chequer", {4, 4, {kSnow, kSlate}, kDarkSteel, 1, 0, 0.01f});
  Add("floor/terracotta", {5, 5, {Color::Hex(0xDD8A5E)}, kSand, 4, 0, 0.09f, 8});
  Add("floor/terrazzo", [](Painter& p) {
    Tiles(p, {2, 2, {Color::Hex(0xF2EFE9)}, kSteel});
    Speckles(p, 420, 8, {kCoral, kMint, kSand, kSky, kDarkSteel});
  });
  Add("floor/blue-diamonds", [](Painter& p) { Diamonds(p, 2, kSnow, Color::Hex(0x86B9E8)); });
  Add("floor/walnut", Planks(kDarkWood.Lighter(0.08f), 12));
  Add("floor/rose-marble", {3, 3, {Color::Hex(0xF7DCDC)}, kYellow.Darker(0.15f), 4, 0, 0.05f, 14});
}

}  // namespace

void RegisterShopFinishes() {
  RegisterTops();
  RegisterOutsideWalls();
  RegisterInsideWalls();
  RegisterFloors();
}

}  // namespace Tillory::Quornfield

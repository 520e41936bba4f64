/*
 * Paints the logos and banners for the shop's sign and registers them under look/logo/ and
 * look/banner/. RegisterShopSigns lists them all. A logo is an emblem on a round badge in two
 * colours, while a banner takes a function that paints its ground and gets a frame on top. That
 * function is a plain fade, a pattern, or one of the painters that start from a fade and add
 * shapes.
 */
#include "engine/render/texture.h"
#include "world/models/palette.h"
#include "world/street/patterns.h"
#include "world/street/shop_looks.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;

constexpr int kLogoSize = 256;
// Four to one, the same as the banner's size on the shop front.
constexpr Vec2 kBannerSize{768, 192};

void AddLogo(std::string_view name, const char* emblem, Color rim, Color face) {
  Pictures::Paint(fmt::format("look/logo/{}", name), kLogoSize, kLogoSize, [=](Painter& painter) {
    const Vec2 center = painter.Size() / 2.0f;
    // Painted from back to front. The rim reaches 126 of the 128 available, and the face covers it
    // up to 106, which leaves the light ring at 116 in the middle of the visible rim.
    painter.Circle(center, 126, rim);
    painter.Ring(center, 116, 4, rim.Lighter(0.6f));
    painter.Circle(center, 106, Brush::Radial(center, face.Lighter(0.6f), 106, face));
    painter.Blit(Pictures::Get(emblem)->Pixels(), {center - 78.0f, center + 78.0f});
  });
}

void AddBanner(std::string_view name, Color frame, const std::function<void(Painter&)>& paintGround) {
  Pictures::Paint(fmt::format("look/banner/{}", name), kBannerSize.x, kBannerSize.y, [=](Painter& painter) {
    paintGround(painter);
    // The frame comes last so that waves and rays cannot run over it.
    painter.Frame({Vec2(12), kBannerSize - 12.0f}, 5, frame, 18);
  });
}

std::function<void(Painter&)> Fading(Color top, Color bottom) {
  return [=](Painter& painter) { painter.Fill(Brush::Linear({0, 0}, top, {0, kBannerSize.y}, bottom)); };
}

void PaintWaves(Painter& painter) {
  Fading(kBlue.Lighter(0.1f), kBlue.Darker(0.2f))(painter);
  // Circles of 44 centred 8 below the edge show as crests 36 high. At a spacing of 64 they
  // overlap, and the overlaps look denser because the colour is translucent.
  for (float x = 0; x <= kBannerSize.x; x += 64) painter.Circle({x, kBannerSize.y + 8}, 44, kSky.WithAlpha(0.45f));
}

void PaintSunrise(Painter& painter) {
  Fading(kYellow, kOrange)(painter);
  const Vec2 sun(kBannerSize.x / 2, kBannerSize.y + 30);
  const auto rayEnd = [&](float degrees) {
    return sun + Vec2(std::cos(Radians(degrees)), -std::sin(Radians(degrees))) * 520.0f;
  };
  // Rays of 10 degrees with gaps of 10: nine of them, from 5 to 175, with the middle one upright.
  // The top corners are about 444 from the sun, so a length of 520 carries the rays past them.
  for (float degrees = 5; degrees < 180; degrees += 20) {
    painter.Polygon({sun, rayEnd(degrees), rayEnd(degrees + 10)}, kWhite.WithAlpha(0.25f));
  }
}

void PaintMidnight(Painter& painter) {
  Fading(kNavy.Darker(0.3f), kPurple.Darker(0.2f))(painter);
  // Stars alternate between two rows, from X 40 to 729, in sizes 7, 9 and 11, and all stay inside
  // the frame.
  for (int i = 0; i < 14; ++i) painter.Star({40 + i * 53, i % 2 == 0 ? 36 : 156}, 7 + i % 3 * 2, 3, 4, kYellow);
}

}  // namespace

void RegisterShopSigns() {
  AddLogo("basket", "emoji/1f9fa", kGreen, kCream);
  AddLogo("apple", "emoji/1f34e", kRed, kCream);
  AddLogo("carrot", "emoji/1f955", kOrange, kMint);
  AddLogo("cart", "emoji/1f6d2", kBlue, kYellow);
  AddLogo("sunflower", "emoji/1f33b", kTeal, kSky);
  AddLogo("bread", "emoji/1f950", kDarkWood, kSand);
  AddLogo("cat", "emoji/1f431", kCoral, kPink);
  AddLogo("crown", "emoji/1f451", kYellow, kPurple);

  AddBanner("green", kCream, Fading(kGreen.Lighter(0.06f), kGreen.Darker(0.16f)));
  AddBanner("cherry", kYellow, Fading(kRed, kRed.Darker(0.25f)));
  AddBanner("ocean", kSnow, PaintWaves);
  AddBanner("sunrise", kSnow, PaintSunrise);
  AddBanner("timber", kPaleWood, [](Painter& p) { Patterns::Tiles(p, {2, 4, {kDarkWood}, kInk, 2, 0.5f, 0.1f}); });
  AddBanner("candy", kSnow, [](Painter& p) { Patterns::Stripes(p, 10, kPink.Darker(0.08f), kPink.Lighter(0.15f)); });
  AddBanner("chalkboard", kSteel, Fading(Color::Hex(0x36423F), Color::Hex(0x232B2A)));
  AddBanner("midnight", kYellow, PaintMidnight);
}

}  // namespace Tillory::Quornfield

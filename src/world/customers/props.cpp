/*
 * Models money, a bank card and the things that people hold, and paints the pictures of coins and
 * notes. Each mesh is asked for from CachedMesh by a name, with a recipe that draws it. The name
 * of a money type ties its parts together: its picture is registered under it, its mesh is cached
 * under it, and the notes in a fan find their pictures by it.
 */
#include "world/customers/props.h"

#include <fmt/core.h>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {
using namespace Palette;

constexpr Vec2 kNoteSize{0.19f, 0.095f};
constexpr Vec3 kFaceUp{90, 0, 0};

void PaintNote(Painter& painter, Color ink) {
  const Vec2 size = painter.Size();
  const Vec2 middle = size / 2.0f;
  painter.Box({{}, size}, Brush::Linear({}, ink.Lighter(0.62f), size, ink.Lighter(0.4f)), 9);
  painter.Frame({Vec2(7), size - 7.0f}, 3.5f, ink, 6);
  for (float x : {27.0f, size.x - 27}) painter.Star({x, middle.y}, 12, 6, 8, ink);
  painter.Ellipse(middle, {50, 34}, ink);
  painter.Ellipse(middle, {46, 30}, ink.Lighter(0.85f));
}

void PaintCoin(Painter& painter, Color metal) {
  const Vec2 middle = painter.Size() / 2.0f;
  // The radii come from half the width alone, so the picture must be square. At 96 pixels they are
  // 47, 44 and 37.
  painter.Circle(middle, middle.x - 1, metal.Darker(0.25f));
  painter.Circle(middle, middle.x - 4, Brush::Linear({}, metal.Lighter(0.5f), painter.Size(), metal));
  painter.Ring(middle, middle.x - 11, 2.5f, metal.Darker(0.15f));
}

void AddNote(MeshKit kit, CurrencyPanelButtonType type) {
  kit.Paint(MoneyColor(type).Lighter(0.5f)).Box({}, {kNoteSize.x - 0.006f, 0.001f, kNoteSize.y - 0.006f});
  // MoneyPicture runs first, as the argument, so the picture is registered before Get asks for it.
  kit.At({0, 0.001f, 0}, kFaceUp).Picture({}, kNoteSize, Pictures::Get(MoneyPicture(type)));
}
}  // namespace

Color MoneyColor(CurrencyPanelButtonType type) {
  constexpr Color kCopper = Color::Hex(0xDE8F5B);
  constexpr std::array<Color, kDenominationCount> kColors{kCopper, kCopper, kSteel,  kSteel,  kYellow,
                                                          kGreen,  kBlue,   kOrange, kPurple, kRed};
  // Indexed by the type's number, so the colours must keep the order of the enum. A number past
  // the end makes at() throw.
  return kColors.at(static_cast<size_t>(type));
}

std::string MoneyPicture(CurrencyPanelButtonType type) {
  std::string name = fmt::format("money/{}", EnumName(type));
  const auto paint = IsCoin(type) ? PaintCoin : PaintNote;
  Pictures::Paint(name, IsCoin(type) ? 96 : 192, 96,
                  [paint, color = MoneyColor(type)](Painter& painter) { paint(painter, color); });
  return name;
}

MeshPtr MoneyMesh(CurrencyPanelButtonType type) {
  return CachedMesh(MoneyPicture(type), [type](MeshKit& kit) {
    if (!IsCoin(type)) return AddNote(kit, type);
    // Each step in the type's number adds 0.002, starting from 0.019 for number 0. The inner disc
    // is 0.0008 thicker than the outer one, so that its lighter face shows.
    const float radius = 0.019f + 0.002f * static_cast<float>(type);
    kit.Paint(MoneyColor(type).Darker(0.2f)).Cylinder({}, radius, 0.005f, 14);
    kit.Paint(MoneyColor(type).Lighter(0.15f)).Cylinder({}, radius * 0.8f, 0.0058f, 14);
  });
}

MeshPtr FanOfNotesMesh(int notes) {
  return CachedMesh(fmt::format("FanOfNotes{}", notes), [notes](MeshKit& kit) {
    for (int i = 0; i < notes; ++i) {
      // Counts down, so the last and topmost note is Dollar1. Three notes run from Dollar1 + 2 to
      // Dollar1, turned by -22, 0 and 22 degrees. The first one must still be a valid type, and
      // zero notes give an empty mesh.
      const auto note =
          static_cast<CurrencyPanelButtonType>(static_cast<int>(CurrencyPanelButtonType::Dollar1) + notes - 1 - i);
      const float turn = 22 * (static_cast<float>(i) - static_cast<float>(notes - 1) / 2);
      // The shift of 0.04 comes after the turn, so the notes spread around a point off their
      // middles like a hand of cards. The step of 0.003 in height keeps them from cutting into
      // each other.
      AddNote(kit.At({0, 0.003f * static_cast<float>(i), 0}, {0, turn, 0}).At({0, 0, 0.04f}, {0, 90, 0}), note);
    }
  });
}

MeshPtr CardMesh() {
  return CachedMesh("Card", [](MeshKit& kit) {
    kit.Paint(kBlue).Box({}, {0.1f, 0.006f, 0.155f}, 0.0028f);
    kit.Paint(kYellow).Box({-0.008f, 0.003f, -0.042f}, {0.024f, 0.002f, 0.028f});
    kit.Paint(kSnow).Box({0.026f, 0.003f, 0}, {0.008f, 0.002f, 0.115f});
    kit.Paint(kSky).Cylinder({-0.022f, 0.002f, 0.046f}, 0.015f, 0.002f);
  });
}

MeshPtr BasketMesh() {
  return CachedMesh("Basket", [](MeshKit& kit) {
    constexpr float kRim = -0.17f;
    constexpr float kDepth = 0.2f;
    kit.Paint(kRed).Taper({0, kRim - kDepth, 0}, {0.2f, 0.32f}, {0.26f, 0.4f}, kDepth, 0.015f);
    // A dark panel at the rim passes for the hollow inside. The goods of BasketGoodsMesh share
    // this origin and stick out through it.
    kit.Paint(kRed.Darker(0.55f)).Box({0, kRim, 0}, {0.225f, 0.006f, 0.365f});
    kit.Paint(kInk).Tube({{0, kRim, -0.19f}, {0, -0.02f, -0.11f}, {0, 0, 0}, {0, -0.02f, 0.11f}, {0, kRim, 0.19f}},
                         0.011f, 4);
    if (!kit.Fine()) return;
    kit.Paint(kRed.Darker(0.35f));
    // Each bar runs through the whole basket and shows on both long sides. At the bar's foot, y
    // -0.33, the basket is 0.212 wide and the bar 0.215.
    for (float z : {-0.11f, -0.037f, 0.037f, 0.11f})
      kit.Taper({0, kRim - 0.16f, z}, {0.215f, 0.03f}, {0.251f, 0.036f}, 0.115f);
  });
}

MeshPtr BasketGoodsMesh() {
  return CachedMesh("BasketGoods", [](MeshKit& kit) {
    kit.Paint(kYellow).At({-0.045f, -0.16f, -0.09f}, {-12, 10, 0}).Box({}, {0.08f, 0.16f, 0.12f});
    kit.Paint(kLime).Sphere({0.05f, -0.15f, 0.1f}, 0.052f, 6);
    kit.Paint(kOrange).Sphere({-0.045f, -0.15f, 0.08f}, 0.05f, 6);
    kit.Paint(kSky)
        .At({0.055f, -0.2f, -0.04f}, {-20, 0, 0})
        .Lathe({}, {{0.036f, 0}, {0.036f, 0.1f}, {0.014f, 0.15f}, {0, 0.17f}}, 6);
  });
}

MeshPtr BagMesh() {
  return CachedMesh("Bag", [](MeshKit& kit) {
    constexpr float kRim = -0.11f;
    // From -0.4 a height of 0.4 - 0.11 = 0.29 brings the top exactly to the rim.
    kit.Paint(kCardboard).Taper({0, -kBagDrop, 0}, {0.14f, 0.26f}, {0.16f, 0.28f}, kBagDrop + kRim, 0.008f);
    kit.Paint(kCardboard.Darker(0.5f)).Box({0, kRim, 0}, {0.14f, 0.004f, 0.26f});
    for (MeshKit side : {kit, kit.MirroredX()}) {
      side.Paint(kDarkWood).Tube(
          {{0.075f, kRim, -0.06f}, {0.01f, -0.01f, -0.03f}, {0.01f, -0.01f, 0.03f}, {0.075f, kRim, 0.06f}}, 0.006f, 4);
      // The wall leans out by 0.01 over its height of 0.29, about 2 degrees. The 2 degrees past a
      // right angle lay the badge flat against it.
      MeshKit badge = side.At({0.074f, -0.25f, 0}, {0, 0, -92});
      badge.Paint(kGreen)
          .Cylinder({}, 0.07f, 0.004f, 18)
          .Paint(kCream)
          .At({}, {0, 40, 0})
          .Ellipsoid({}, {0.045f, 0.007f, 0.024f}, 10);
    }
  });
}

MeshPtr PhoneMesh() {
  return CachedMesh("Phone", [](MeshKit& kit) {
    kit.Paint(kInk).Box({0, -0.04f, 0.045f}, {0.075f, 0.145f, 0.012f}, 0.005f);
    kit.Paint(kSky, Finish::Glow).Box({0, -0.04f, 0.051f}, {0.064f, 0.125f, 0.002f});
  });
}

MeshPtr PencilMesh() {
  return CachedMesh("Pencil", [](MeshKit& kit) {
    MeshKit pencil = kit.At({0, 0.03f, 0.03f}, {150, 0, 0});
    pencil.Paint(kYellow).Cylinder({}, 0.009f, 0.17f, 6).Paint(kPink).Cylinder({0, 0.17f, 0}, 0.009f, 0.02f, 6);
    pencil.Paint(kPaleWood).Cone({0, -0.03f, 0}, 0.001f, 0.009f, 0.03f, 6);
  });
}

MeshPtr StickMesh() {
  return CachedMesh("Stick", [](MeshKit& kit) {
    kit.Paint(kDarkWood).Tube(
        {{0, -0.03f, -0.08f}, {0, 0.01f, -0.04f}, {0, 0.01f, 0.03f}, {0, -0.05f, 0.06f}, {0, -0.82f, 0.06f}}, 0.015f);
    kit.Paint(kInk).Cylinder({0, -0.845f, 0.06f}, 0.02f, 0.04f, 6);
  });
}

MeshPtr CvMesh() {
  return CachedMesh("Cv", [](MeshKit& kit) {
    MeshKit board = kit.At({0.1f, 0.1f, 0.045f}, {-10, 0, -6});
    board.Paint(kWood)
        .Box({}, {0.23f, 0.3f, 0.01f}, 0.004f)
        .Paint(kSnow)
        .Box({0, -0.005f, 0.005f}, {0.2f, 0.26f, 0.004f});
    board.Paint(kDarkSteel).Box({0, 0.135f, 0.008f}, {0.08f, 0.03f, 0.012f});
    // The slate set at the end of this line also colours the boxes drawn below.
    board.Paint(kSky).Box({0.05f, 0.065f, 0.007f}, {0.06f, 0.07f, 0.003f}).Paint(kSlate);
    board.Box({-0.035f, 0.075f, 0.007f}, {0.08f, 0.016f, 0.003f});
    for (float y : {0.0f, -0.032f, -0.064f, -0.096f}) board.Box({0, y, 0.007f}, {0.155f, 0.008f, 0.003f});
  });
}

MeshPtr HeadArrowMesh() {
  return CachedMesh("HeadArrow", [](MeshKit& kit) {
    // The tip is at the origin, so the arrow is placed by the point it shows.
    kit.Paint(kYellow, Finish::Glow)
        .Lathe({}, {{0, 0}, {0.15f, 0.19f}, {0.06f, 0.19f}, {0.06f, 0.34f}, {0, 0.34f}}, 16);
    // Brightness runs from 0.84 to 1 with the direction a face looks along X, which keeps the
    // round shape visible in a single glowing colour.
    kit.Shade([](Vec3 /*position*/, Vec3 normal) { return 0.92f + 0.08f * normal.x; });
  });
}

}  // namespace Tillory::Quornfield

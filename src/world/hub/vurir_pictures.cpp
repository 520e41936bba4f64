/*
 * Paints Vurir in code as three pictures on equal square canvases: the body, the eyes and the
 * waving paw. The eyes and the paw are kept apart from the body so that they can move while it
 * stands still. Coordinates are canvas pixels with y counting down, and later shapes cover earlier
 * ones, so the order of the calls is part of the drawing.
 */
#include "world/hub/vurir_pictures.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "world/ui/theme.h"

namespace Tillory::Quornfield::VurirPictures {
namespace {
constexpr int kSize = 400;
constexpr float kMiddle = kSize / 2.0f;
constexpr Color kFur = Color::Hex(0xF7882F);
constexpr Color kDarkFur = Color::Hex(0xDD6420);
constexpr Color kPaleFur = Color::Hex(0xFFF6E6);
constexpr Color kBrown = Color::Hex(0x4A2C2A);
constexpr Color kBlush = Color::Hex(0xFF7F7F);
// Shapes that come in pairs are painted once for each side. At(-1, 52, 180) is {148, 180} and
// At(1, 52, 180) is {252, 180}, both 52 from the middle at 200.
constexpr float kSides[] = {-1, 1};

// A point so far to one side of the middle.
Vec2 At(float side, float across, float y) { return {kMiddle + side * across, y}; }

// Fills the polygon and then strokes its outline to round the corners, which also makes it larger
// by half the stroke: 13 for a rounding of 26. The first corner is repeated to close the outline,
// so there must be at least one.
void RoundedPolygon(Painter& painter, std::vector<Vec2> corners, float rounding, const Brush& brush) {
  painter.Polygon(corners, brush);
  corners.push_back(corners.front());
  painter.Path(corners, rounding, brush);
}

void PaintApron(Painter& painter) {
  painter.Ellipse({kMiddle, 338}, {80, 60}, kDarkFur);
  painter.Box({{142, 312}, {258, 398}}, Brush::Linear({0, 312}, Theme::kTeal.Lighter(0.12f), {0, 398}, Theme::kTeal),
              30);
  for (float side : kSides) {
    painter.Line(At(side, 42, 322), At(side, 50, 284), 14, Theme::kTeal);
    painter.Circle(At(side, 41, 328), 7, Theme::kAmber);
  }
  painter.Star({kMiddle, 358}, 22, 11, 5, kPaleFur);
  // The resting arm, on one side only; the other one is in PaintPaw.
  painter.Line({128, 326}, {112, 362}, 36, kFur);
  painter.Circle({112, 366}, 21, kBrown);
}

// The ears come before the head so that it covers their lower ends, and the pale cheeks come after
// it.
void PaintHead(Painter& painter) {
  for (float side : kSides) {
    RoundedPolygon(painter, {At(side, 112, 140), At(side, 116, 24), At(side, 36, 88)}, 26, kDarkFur);
    RoundedPolygon(painter, {At(side, 100, 116), At(side, 104, 50), At(side, 60, 90)}, 14, kBrown);
    RoundedPolygon(painter, {At(side, 100, 170), At(side, 146, 222), At(side, 70, 268)}, 16, kFur);
  }
  // The ellipse reaches from 80 to 292, so the gradient starts at its very top.
  painter.Ellipse({kMiddle, 186}, {126, 106}, Brush::Linear({0, 80}, kFur.Lighter(0.14f), {0, 220}, kFur));
  for (float side : kSides) {
    RoundedPolygon(painter, {At(side, 70, 212), At(side, 142, 226), At(side, 66, 274)}, 16, kPaleFur);
    // The tilt changes sign with the side, or both cheeks would lean the same way.
    painter.Ellipse(At(side, 52, 243), {62, 42}, kPaleFur, side * -8);
  }
  painter.Ellipse({kMiddle, 258}, {74, 38}, kPaleFur);
}

void PaintFace(Painter& painter) {
  for (float side : kSides) {
    painter.Ellipse(At(side, 84, 232), {19, 12}, kBlush.WithAlpha(0.55f));
    painter.Arc(At(side, 54, 166), 28, 240, 300, 7, kDarkFur.Darker(0.25f));
  }
  // The mouth: max keeps what is inside both a circle of radius 27 and the half below y 246,
  // negative meaning inside. {200, 260} gives max(-17, -14), which is inside; {200, 240} gives
  // max(-17, 6), which is outside.
  painter.Shape(
      {{168, 240}, {232, 284}}, [](Vec2 p) { return std::max(glm::distance(p, {kMiddle, 250}) - 27, 246 - p.y); },
      kBrown);
  painter.Ellipse({kMiddle, 268}, {15, 8}, kBlush);
  painter.Ellipse({kMiddle, 222}, {20, 14}, kBrown);
  painter.Ellipse({194, 217}, {7, 4}, kWhite.WithAlpha(0.6f));
}

void PaintCap(Painter& painter) {
  // The same trick with the upper part kept: a circle of radius 64 cut off at y 104, a dome from
  // 48 down to 104. The brim is painted next and hides the straight cut.
  painter.Shape(
      {{130, 40}, {270, 110}}, [](Vec2 p) { return std::max(glm::distance(p, {kMiddle, 112}) - 64, p.y - 104); },
      Theme::kTeal.Lighter(0.12f));
  painter.Ellipse({kMiddle, 106}, {76, 15}, Theme::kTeal.Darker(0.15f));
  painter.Circle({kMiddle, 74}, 12, Theme::kAmber);
}

void PaintEyes(Painter& painter) {
  for (float side : kSides) {
    const Vec2 eye = At(side, 52, 180);
    painter.Ellipse(eye, {19, 24}, kBrown);
    // The glints are not mirrored, so that both eyes catch the light from the same side.
    painter.Circle(eye + Vec2(6, -9), 8, kWhite);
    painter.Circle(eye + Vec2(-6, 10), 3.5f, kWhite.WithAlpha(0.8f));
  }
}

void PaintPaw(Painter& painter) {
  painter.Line({268, 328}, {330, 300}, 36, kFur);
  painter.Circle({340, 292}, 25, kBrown);
  painter.Ellipse({340, 296}, {11, 9}, kBlush);
  for (Vec2 toe : {Vec2(329, 282), Vec2(341, 277), Vec2(353, 283)}) painter.Circle(toe, 4.5f, kBlush);
}
}  // namespace

void Register() {
  Pictures::Paint(kPaw, kSize, kSize, PaintPaw);
  Pictures::Paint(kEyes, kSize, kSize, PaintEyes);
  // From back to front: the head overlaps the apron, the face lies on the head, and the cap covers
  // the top of the head.
  Pictures::Paint(kBody, kSize, kSize, [](Painter& painter) {
    PaintApron(painter);
    PaintHead(painter);
    PaintFace(painter);
    PaintCap(painter);
  });
}

}  // namespace Tillory::Quornfield::VurirPictures

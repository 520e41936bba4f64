// The looks of the skating game: a pavement at sunset, with the town behind it.
#include "arcade/arcade_rovev_edo.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "world/arcade/build_arcade.h"
#include "world/arcade/playfield.h"
#include "world/hub/loop_animation.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {

namespace {
using namespace Palette;

constexpr float kPavement = -205;  // What the wheels roll on.
// Top of the pavement strip, which starts at -300 and is 130 high. The town and the park stand on
// it, so that strip's height must change along with it.
constexpr float kKerbTop = -170;
constexpr Vec2 kSkaterSize{110, 140};
constexpr int kSlotCount = 3;
constexpr Color kSkin = Color::Hex(0xE9B48A);

// One frame of the skater in picture pixels, Y down. The defaults are a relaxed ride with both
// feet on a level board. The frame lists below fill the fields by position, so their order
// matters.
struct Stance {
  // How far the hips drop. It also pushes the knees and the neck forward.
  float crouch = 0;
  float boardTilt = 0;  // Pixels that the nose is lifted.
  Vec2 backFoot{38, 117};
  // Swings the arms against each other: a positive value lifts the front hand and lowers the back
  // one by the same amount.
  float arms = 0;
};

// Paints from the far side to the near one: board, far arm, far leg, near leg, body, near arm,
// head. Darker sleeves and trousers mark the far limbs. Hip, neck and head are chained, so a
// crouch carries the whole upper body along.
void PaintSkater(Painter& p, const Stance& stance) {
  const Vec2 hip(50, 82 + stance.crouch);
  const Vec2 neck = hip + Vec2(7 + stance.crouch * 0.5f, -32);
  const Vec2 head = neck + Vec2(4, -18);
  const auto leg = [&](Vec2 foot, Color color) {
    // The knee is halfway down the leg and pushed forward, by 8 when upright and by about 18 at a
    // crouch of 14.
    p.Path({hip, Lerp(hip, foot, 0.5f) + Vec2(8 + stance.crouch * 0.7f, -2), foot}, 11, color);
    p.Line(foot + Vec2(-2, 1), foot + Vec2(9, 1), 9, kSnow);
  };
  const auto arm = [&](float side, Color sleeve) {
    // Lifting the nose throws both hands up by two pixels for each pixel of tilt. At 12 they rise
    // by 24, to just above the neck.
    const Vec2 hand = neck + Vec2(side * 32, 22 - stance.arms * side - std::abs(stance.boardTilt) * 2);
    p.Path({neck + Vec2(0, 6), Lerp(neck, hand, 0.55f) + Vec2(0, 6), hand}, 9, sleeve);
    p.Circle(hand, 5.5f, kSkin);
  };
  const float tilt = stance.boardTilt;
  // The board pivots on its back wheel: there the factor is 0, at the front wheel 1.2. The deck's
  // nose rises by 1.5 times the tilt and the front foot by the tilt itself.
  for (const float along : {-0.6f, 0.6f}) p.Circle({55 + along * 38, 133 - tilt * (along + 0.6f)}, 6, kYellow);
  p.Path({{14, 121}, {24, 125}, {86, 125 - tilt * 1.3f}, {96, 121 - tilt * 1.5f}}, 6, kPink);
  arm(-1, kTeal.Darker(0.2f));
  leg(stance.backFoot, kNavy.Darker(0.2f));
  leg({68, 117 - tilt}, kNavy);
  p.Line(hip, neck, 24, kTeal);
  arm(1, kTeal.Lighter(0.15f));
  p.Circle(head, 16, kSkin);
  p.Arc(head, 13, 170, 335, 12, kRed);
  p.Line(head + Vec2(8, -8), head + Vec2(24, -7), 5, kRed);
  p.Circle(head + Vec2(8, 1), 2.4f, kInk);
  p.Arc(head + Vec2(6, 4), 6, 30, 110, 2, kInk);
}

std::vector<Sprite> SkaterPictures(std::string_view name, std::initializer_list<Stance> stances) {
  std::vector<Sprite> pictures;
  for (const Stance& stance : stances) {
    // The count so far numbers the frames from 0. The stance is captured by value, so the painter
    // does not depend on the loop's variable.
    pictures.push_back(Pictures::Paint(fmt::format("{}{}", name, pictures.size()), kSkaterSize.x, kSkaterSize.y,
                                       [stance](Painter& p) { PaintSkater(p, stance); }));
  }
  return pictures;
}

// Each fills a picture of any size.
void PaintCone(Painter& p, Color color) {
  const Vec2 s = p.Size();
  p.Polygon({s * Vec2(0.42f, 0), s * Vec2(0.58f, 0), s * Vec2(0.86f, 0.92f), s * Vec2(0.14f, 0.92f)}, color);
  // The band's corners lie on the cone's slanting sides. If the outline changes, these fractions
  // have to follow.
  p.Polygon({s * Vec2(0.31f, 0.36f), s * Vec2(0.69f, 0.36f), s * Vec2(0.76f, 0.58f), s * Vec2(0.24f, 0.58f)}, kSnow);
  p.Box({s * Vec2(0, 0.88f), s}, color.Darker(0.2f), 3);
}

void PaintHydrant(Painter& p, Color color) {
  const Vec2 s = p.Size();
  p.Box({s * Vec2(0, 0.42f), s * Vec2(1, 0.6f)}, color.Darker(0.2f), 4);
  // The corner radius is half the body's width, which makes a round dome. The box runs to 1.3 of
  // the height so that its lower round corners fall outside the picture and the foot looks
  // straight.
  p.Box({s * Vec2(0.2f, 0), s * Vec2(0.8f, 1.3f)}, color, s.x * 0.3f);
  for (const float y : {0.24f, 0.9f}) p.Box({s * Vec2(0.1f, y), s * Vec2(0.9f, y + 0.1f)}, color.Darker(0.2f), 3);
  p.Circle(s * Vec2(0.5f, 0.52f), s.x * 0.14f, kCream);
}

void PaintBin(Painter& p, Color color) {
  const Vec2 s = p.Size();
  p.Polygon({s * Vec2(0.06f, 0.2f), s * Vec2(0.94f, 0.2f), s * Vec2(0.84f, 1), s * Vec2(0.16f, 1)}, color);
  for (const float x : {0.33f, 0.5f, 0.67f}) p.Line(s * Vec2(x, 0.36f), s * Vec2(x, 0.88f), 3, color.Darker(0.22f));
  p.Frame({s * Vec2(0.35f, 0), s * Vec2(0.65f, 0.2f)}, 3, color.Darker(0.3f), 4);
  // The lid comes last and hides the lower end of the handle.
  p.Box({s * Vec2(0, 0.1f), s * Vec2(1, 0.24f)}, color.Lighter(0.25f), 4);
}

void PaintCrate(Painter& p, Color color) {
  const Vec2 s = p.Size();
  p.Box({{}, s}, color.Darker(0.15f), 4);
  p.Line(Vec2(6), s - 6.0f, 8, color);
  p.Line({6, s.y - 6}, {s.x - 6, 6}, 8, color);
  // The frame covers the ends of the crossed planks.
  p.Frame({{}, s}, 8, color.Lighter(0.15f), 4);
}

void PaintBarrier(Painter& p, Color color) {
  const Vec2 s = p.Size();
  for (const float x : {0.18f, 0.82f}) p.Line(s * Vec2(x, 0.1f), s * Vec2(x, 0.95f), 7, kSteel);
  p.Box({s * Vec2(0, 0.06f), s * Vec2(1, 0.5f)}, kSnow, 4);
  for (const float x : {0.04f, 0.36f, 0.68f}) {
    p.Polygon({s * Vec2(x + 0.12f, 0.06f), s * Vec2(x + 0.28f, 0.06f), s * Vec2(x + 0.16f, 0.5f), s * Vec2(x, 0.5f)},
              color);
  }
}

// A plain function pointer is enough for the painters and lets the table below be constexpr.
struct Obstacle {
  void (*paint)(Painter&, Color);
  Vec2 size;
  Color color;
};

// The size comes from the game, so the two must agree. Too many rows do not compile, but too few
// leave null painters at the end, which AddSlot would call.
constexpr std::array<Obstacle, ArcadeRovevEdo::kGroundObstacles> kObstacles{{
    {PaintCone, {46, 56}, kOrange},
    {PaintCone, {42, 48}, kYellow},
    {PaintHydrant, {46, 60}, kRed},
    {PaintHydrant, {46, 60}, kYellow},
    {PaintBin, {50, 62}, kSteel},
    {PaintCrate, {54, 54}, kPaleWood},
    {PaintBarrier, {66, 50}, kRed},
    {PaintCone, {60, 78}, kRed},
    {PaintBin, {62, 80}, kLeaf},
    {PaintBin, {92, 66}, kBlue},
    {PaintCrate, {76, 76}, kWood},
    {PaintCrate, {98, 52}, kMint},
    {PaintBarrier, {100, 68}, kOrange},
}};

void AddBird(Object* slot, float height, Color color) {
  // The height is part of the picture's name, which keeps the two birds apart. The beak points
  // left, towards the skater.
  Object* const bird =
      Playfield::Picture(slot,
                         Pictures::Paint(fmt::format("arcade/bird{}", height), 76, 40,
                                         [color](Painter& p) {
                                           p.Polygon({{50, 20}, {76, 10}, {72, 28}}, color.Darker(0.2f));
                                           p.Ellipse({38, 24}, {24, 14}, color);
                                           p.Polygon({{0, 17}, {12, 11}, {12, 21}}, kOrange);
                                           p.Circle({20, 15}, 12, color);
                                           p.Circle({16, 12}, 2.6f, kInk);
                                         }),
                         {0, height});
  Object* const shoulder = Playfield::Group(bird, "Wing", {4, -2});
  // Raised by half its height of 34, so that the wing's lower edge is on the shoulder and the flap
  // turns about that edge.
  Playfield::Picture(shoulder,
                     Pictures::Paint("arcade/wing", 36, 34,
                                     [](Painter& p) { p.Polygon({{0, 34}, {14, 4}, {36, 0}, {26, 34}}, kSteel); }),
                     {2, 17});
  // The scale passes through zero to below it, -0.8 when Pulse gives 1, so the wing folds flat and
  // then beats below the body.
  AddLoop(bird, {shoulder}, 0.4f,
          [](float phase, std::span<JointPose> pose) { pose[0].scale.y = 1 - 1.8f * Pulse(phase); });
  Playfield::AddHitBox(bird, {52, 24}, kArcadeObstacleTag);
}

// A slot holds the whole choice at once: each ground obstacle and both birds, stacked at the same
// spot and not hidden here.
void AddSlot(Object* row) {
  Object* const slot = Playfield::Group(row, "Obstacle");
  for (const Obstacle& obstacle : kObstacles) {
    // The child count, read before the picture is added, is the obstacle's index in kObstacles.
    const Sprite picture =
        Pictures::Paint(fmt::format("arcade/obstacle{}", slot->ChildCount()), obstacle.size.x, obstacle.size.y,
                        [obstacle](Painter& p) { obstacle.paint(p, obstacle.color); });
    // Lifted by half its height, an obstacle stands on the slot's origin, which starts at
    // kPavement. The hit box is 76 % of the picture, about 35 by 43 for the first cone, so
    // brushing a corner does no harm.
    Playfield::AddHitBox(Playfield::Picture(slot, picture, {0, obstacle.size.y / 2}), obstacle.size * 0.76f,
                         kArcadeObstacleTag);
  }
  // Birds follow the ground obstacles, so the first bird's child index equals kGroundObstacles.
  // Keep this order.
  AddBird(slot, 56, kSnow);
  AddBird(slot, 176, kSky);
}

Playfield::Paint Skyline(uint64_t seed, Color color, float houseWidth, std::optional<Color> windows) {
  return [=](Painter& p) {
    // Made anew inside the painter, so one seed gives the same town each time it is painted. The
    // values are drawn in sequence: an extra draw, even for one more window, changes the houses
    // after it.
    Rng rng(seed);
    // The width should divide the tile's 480 evenly, as 60 (8 houses) and 96 (5 houses) do, or the
    // last house is cut off at the seam.
    for (float x = 0; x < Playfield::kTileWidth; x += houseWidth) {
      const float top = rng.Range(0.05f, 0.55f) * p.Size().y;
      // Half a pixel of overlap on each side closes the hairlines between houses.
      p.Box({{x - 0.5f, top}, {x + houseWidth + 0.5f, p.Size().y + 2}}, color.Darker(rng.Range(0.0f, 0.08f)));
      p.Box({{x + houseWidth * 0.3f, top - 10}, {x + houseWidth * 0.55f, top + 2}}, color);
      // Without a window colour the loop does not start and the houses stay plain. Houses of 96
      // get three columns, at 14, 40 and 66.
      for (float y = top + 16; windows && y < p.Size().y - 20; y += 30) {
        for (float left = x + 14; left < x + houseWidth - 20; left += 26) {
          p.Box({{left, y}, {left + 14, y + 18}}, rng.Value() < 0.45f ? *windows : color.Darker(0.2f), 2);
        }
      }
    }
  };
}

void PaintPark(Painter& p) {
  const Color dusk = Color::Hex(0x3C3470);
  // The remainder makes the bushes uneven without chance: at x = 30, 90 and 150 they are centred
  // at 208, 196 and 202.
  for (float x = 30; x < Playfield::kTileWidth; x += 60) p.Circle({x, 196 + std::fmod(x * 7, 18.0f)}, 40, dusk);
  p.Path({{120, 200}, {120, 24}, {150, 14}}, 7, dusk);
  // Softness stays set on the painter, so it is put back to 1 after the lamp's glow, or the lamp
  // itself would blur too.
  p.softness = 26;
  p.Circle({156, 34}, 18, kYellow.WithAlpha(0.6f));
  p.softness = 1;
  p.Circle({156, 28}, 10, kLamp);
  p.Line({142, 17}, {170, 17}, 8, dusk);
}

void PaintPavement(Painter& p) {
  p.Fill(Color::Hex(0x45406B));
  p.Box({{-2, -2}, {Playfield::kTileWidth + 2, 58}}, Color::Hex(0xB9A3C9));
  p.Box({{-2, 58}, {Playfield::kTileWidth + 2, 70}}, Color::Hex(0x7E6E9E));
  // The step of 120 goes into the tile four times, so joints and road marks keep their spacing
  // across the seam.
  for (float x = 50; x < Playfield::kTileWidth; x += 120) {
    p.Line({x + 12, 0}, {x - 12, 58}, 2, Color::Hex(0x9C88B2));
    p.Box({{x - 20, 102}, {x + 44, 110}}, kCream.WithAlpha(0.7f), 3);
  }
}

// Head over heels, backwards off the board.
Animator* AddTumble(Object* skater, const Sprite& picture) {
  // A picture of its own, hidden until needed, so the tumble does not move the skater's usual one.
  Object* const body = Playfield::Picture(skater, picture).Hidden();
  const auto tumble = [](const Animator&, float phase, std::span<JointPose> pose) {
    // A hop to the left: halfway it is at (-25, 68), at the end at (-50, -44), below where it
    // began.
    pose[0].position = {-50 * phase, 90 * std::sin(phase * kPi) - 44 * phase, 0};
    // One turn and a quarter, so that he ends up lying instead of upright.
    pose[0].rotation = Euler(0, 0, 450 * phase);
  };
  return AddAnimator(body, {body}, {{{.name = "Die", .seconds = 0.7f, .loop = false, .clip = tumble}}});
}
}  // namespace

void BuildSkaterGame(ArcadeRovevEdo& game, Playfield field) {
  field.AddSky(Color::Hex(0x5B3FA8), Color::Hex(0xFFC078));
  // Added before the towns, so that their roofs cover the sun's lower part: it spans 15 to 205 and
  // the far town's strip reaches 150.
  Kit::Circle(field.root, Color::Hex(0xFFE9A8), 190)
      .At(Anchor::kCenter, {190, 110})
      ->SetShadow(kOrange.WithAlpha(0.6f), 50, {});
  field.AddLayer("arcade/far-town", kKerbTop, 320, 0.1f, Skyline(3, Color::Hex(0xC483B4), 60, std::nullopt));
  field.AddLayer("arcade/near-town", kKerbTop, 240, 0.28f, Skyline(8, Color::Hex(0x7A5AA6), 96, kYellow));
  field.AddLayer("arcade/park", kKerbTop, 200, 0.6f, PaintPark);
  field.AddLayer("arcade/pavement", -kArcadeScreenSize.y / 2, 130, 1, PaintPavement);

  // Added before the player, so the skater is drawn in front of the obstacles.
  Object* const slots = Playfield::Group(field.root, "Obstacles");
  for (int i = 0; i < kSlotCount; ++i) AddSlot(slots);
  game._obstacles = ScrollingRow(slots);
  // Beyond the screen's right edge at 480, so that obstacles come into view by scrolling.
  game._obstaclesStartPos = {820, kPavement};

  // One push: the back foot leaves the deck, reaches down to the ground (y = 133), sweeps back and
  // returns to its place on the board.
  game._playerStateImgs = SkaterPictures("arcade/skater-push", {{},
                                                                {4, 0, {52, 124}, 6},
                                                                {8, 0, {34, 133}, 10},
                                                                {6, 0, {12, 128}, 2},
                                                                {3, 0, {16, 112}, -6},
                                                                {0, 0, {38, 117}, -3}});
  // A deep crouch, then the nose snaps up by 12 and levels out frame by frame to 1.
  game._playerJumpStateImgs = SkaterPictures("arcade/skater-jump", {{14}, {6, 12}, {16, 8}, {20, 3}, {18, 2}, {8, 1}});
  // Half the picture's height above the pavement, at -135, so that the wheels near its lower edge
  // touch the ground.
  Object* const skater =
      field.AddPlayer(game._playerStateImgs.front(), {-280, kPavement + kSkaterSize.y / 2}, {40, 120});
  // Borrows the third jump frame, so the jump pictures must be ready by now and number at least
  // three.
  game.deathAnimation = AddTumble(skater, game._playerJumpStateImgs[2]);
}

}  // namespace Tillory::Quornfield

// The looks of the plane game: a red propeller plane over green hills, between candy-striped pipes.
#include "arcade/arcade_vavazo_vizov.h"
#include "arcade/pipe.h"
#include "engine/render/texture.h"
#include "world/arcade/build_arcade.h"
#include "world/arcade/playfield.h"
#include "world/hub/loop_animation.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {

namespace {
using namespace Palette;

// Must equal the top of the meadow strip, which starts at -300 and is 50 high.
constexpr float kGroundTop = -250;
constexpr float kGap = 250;
// Also the size in pixels of the pipe's picture, since a picture has one pixel to the unit.
constexpr Vec2 kPipeSize{96, 420};
constexpr int kPipeCount = 4;

enum class Mood { Happy, Worried, Dazed };

// Picture coordinates count Y downwards, so the worried pilot's scarf, ending at 16 instead of 26,
// streams higher.
void PaintPilot(Painter& p, Mood mood) {
  p.Line({44, 32}, {24, mood == Mood::Worried ? 16 : 26}, 7, kYellow);
  p.Circle({54, 23}, 14, Color::Hex(0xFFD2AE));
  p.Arc({54, 23}, 12, 165, 320, 9, kDarkWood);
  // A dazed pilot gets a cross for an eye. The return keeps the goggles and pupil from covering
  // it.
  if (mood == Mood::Dazed) {
    p.Line({57, 19}, {63, 25}, 2.5f, kInk);
    p.Line({63, 19}, {57, 25}, 2.5f, kInk);
    return;
  }
  p.Circle({61, 21}, 6.5f, kInk);
  p.Circle({61, 21}, 4.8f, kSnow);
  p.Circle({62.5f, mood == Mood::Worried ? 22.5f : 21}, 2.2f, kInk);
}

Sprite PlanePicture(std::string_view name, Mood mood) {
  return Pictures::Paint(name, 112, 84, [mood](Painter& p) {
    const Color paint = mood == Mood::Dazed ? kRed.Mixed(kSlate, 0.45f) : kRed;
    // The pilot goes first, so that the fuselage painted later hides the lower part of him.
    PaintPilot(p, mood);
    p.Line({62, 60}, {66, 74}, 4, kSlate);
    p.Circle({66, 75}, 7, kInk);
    p.Circle({66, 75}, 2.5f, kSteel);
    p.Polygon({{4, 18}, {16, 18}, {32, 44}, {10, 48}}, paint.Darker(0.15f));
    p.Polygon({{8, 40}, {52, 32}, {52, 64}, {10, 50}}, paint);
    p.Ellipse({64, 48}, {34, 17}, Brush::Linear({0, 32}, paint.Lighter(0.15f), {0, 66}, paint.Darker(0.12f)));
    p.Box({{86, 36}, {99, 60}}, kSteel, 6);
    p.Line({16, 44}, {44, 43}, 4, kSnow);
    p.Ellipse({58, 55}, {21, 7}, kYellow, -6);
  });
}

// Drawn as the lower pipe, with its cap at the top. AddPipe mirrors it for the upper one.
Sprite PipePicture() {
  return Pictures::Paint("arcade/pipe", kPipeSize.x, kPipeSize.y, [](Painter& p) {
    // The brush runs across the whole picture, not across each shape, so body, stripes and cap are
    // lit from the same side.
    const auto round = [](Color color) {
      return Brush::Linear({14, 0}, color.Lighter(0.2f), {kPipeSize.x, 0}, color.Darker(0.22f));
    };
    p.Box({{10, 20}, {kPipeSize.x - 10, kPipeSize.y}}, round(kPurple));
    // Stripes start at 70, 150, 230, 310 and 390. The last reaches 448 and is cut off by the
    // picture's edge at 420.
    for (float y = 70; y < kPipeSize.y; y += 80)
      p.Polygon({{10, y + 24}, {86, y}, {86, y + 34}, {10, y + 58}}, round(kCream));
    p.Box({{20, 40}, {27, kPipeSize.y}}, kWhite.WithAlpha(0.3f));
    p.Box({{0, 0}, {kPipeSize.x, 38}}, round(kOrange), 10);
    for (const float x : {18, 48, 78}) p.Circle({x, 19}, 4, kCream);
  });
}

Sprite CoinPicture() {
  return Pictures::Paint("arcade/coin", 48, 48, [](Painter& p) {
    p.Circle({24, 24}, 23, kOrange);
    p.Circle({24, 24}, 19, kYellow);
    p.Star({24, 24}, 13, 6, 5, kCream);
  });
}

void PaintClouds(Painter& p) {
  // X and Y place a cloud and Z is its scale. Both clouds stay inside the 480-wide tile, so they
  // need no Wrapping.
  for (const Vec3& cloud : {Vec3(90, 70, 1), Vec3(330, 160, 0.7f)}) {
    const auto at = [&](float x, float y) { return Vec2(cloud) + Vec2(x, y) * cloud.z; };
    p.Box({at(-70, 0), at(75, 36)}, kWhite, 18 * cloud.z);
    p.Circle(at(-20, 0), 30 * cloud.z, kWhite);
    p.Circle(at(22, -4), 38 * cloud.z, kWhite);
  }
}

void PaintMountains(Painter& p) {
  for (const Vec2& peak : {Vec2(360, 70), Vec2(130, 10)}) {
    // The slopes reach 210 to each side, past the tile's edges (360 + 210 = 570, 130 - 210 = -80),
    // and must reappear on the other side.
    Wrapping(peak.x, [&](float x) {
      p.Polygon({{x, peak.y}, {x + 210, 260}, {x - 210, 260}}, Color::Hex(0x9DB9E8));
      p.Polygon({{x, peak.y}, {x + 210, 260}, {x + 30, 260}}, Color::Hex(0x8AA7DC));
      // Half the mountain's width 50 below its peak, which keeps the snow's outer corners on the
      // slopes: 42 for the peak at 10, about 55 for the one at 70.
      const float spread = 210 * 50 / (260 - peak.y);
      p.Polygon({{x, peak.y},
                 {x + spread, peak.y + 50},
                 {x + 12, peak.y + 40},
                 {x - 6, peak.y + 58},
                 {x - spread, peak.y + 50}},
                kSnow);
    });
  }
}

void PaintHills(Painter& p) {
  Wrapping(330, [&](float x) { p.Ellipse({x, 150}, {200, 100}, Color::Hex(0x8FD47A)); });
  Wrapping(90, [&](float x) { p.Ellipse({x, 160}, {190, 85}, Color::Hex(0x74C565)); });
  // The trees span 54 to 386 and so stay clear of the tile's edges.
  for (const Vec2& foot : {Vec2(70, 88), Vec2(120, 92), Vec2(320, 62), Vec2(370, 70)}) {
    p.Line(foot, foot - Vec2(0, 18), 6, kDarkWood);
    p.Ellipse(foot - Vec2(0, 32), {16, 22}, kGreen);
  }
}

void PaintMeadow(Painter& p) {
  p.Fill(Color::Hex(0xC9945A));
  // Both ends are included: the tuft at 0 and the one at 480 each show one half, and the halves
  // join where tiles meet.
  for (float x = 0; x <= Playfield::kTileWidth; x += 40) {
    p.Circle({x, 10}, 14, kGreen);
    p.Ellipse({x + 20, 38}, {6, 3}, kPaleWood);
  }
  // Painted last to cover the tufts' upper part, which leaves a scalloped fringe down to 24. It
  // runs past the sides so that no soft edge shows between tiles.
  p.Box({{-2, -2}, {Playfield::kTileWidth + 2, 14}}, kLime);
}

void AddPipe(Object* row) {
  Pipe& pipe = *Playfield::Group(row, "Pipe").Owner()->Add<Pipe>();
  // Both halves, the coin and the safe area hang under this inner group, so they can shift
  // together while the outer object keeps its place in the row.
  pipe._rt = Playfield::Group(pipe.Owner(), "Halves");
  // From the gap's middle to a half's middle: (250 + 420) / 2 = 335. The caps then end at 125
  // above and below.
  const Vec2 toHalf(0, (kGap + kPipeSize.y) / 2);
  pipe._up = Playfield::Picture(pipe._rt, PipePicture(), toHalf);
  pipe._up->SetLocalScale({1, -1, 1});
  pipe._down = Playfield::Picture(pipe._rt, PipePicture(), -toHalf);
  for (Object* half : {pipe._up, pipe._down})
    Playfield::AddHitBox(half, kPipeSize - Vec2(16, 8), kArcadeObstacleTag, false);

  // Coin and safe area are triggers, which can be flown through, while the halves are solid.
  pipe._coin = Playfield::Picture(pipe._rt, CoinPicture());
  Playfield::AddHitBox(pipe._coin, Vec2(48), kArcadeCollectableTag);
  // Squeezing the width alone makes the flat coin seem to turn.
  AddLoop(pipe._coin, {pipe._coin}, 0.9f,
          [](float phase, std::span<JointPose> pose) { pose[0].scale.x = 1 - 0.7f * Pulse(phase); });
  // A thin strip as high as the gap on the pipe's right edge. Pipes come from the right, so the
  // plane meets it last. It has the same tag as the coin, so the tag does not tell them apart.
  pipe._safeArea = Playfield::Group(pipe._rt, "SafeArea", {kPipeSize.x / 2, 0});
  Playfield::AddHitBox(pipe._safeArea, {8, kGap}, kArcadeCollectableTag);

  pipe.minY = -40;
  pipe.maxY = 40;
  pipe.duration = 1.3f;
  pipe.squeezeDist = 24;
  pipe.squeezeDuration = 0.9f;
}

// The game sets each coin at the right-hand end of the ground row; the pile's place and its pictures are ours.
void AddLooseCoins(ArcadeVavazoVizov& game, Object* root) {
  constexpr float kPileInset = 70;
  constexpr float kOnTheGrass = 26;
  // Middle of the meadow strip, -275. It depends on the strip's height of 50 in BuildPlaneGame,
  // and the two must change together.
  const float groundRowMiddle = -kArcadeScreenSize.y / 2 + 25;
  // Cancels the place that the game gives a coin and puts the pile's there instead. Upwards that
  // is -250 + 26 + 275 = 51, so a coin set at -275 shows at -224, just on the grass.
  game._coinsContainer = Playfield::Group(
      root, "LooseCoins",
      {kArcadeScreenSize.x / 2 - kPileInset - game._screenWidthHalf, kGroundTop + kOnTheGrass - groundRowMiddle});
  // The offset belongs to the picture inside each coin's group, so it survives when the game moves
  // the group. Later coins overlap earlier ones, the last lying on top of the pile.
  for (const Vec2& offset : {Vec2(-22, 0), Vec2(20, 0), Vec2(0, 0), Vec2(-4, 24)}) {
    Playfield::Picture(Playfield::Group(game._coinsContainer->Owner(), "LooseCoin"), CoinPicture(), offset);
  }
}

Object* AddPropeller(Object* plane) {
  // Seen from the side, the blades' circle is a narrow oval.
  Object* const hub = Playfield::Group(plane, "Propeller", {47, -6});
  // The squash is on the parent, so the returned picture can spin inside it while the oval stays
  // upright.
  hub->SetLocalScale({0.28f, 1, 1});
  return Playfield::Picture(hub, Pictures::Paint("arcade/propeller", 60, 60, [](Painter& p) {
                              p.Circle({30, 30}, 29, kWhite.WithAlpha(0.35f));
                              p.Ellipse({30, 30}, {9, 29}, kSlate);
                            }));
}
}  // namespace

void BuildPlaneGame(ArcadeVavazoVizov& game, Playfield field) {
  // What is added later is drawn in front, so the calls run from far to near. The speed factors
  // grow the same way, from 0.1 for clouds to 1 for the meadow, which gives the depth.
  field.AddSky(Color::Hex(0x4FB4F5), Color::Hex(0xDDF4FF));
  field.AddLayer("arcade/clouds", 60, 210, 0.1f, PaintClouds);
  field.AddLayer("arcade/mountains", kGroundTop, 260, 0.2f, PaintMountains);
  field.AddLayer("arcade/hills", kGroundTop, 140, 0.45f, PaintHills);

  Object* const pipes = Playfield::Group(field.root, "Pipes");
  for (int i = 0; i < kPipeCount; ++i) AddPipe(pipes);
  game._obstacles = ScrollingRow(pipes);
  game._obstaclesStartPos = {620, 10};
  game._obstaclesMinY = -60;
  game._obstaclesMaxY = 110;

  game._playerStateImgs = {PlanePicture("arcade/plane", Mood::Happy),
                           PlanePicture("arcade/plane-diving", Mood::Worried),
                           PlanePicture("arcade/plane-crashed", Mood::Dazed)};
  // AddPlayer also stores the body, collider and start position in the game. The hit box of 64 by
  // 40 is much smaller than the 112 by 84 picture, which forgives near misses.
  game._planeFanImg = AddPropeller(field.AddPlayer(game._playerStateImgs.level, {-170, 0}, {64, 40}));

  // In front of the plane, so that the wreck sinks into the ground as it falls on.
  field.AddLayer("arcade/meadow", -kArcadeScreenSize.y / 2, 50, 1, PaintMeadow);
  AddLooseCoins(game, field.root);
  // The centre is 100 below the grass and the box 200 high, so its top is exactly kGroundTop.
  Playfield::AddHitBox(Playfield::Group(field.root, "Ground", {0, kGroundTop - 100}), {kArcadeScreenSize.x, 200},
                       kArcadeObstacleTag, false);
  game.screenBottom = {-170, kGroundTop + 14};
  game.ceiling = kArcadeScreenSize.y / 2 - 20;
  // Has to be added last to cover the whole field when it is shown.
  game.flashGmObj = Kit::Plate(field.root, kWhite, 0).Fill().Hidden();
}

}  // namespace Tillory::Quornfield

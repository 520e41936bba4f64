// The arcade room and the basketball court, each shut until the player reaches its level.
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "world/street/builders.h"
#include "world/street/patterns.h"
#include "world/street/scenery.h"

namespace Tillory::Quornfield {
namespace {

using namespace FloorPlan;
using namespace Palette;

constexpr int kArcadeLevel = 7;
constexpr int kCourtLevel = 5;

constexpr Area kArcadeShell = kArcade.Grown(kWallThickness);
// Continues the arcade's west wall, at the same thickness, from the back of the building to the
// end of the yard.
constexpr Area kYardWall{kArcadeShell.minX, kArcade.minX, kArcadeShell.maxZ, kYard.maxZ};
constexpr float kArcadeRoofLine = 4.3f;
constexpr Color kArcadeWall = Color::Hex(0x9580DB);
constexpr Color kNeonPink = Color::Hex(0xFF7AD0);
constexpr Color kNeonBlue = Color::Hex(0x6CF0FF);

constexpr float kFenceHeight = 3;
// Unseen, above the fence: the ball stays on the court.
constexpr float kBallStopHeight = 20;

void PaintCarpet(Painter& painter) {
  painter.Fill(Color::Hex(0x2E2A5C));
  Patterns::Speckles(painter, 46, 6, {kNeonPink, kNeonBlue, kYellow});
}

void ArcadeInside(MeshKit& kit) {
  for (Side side : kSides) {
    WallSide wall = InsideOf(kit.Paint(Color::Hex(0x4A3F8F)), kArcade, side);
    // Seen from inside, the south wall is measured from its east end: with a door at x = 12 and
    // maxX = 20 the opening is at 8. ArcadeOutside measures from minX, and both must name the same
    // hole.
    if (side == Side::South) wall.openings = {Doorway(kArcade.maxX - kArcadeDoorway.position.x, kDoorwaySize)};
    wall.Cover(kCeiling, true);
    wall.ShadeFloor();
    wall.pen.Paint(kNeonBlue, Finish::Glow);
    wall.Rail(0.12f, 0.16f, 0.02f);
    wall.Rail(2.85f, 2.89f, 0.02f);
    wall.pen.Paint(kNeonPink, Finish::Glow);
    wall.Rail(2.98f, 3.02f, 0.02f);
    if (side == Side::South || side == Side::North) continue;
    float x = 0;
    for (const char* art : {"emoji/1f680", "emoji/1f47e", "emoji/1f3c6"}) {
      // Steps of a quarter put the three posters at 2, 4 and 6 on a wall of length 8.
      x += wall.length / 4;
      wall.pen.Paint(kYellow)
          .Box({x, 1.75f, 0}, {0.95f, 1.25f, 0.04f})
          .Paint(kSky)
          .Panel({x, 1.75f, -0.025f}, {0.87f, 1.17f});
      // Smaller z is nearer to the viewer. The frame's front is at -0.02, the panel at -0.025 and
      // the picture at -0.03, so each covers the one behind.
      wall.pen.Picture({x, 1.75f, -0.03f}, Vec2(0.7f), Pictures::Get(art));
    }
  }
  Ceiling(kit.Paint(Color::Hex(0x2B2555), Finish::Glow), kArcade, kCeiling);
  CeilingLamps(kit, kArcade, 3.2f, kNeonPink);
  // Slot 1 takes the carpet that BuildArcadeRoom sets, and white leaves its colours unchanged. The
  // floor starts at the outer face of the south wall, so it also covers the threshold.
  Floor(kit.Slot(1).Paint(kWhite), {kArcade.minX, kArcade.maxX, kArcadeShell.minZ, kArcade.maxZ});
}

void ArcadeOutside(MeshKit& kit) {
  for (Side side : kSides) {
    WallSide wall = OutsideOf(kit.Paint(kArcadeWall), kArcadeShell, side);
    if (side == Side::South) wall.openings = {Doorway(kArcadeDoorway.position.x - kArcadeShell.minX, kDoorwaySize)};
    wall.Cover(kArcadeRoofLine);
    wall.ShadeFloor();
    wall.pen.Paint(kNavy);
    wall.Rail(0, 0.45f, 0.03f);
    wall.pen.Paint(kNeonPink, Finish::Glow);
    wall.Rail(3.95f, 4.02f, 0.04f);
    // What follows is for the front alone: the door's frame and the two round signs.
    if (side != Side::South) continue;
    wall.pen.Paint(kYellow);
    wall.Frame(wall.openings.front(), 0.12f);
    for (const auto& [x, art] : {std::pair{1.3f, "emoji/1f47e"}, std::pair{wall.length - 1.3f, "emoji/1f3ae"}}) {
      // The yellow disc is smaller but thicker than the glowing one, so a neon ring of 0.08 shows
      // around it. The picture stands in front of both.
      wall.pen.At({x, 1.75f, 0}, {-90, 0, 0})
          .Paint(kNeonBlue, Finish::Glow)
          .Cylinder({}, 0.78f, 0.04f, 24)
          .Paint(kYellow)
          .Cylinder({}, 0.7f, 0.05f, 24);
      wall.pen.Picture({x, 1.75f, -0.06f}, Vec2(1), Pictures::Get(art));
    }
  }
  FlatRoof(kit, kArcadeShell, kArcadeRoofLine);
  kit.Paint(kSand).Block(kYardWall.Min(), kYardWall.Max(2.6f));
  kit.Paint(kSnow).Block(kYardWall.Grown(0.05f).Min(2.6f), kYardWall.Grown(0.05f).Max(2.72f), 0.03f);
}

// `kit` is a copy, so the paint chosen here does not carry over to the caller's pen.
void Fence(MeshKit kit, float from, float to) {
  constexpr float kBarPitch = 0.26f, kPostPitch = 2.2f;
  // The number of spans, with one post more than that. A stretch of 10 gives 5 spans, so 6 posts
  // stand 2 apart; at least one span keeps the division below from being by zero.
  const int posts = std::max(1, RoundToInt((to - from) / kPostPitch));
  kit.Paint(kDarkGreen);
  for (int i = 0; i <= posts; ++i)
    kit.Box({Lerp(from, to, static_cast<float>(i) / posts), kFenceHeight / 2 + 0.05f, 0},
            {0.1f, kFenceHeight + 0.1f, 0.1f});
  for (float y : {0.12f, 1.1f, kFenceHeight - 0.05f}) kit.Block({from, y - 0.03f, -0.025f}, {to, y + 0.03f, 0.025f});
  // Starts one pitch in, because a post already stands at `from`.
  for (float x = from + kBarPitch; x < to; x += kBarPitch)
    kit.Paint(kGreen).Lathe({x, 0, 0}, {{0.016f, 0.1f}, {0.016f, kFenceHeight - 0.05f}}, 4);
}

void Court(MeshKit& kit) {
  constexpr float kLine = 0.07f;
  const Area field = kCourt.Grown(-0.5f);
  const Vec3 ring = kHoop.position - kForward * 1.2f;
  const Area lane{ring.x - 1.7f, ring.x + 1.7f, kFreeThrowPoint.z, field.maxZ};
  // The floor, the lane and the lines lie at 0, 0.003 and 0.006, so that the later ones show on
  // top.
  Floor(kit.Paint(Color::Hex(0x4FAFA8)), {kCourt.minX, kCourt.maxX, kPavement.maxZ, kCourt.maxZ});
  Floor(kit.Paint(Color::Hex(0xF29457)), lane, 0.003f);
  FloorOutline(kit.Paint(kSnow), field, kLine, 0.006f);
  FloorOutline(kit, lane, kLine, 0.006f);
  // The radius is half the lane's width, 1.7, so the arc meets the lane's outer lines. This half
  // circle bulges away from the hoop, and the next one bulges into the field from the opposite
  // end.
  FloorArc(kit, kFreeThrowPoint + kUp * 0.006f, lane.Width() / 2, kLine, 90, 270);
  FloorArc(kit, {ring.x, 0.006f, field.minZ}, lane.Width() / 2, kLine, -90, 90);
  for (Side side : kSides) {
    const WallSide edge = OutsideOf(kit, kCourt, side);
    const Opening gate = Doorway(kCourtGate.position.x - kCourt.minX, kDoorwaySize);
    // The arcade's wall stands in for the first stretch of the west side.
    const float end = side == Side::West ? kCourt.maxZ - kArcadeShell.maxZ : edge.length;
    // The south side is fenced in two runs that leave the gate free; the other sides take one run.
    Fence(edge.pen, 0, side == Side::South ? gate.left : end);
    if (side == Side::South) Fence(edge.pen, gate.right, end);
  }
}

// The solid and the sign are children of the door's model, with positions relative to the doorway.
// Whoever switches off the returned object removes the look, the barrier and the sign together.
Object* AddLevelDoor(Object* parent, std::string name, Spot doorway, int level, MeshRecipe model) {
  Object* door = AddScenery(parent, std::move(name), std::move(model), doorway)->Owner();
  AddSolid(door, {-kDoorwaySize.x / 2, 0, -0.1f}, {kDoorwaySize.x / 2, kDoorwaySize.y, 0.1f});
  AddSign(door, "SignOpensAtLevel", {{0, 1.55f, -0.05f}}, {{1.5f, 0.34f}, kRed})->SetParameter("VALUE", level);
  return door;
}

// The three closed sides of a place that opens to the south.
void AddSides(Object* parent, Area inside, float height) {
  // The solids stand outside `inside`, as thick as a wall, and the back one spans the full outer
  // width so that the corners are closed. The south side is left to the caller, who adds a solid
  // with a doorway there.
  const Area outside = inside.Grown(kWallThickness);
  AddSolid(parent, {outside.minX, 0, inside.minZ}, {inside.minX, height, outside.maxZ});
  AddSolid(parent, {inside.maxX, 0, inside.minZ}, outside.Max(height));
  AddSolid(parent, {outside.minX, 0, inside.maxZ}, outside.Max(height));
}

}  // namespace

void BuildArcadeRoom(Object* root, Premises& premises) {
  Object* room = root->AddChild("ArcadeBuilding");
  room->AddChild("ArcadeRoom", kArcade.Center());
  // The material goes to slot 1, where ArcadeInside puts its floor; the walls keep the plain
  // paint.
  AddScenery(room, "ArcadeInside", ArcadeInside)->SetMaterial(TiledMaterial("street/carpet", 1.8f, PaintCarpet), 1);
  AddScenery(room, "ArcadeOutside", ArcadeOutside);
  AddSign(room, "SignArcade", {{kArcadeDoorway.position.x, 3.22f, kArcadeShell.minZ}}, {{3.6f, 0.95f}, kNavy, kYellow});
  AddSolidWithDoorway(room, {kArcadeShell.minX, kArcadeShell.maxX, kArcadeShell.minZ, kArcade.minZ}, kCeiling,
                      kArcadeDoorway.position.x, kDoorwaySize);
  AddSides(room, kArcade, kCeiling);
  // Fills the space between the ceiling and the roof line, so the building is solid on top.
  AddSolid(room, kArcadeShell.Min(kCeiling), kArcadeShell.Max(kArcadeRoofLine));
  // Far higher than the 2.72 that is visible, because this wall borders on the court and has to
  // stop the ball too.
  AddSolid(room, kYardWall.Min(), kYardWall.Max(kBallStopHeight));
  premises.arcadeDoors = AddLevelDoor(room, "ArcadeDoors", kArcadeDoorway, kArcadeLevel,
                                      [](MeshKit& kit) { RollerShutter(kit, kDoorwaySize, kSky); });
}

void BuildCourt(Object* root, Premises& premises) {
  Object* court = root->AddChild("CourtGrounds");
  court->AddChild("Court", kFreeThrowPoint);
  AddScenery(court, "CourtFloorAndFence", Court);
  AddSign(court, "SignCourt", {kCourtGate.position + Vec3(0, kFenceHeight - 0.2f, -0.05f)}, {{2.8f, 0.6f}, kOrange});
  // Runs on to the edge of the map, past the court itself, and is 0.2 thick with the fence line in
  // its middle.
  AddSolidWithDoorway(court, {kCourt.minX, kMap.maxX, kCourt.minZ - 0.1f, kCourt.minZ + 0.1f}, kBallStopHeight,
                      kCourtGate.position.x, kDoorwaySize);
  AddSides(court, kCourt, kBallStopHeight);
  premises.basketBallDoors = AddLevelDoor(court, "CourtGate", kCourtGate, kCourtLevel, [](MeshKit& kit) {
    // The gate is a piece of fence squeezed to the height of the doorway: a doorway of 2.4 would
    // give a scale of 2.4 / 3 = 0.8. Its ends are drawn in by 0.1 so that the posts stay inside
    // the opening.
    Fence(kit.At({}, {}, {1, kDoorwaySize.y / kFenceHeight, 1}), -kDoorwaySize.x / 2 + 0.1f, kDoorwaySize.x / 2 - 0.1f);
  });
}

}  // namespace Tillory::Quornfield

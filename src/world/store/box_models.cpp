/*
 * Draws cartons, trays and crates, with the origin in the middle of the box, and fits cartons with
 * four hinged flaps. All three draw their sides through ForEachWall, which gives each wall the
 * same local axes, and cartons and trays share one open shell. Meshes are cached by kind, size and
 * picture, so equal boxes share them. The flaps are separate objects moved by one shared
 * controller, and the order in which AddFlaps creates them decides which open first.
 */
#include "world/store/box_models.h"

#include "engine/anim/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"

namespace Tillory::Quornfield {
namespace {

using namespace Palette;

constexpr float kTapeWidth = 0.06f;
constexpr float kFlapSeconds = 0.4f;
// Measured from lying shut: 90 is upright, 180 is level outside the box, and the remaining 55 let
// the flap hang down.
constexpr float kOpenDegrees = 235;

std::string KeyOf(std::string_view kind, Vec3 size, std::string_view picture) {
  // Whatever changes the drawing has to be in the key, or two different boxes would get the same
  // mesh.
  return fmt::format("{} {} {} {} {}", kind, size.x, size.y, size.z, picture);
}

// Calls `draw` for each of the four walls, with a pen on the middle of its outside and the wall's width.
template <class Draw>
void ForEachWall(MeshKit& kit, Vec3 size, Draw draw) {
  // Even quarters are the sides at the ends of Z, as wide as size.x; odd ones are the ends of X,
  // as wide as size.z. For a box of 0.6 by 0.4, quarter 0 is 0.6 wide at z = -0.2. In the pen's
  // axes -Z points out of the box.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const bool isEnd = quarter % 2 == 1;
    const float out = (isEnd ? size.x : size.z) / 2;
    draw(kit.At({}, {0, 90.0f * quarter, 0}).At(-kForward * out), isEnd ? size.z : size.x, isEnd);
  }
}

void Sticker(MeshKit wall, Vec3 center, float side, const std::string& picture) {
  if (picture.empty()) return;
  // Backing and picture float 0.003 and 0.006 off the wall, so that they don't flicker against it
  // or each other.
  wall.Paint(kSnow).Panel(center - kForward * 0.003f, {side * 1.15f, side});
  wall.Picture(center - kForward * 0.006f, Vec2(side * 0.94f), Pictures::Get(picture));
}

// Four walls and a floor, darker towards the bottom of the inside.
void OpenShell(MeshKit& kit, Vec3 size, Color color) {
  const float top = size.y / 2;
  ForEachWall(kit, size, [&](MeshKit wall, float width, bool /*isEnd*/) {
    const float x = width / 2, in = x - kBoxWall;
    const Color dim{0.55f, 0.5f, 0.45f}, lit{0.9f, 0.88f, 0.85f};
    wall.Paint(color).Face({{-x, -top, 0}, {-x, top, 0}, {x, top, 0}, {x, -top, 0}}, {lit, kWhite, kWhite, lit});
    // The corners run the other way round from those of the outer face, which turns this one
    // towards the inside.
    wall.Face({{in, -top, kBoxWall}, {in, top, kBoxWall}, {-in, top, kBoxWall}, {-in, -top, kBoxWall}},
              {dim, lit, lit, dim});
    // The rim narrows from the outer width to the inner one, so neighbouring walls meet in a mitre
    // without overlapping.
    wall.Paint(color.Lighter(0.2f)).Face({{-x, top, 0}, {-in, top, kBoxWall}, {in, top, kBoxWall}, {x, top, 0}});
  });
  // The floor's edges end halfway through the walls, hidden between their two faces.
  kit.Paint(color.Darker(0.3f)).Box(kUp * (kBoxWall / 2 - top), {size.x - kBoxWall, kBoxWall, size.z - kBoxWall});
}

// Lies along +Z from its hinge.
MeshPtr FlapMesh(Vec2 size, bool taped) {
  // The key's third number is `taped` as 1 or 0, which keeps the two kinds of flap apart.
  return CachedMesh(KeyOf("Flap", {size, taped}, {}), [size, taped](MeshKit& kit) {
    kit.Paint(kCardboard.Lighter(taped ? 0.08f : 0)).Block({-size.x / 2, -0.004f, 0}, {size.x / 2, 0, size.y});
    if (!taped) return;
    // Half the tape's width lies along the free edge. The two long flaps meet there and make up
    // the full strip.
    kit.At({0, 0.0015f, size.y - kTapeWidth / 4}, {90, 0, 0}).Paint(kTape).Panel({}, {size.x, kTapeWidth / 2});
  });
}

// The long flaps, which are the first two joints, lie on top: they open first and close last.
void PoseFlaps(float openness, std::span<JointPose> pose) {
  for (size_t i = 0; i < pose.size(); ++i) {
    // The two spans overlap: at an openness of 0.5 the long flaps are at 0.5 / 0.7 = 0.71 of their
    // swing and the short ones at 0.2 / 0.7 = 0.29, before easing.
    const float own = i < 2 ? InverseLerp(0, 0.7f, openness) : InverseLerp(0.3f, 1, openness);
    // Multiplied onto the pose instead of replacing it, because each hinge has a yaw of its own.
    pose[i].rotation *= Euler(-kOpenDegrees * Eased(Ease::InOutSine, own), 0, 0);
  }
}

std::shared_ptr<const AnimatorController> FlapController() {
  const auto state = [](std::string name, float from, float to) {
    return AnimatorState{.name = std::move(name),
                         .seconds = kFlapSeconds,
                         .loop = false,
                         .clip = [from, to](const Animator&, float phase,
                                            std::span<JointPose> pose) { PoseFlaps(Lerp(from, to, phase), pose); },
                         .speedParameter = "SpeedMul"};
  };
  const auto isOpen = [](const Animator& animator) { return animator.Bool("Open"); };
  // Closing runs the same pose function from 1 to 0, which reverses the order of the flaps. It
  // ends in the pose of Sealed, so no transition leads back there.
  static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
      .states = {state("Sealed", 0, 0), state("Opening", 0, 1), state("Closing", 1, 0)},
      .transitions = {{.to = "Opening", .when = isOpen, .fadeSeconds = 0.05f},
                      {.from = "Opening", .to = "Closing", .when = std::not_fn(isOpen), .fadeSeconds = 0.05f}}});
  return controller;
}

}  // namespace

MeshPtr CartonMesh(Vec3 size, const std::string& picture) {
  return CachedMesh(KeyOf("Carton", size, picture), [size, picture](MeshKit& kit) {
    OpenShell(kit, size, kCardboard);
    ForEachWall(kit, size, [&](MeshKit wall, float width, bool isEnd) {
      // The sticker grows with the carton up to 0.17: a height of 0.15 gives 0.117, and from about
      // 0.22 the limit holds.
      const float side = std::min(size.y * 0.78f, 0.17f);
      if (isEnd) {
        // Carries the tape of the long flaps' seam over the edge, as that seam runs along X to
        // these two walls. The sticker below is smaller and lower to leave room for it.
        wall.Paint(kTape).Panel({0, size.y / 2 - 0.02f, -0.002f}, {kTapeWidth, 0.04f});
        Sticker(wall, -kUp * 0.02f, side * 0.75f, picture);
        return;
      }
      wall.Paint(kGreen).Panel({0, -size.y * 0.22f, -0.0015f}, {width, 0.028f});
      Sticker(wall, {}, side, picture);
      if (!wall.Fine()) return;
      wall.Picture({width * 0.36f, size.y * 0.16f, -0.002f}, Vec2(0.06f), Pictures::Get("icon/arrow-fat-lines-up"),
                   kDarkWood);
    });
  });
}

MeshPtr TrayMesh(Vec3 size, const std::string& picture) {
  return CachedMesh(KeyOf("Tray", size, picture), [size, picture](MeshKit& kit) {
    // The walls are low, to show the produce; the posts carry the next tray.
    const Vec3 walls{size.x, size.y * 0.62f, size.z};
    // Lowers the walls so that their bottom meets the tray's: at a height of 0.2 they are 0.124
    // high and move down by 0.038.
    MeshKit low = kit.At(kUp * ((walls.y - size.y) / 2));
    OpenShell(low, walls, kPaleWood);
    ForEachWall(low, walls, [&](MeshKit wall, float width, bool /*isEnd*/) {
      wall.Paint(kWood).Panel(-kForward * 0.0015f, {width, 0.008f});
      Sticker(wall, {}, walls.y * 0.86f, picture);
    });
    ForEachWall(kit, size, [&](MeshKit wall, float width, bool /*isEnd*/) {
      // Each wall draws just the post at one of its ends, which makes four posts for the four
      // corners.
      wall.Paint(kWood).Box({width / 2 - 0.01f, 0, 0.01f}, {0.026f, size.y, 0.026f});
    });
  });
}

MeshPtr CrateMesh(Vec3 size, const std::string& picture) {
  return CachedMesh(KeyOf("Crate", size, picture), [size, picture](MeshKit& kit) {
    constexpr float kBatten = 0.055f, kProud = 0.014f;
    // The boards are set back by kProud on every side, so the battens, which reach the full size,
    // stand out from them. The sticker is moved in by the same amount to lie on the boards.
    kit.Paint(kPaleWood).Box({}, size - 2 * kProud);
    ForEachWall(kit, size, [&](MeshKit wall, float width, bool /*isEnd*/) {
      const float edge = (size.y - kBatten) / 2;
      wall.Paint(kWood).Box({(width - kBatten) / 2, 0, kBatten / 2}, {kBatten, size.y, kBatten});
      for (const float y : {-edge, edge}) {
        wall.Paint(kWood.Lighter(0.1f)).Box({0, y, kBatten / 2}, {width - 2 * kBatten, kBatten, kBatten});
      }
      Sticker(wall, kForward * kProud, 0.26f, picture);
    });
    kit.DarkenBelow(size.y / 2, 0.15f);
  });
}

std::vector<MeshRenderer*> AddFlaps(Object* carton, Vec3 size, Animator* animator) {
  std::vector<MeshRenderer*> flaps;
  std::vector<Object*> hinges;
  // The long pair has to come first: both isLong below and PoseFlaps go by position in this list.
  for (const float yaw : {0.0f, 180.0f, 90.0f, 270.0f}) {
    const bool isLong = flaps.size() < 2;
    // Both kinds reach just short of half of size.z, so the long pair leaves a gap of 0.002 where
    // it meets.
    const Vec2 flap{isLong ? size.x : size.z - 2 * kBoxWall, size.z / 2 - 0.001f};
    // A flap is 0.004 thick below its hinge. The long ones fill 0 to 0.004 above the rim and the
    // short ones end 0.001 under it, so the layers never touch when shut.
    const Vec3 hinge =
        Euler(0, yaw, 0) * Vec3(0, size.y / 2 + (isLong ? 0.004f : -0.001f), -(isLong ? size.z : size.x) / 2);
    flaps.push_back(AddModel(carton, "Flap", FlapMesh(flap, isLong), hinge, {0, yaw, 0}));
    hinges.push_back(flaps.back()->Owner());
  }
  animator->SetJoints(hinges);
  animator->SetController(FlapController());
  return flaps;
}

}  // namespace Tillory::Quornfield

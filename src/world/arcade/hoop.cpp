// The hoop with its scoreboard, the ball, and the unseen edge of the court.
#include "arcade/basket_ball.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "player/player_interaction_controller.h"
#include "world/arcade/build_arcade.h"
#include "world/core/sound_bank.h"
#include "world/hub/loop_animation.h"
#include "world/street/scenery.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {

namespace {
using namespace Palette;

// From the foot of the post.
constexpr Vec3 kRing{0, 2.9f, -1.2f};
constexpr float kRingRadius = 0.32f;  // Kinder than a real one.
constexpr Vec3 kBoard{0, 3.3f, -0.8f};
constexpr Vec3 kBoardSize{1.8f, 1.15f, 0.07f};
constexpr float kBallRadius = 0.13f;
// Looking at the ring from the free-throw line, about half a charge scores.
constexpr float kBallKilograms = 1.4f;
// As long as the gauge on the action button takes to fill.
constexpr float kFullChargeSeconds = 1;

// The post's foot is the origin and the ring's side is negative Z, the frame that kRing, kBoard
// and the solids share.
void ModelHoop(MeshKit& kit) {
  kit.Paint(kNavy).Tube({{}, {0, 2.7f, 0}, {0, 3.15f, -0.25f}, kBoard + kForward * 0.04f}, 0.075f, 8);
  kit.Box({0, 4.2f, kBoard.z + 0.03f}, {1.56f, 0.62f, 0.08f}, 0.02f);
  kit.Paint(kOrange).Cylinder({}, 0.17f, 1.5f, 12, 0.04f);
  kit.Paint(kSnow).Box(kBoard, kBoardSize, 0.02f);
  MeshKit face = kit.At(kBoard - kForward * (kBoardSize.z / 2));
  // The panels lie on one another, each 3 mm further out than the last (3, 6, 9, 12 mm), so that
  // no two surfaces share a depth and flicker.
  face.Paint(kRed).Panel({0, 0, -0.003f}, {1.7f, 1.05f}).Paint(kSnow).Panel({0, 0, -0.006f}, {1.6f, 0.95f});
  face.Paint(kRed).Panel({0, -0.15f, -0.009f}, {0.66f, 0.5f}).Paint(kSnow).Panel({0, -0.15f, -0.012f}, {0.56f, 0.4f});
  // The ring's back edge is at z = -0.88 and the board's face at -0.835. The small bracket spans
  // -0.89 to -0.81 and so joins them.
  kit.Paint(kRed)
      .Torus(kRing, kRingRadius, 0.018f, 20)
      .Box({0, kRing.y - 0.02f, kBoard.z - 0.05f}, {0.16f, 0.08f, 0.08f});
}

// Knots count from the ring's centre, so the mesh has to be placed at kRing. Each strand is drawn
// twice, leaning either way by half a step (18 degrees) per knot. Strand 0 leaning right and
// strand 1 leaning left therefore meet at step 0.5, and such crossings form the diamonds.
void ModelNet(MeshKit& kit) {
  constexpr int kStrands = 10;
  const auto knot = [](float step, float radius, float drop) {
    return Euler(0, step * 360 / kStrands, 0) * Vec3(0, -drop, radius);
  };
  kit.Paint(kSnow);
  for (float i = 0; i < kStrands; ++i) {
    for (const float twist : {-0.5f, 0.5f}) {
      kit.Tube({knot(i, kRingRadius, 0), knot(i + twist, 0.25f, 0.16f), knot(i + 2 * twist, 0.19f, 0.32f),
                knot(i + 3 * twist, 0.17f, 0.48f)},
               0.007f, 3);
    }
  }
}

void ModelBall(MeshKit& kit) {
  kit.Paint(Color::Hex(0xF07F2E)).Sphere({}, kBallRadius, 18).Paint(kInk);
  // Seams stand 2 mm proud of the ball: 0.128 plus a tube of 0.004 gives 0.132 against a radius of
  // 0.13.
  kit.Torus({}, kBallRadius - 0.002f, 0.004f, 24);
  // Upright rings show on both sides of the ball, so yaws within half a turn are enough.
  for (const float yaw : {0, 60, 120}) kit.At({}, {90, yaw, 0}).Torus({}, kBallRadius - 0.002f, 0.004f, 24);
}

// Returns the object so that callers can go on to make its collider a trigger, as the court edge
// and the goal do.
Object* AddBoxOnLayer(Object* parent, Vec3 center, Vec3 size, int layer, Vec3 euler = {}) {
  Object* const object = parent->AddChild("Solid", center, euler);
  object->SetLayer(layer);
  object->Add<BoxCollider>(size);
  return object;
}

void AddHoopSolids(Object* hoop) {
  constexpr int kRimPieces = 14;
  AddBoxOnLayer(hoop, kUp * 1.5f, {0.34f, 3, 0.34f}, Layers::kObstacle);
  // Growing by 0.6 and rising by 0.3 keeps the lower edge at 2.725 and lifts the top from 3.875 to
  // 4.475, so balls also bounce off most of the scoreboard above.
  AddBoxOnLayer(hoop, kBoard + kUp * 0.3f, kBoardSize + kUp * 0.6f, Layers::kObstacle);
  for (float i = 0; i < kRimPieces; ++i) {
    const Vec3 turn(0, i * 360 / kRimPieces, 0);
    // A ring of short bars leaves the middle open for the ball. Each of the 14 has about 0.144 m
    // of the circle to cover, so a length of 0.15 makes neighbours overlap slightly.
    AddBoxOnLayer(hoop, kRing + Euler(turn) * kForward * kRingRadius, {0.15f, 0.03f, 0.03f}, Layers::kObstacle, turn);
  }
}

Animator* AddNet(Object* hoop) {
  Object* const net = AddModel(hoop, "Net", MakeMesh(ModelNet), kRing)->Owner();
  const auto swish = [](const Animator&, float phase, std::span<JointPose> pose) {
    // The net stretches, shortens and stretches again, less each time: about 1.375 at phase 1/6
    // and 0.775 at 1/2. The last factor brings it back to 1 at the end. Its origin is at the ring,
    // so the top stays attached.
    pose[0].scale.y = 1 + 0.45f * std::sin(phase * 3 * kPi) * (1 - phase);
  };
  // With no fade the net reacts the moment the ball drops through.
  return AddAnimator(
      net, {net},
      {{{.name = "Still", .loop = false}, {.name = "Goal", .seconds = 0.8f, .loop = false, .clip = swish}},
       {{.to = "Goal", .trigger = "BasketBallGoalTrigger", .fadeSeconds = 0}}});
}

void AddScoreboard(Object* hoop, BasketBall& ball) {
  // The screen floats 5 mm in front of the box that ModelHoop puts at this height, whose face is
  // at z = -0.81.
  const auto board =
      Kit::WorldScreen(hoop->AddChild("Scoreboard", {0, 4.2f, kBoard.z - 0.015f}), "Scores", {400, 150}, 1.48f);
  const auto row = Kit::Plate(board, kInk, 8).Fill().AsRow(0, 8);
  const auto addScore = [&](std::string_view term, Color color) {
    const auto column = Kit::Column(row, 0).Grow();
    Kit::Label(column, term, {26, kWhite, true}).Size(184, 38);
    return Kit::PlainLabel(column, "", {64, color, true}).Size(184, 88);
  };
  ball.currentScoreTmp = addScore("HoopStreak", kLime);
  ball.highScoreTmp = addScore("HoopBest", kYellow);
}

// Far enough out that a ball in the hands of someone at the fence does not reach it.
void AddCourtEdge(Object* root) {
  constexpr float kThickness = 2;
  constexpr float kHeight = 60;
  const FloorPlan::Area inside = FloorPlan::kCourt.Grown(1);
  // Y stays zero here because the height is added separately below.
  const Vec3 reach(inside.Width() + kThickness, 0, inside.Depth() + kThickness);
  for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
    // Along its own axis a wall is kThickness deep, along the other it takes `reach`. That extra
    // length makes neighbouring walls overlap at the corners and leaves no gap.
    const Vec3 size = glm::mix(reach, Vec3(kThickness), glm::abs(side)) + kUp * kHeight;
    // Half of `reach` puts the inner face exactly on the area's border: with a width of 20 the
    // centre is at 11 and the wall runs from 10 to 12. As triggers the walls notice the ball
    // without stopping it.
    AddBoxOnLayer(root, inside.Center() + side * reach / 2.0f, size, Layers::kCourtEdge)
        ->Get<Collider>()
        ->SetTrigger(true);
  }
}

void AddBallSounds(BasketBall& ball) {
  const SoundBank bank = SoundBank::Load();
  // A source for each sound, so that one clip need not be swapped out for another.
  const auto source = [&](const char* name) {
    AudioSource* const added = ball.Owner()->Add<AudioSource>();
    added->clip = bank.Clip(name);
    return added;
  };
  ball.bounceAudioSource = source("BallBounce");
  ball.throwAudioSource = source("BallThrow");
  ball.goalAudioSource = source("BallGoal");
  ball.scoreResetAudioSource = source("BallStreakLost");
}

BasketBall& AddBall(Object* spawnPoint) {
  // The ball is no child of its spawn point. It takes the position once and then moves freely.
  Object* const object = Object::Create("BasketBall");
  object->SetPosition(spawnPoint->Position());
  object->Add<MeshRenderer>(MakeMesh(ModelBall), ContactShadow::Round);
  object->Add<SphereCollider>(kBallRadius)->SetSurface(0.9f, 0.62f);
  object->SetLayer(Layers::kResting);

  BasketBall& ball = *object->Add<BasketBall>();
  ball.outline = object->Add<Outline>();
  ball.rb = object->Add<RigidBody>(kBallKilograms);
  ball.rb->SetDamping(0.02f, 0.85f);
  // The tagged player, with its interaction controller, has to exist before the court is built.
  ball.cam = Object::FindByTag("Player")->Get<PlayerInteractionController>()->cam;
  ball.duration = kFullChargeSeconds;
  ball.basketBallSpawnPoint = spawnPoint;
  ball.groundLayerMask = LayerMask::Of({Layers::kGround});
  ball.boundaryLayerMask = LayerMask::Of({Layers::kCourtEdge});
  AddBallSounds(ball);
  return ball;
}
}  // namespace

void BuildHoopAndBall() {
  Object* const root = Object::Create("Basketball");
  Object* const hoop = AddScenery(root, "Hoop", ModelHoop, FloorPlan::kHoop)->Owner();
  AddHoopSolids(hoop);
  AddCourtEdge(root);

  // The point marks the ball's centre, hence the lift by one radius. The ball comes before the net
  // and scoreboard because both are stored in its fields.
  BasketBall& ball = AddBall(root->AddChild("BallSpawnPoint", FloorPlan::kFreeThrowPoint + Vec3(0, kBallRadius, 1)));
  ball.basketBallNetAnimator = AddNet(hoop);
  AddScoreboard(hoop, ball);
  // The goal lies 12 cm below the ring. Its corners are about 0.23 m from the middle, well within
  // the ring's 0.32, so a ball that rolls along the outside of the rim does not touch it.
  Object* const goal = AddBoxOnLayer(hoop, kRing - kUp * 0.12f, {0.32f, 0.04f, 0.32f}, Layers::kIgnoreRaycast);
  goal->name = "Ring";
  goal->tag = BasketBall::kGoalTag;
  goal->Get<Collider>()->SetTrigger(true);
  ball.basketBallGoalPointAvoider = goal;
}

}  // namespace Tillory::Quornfield

/*
 * Builds the two arcade cabinets from code and content, then the hoop and ball. AddCabinet creates
 * the object, its game, model, sign, camera and screens, and returns the game with the playfield
 * on its screen. BuildArcade passes that pair to the builder of the game in question. The tuning
 * has to be set before the screens are built, because the locked screen prints the energy price
 * from it.
 */
#include "world/arcade/build_arcade.h"

#include "arcade/arcade_rovev_edo.h"
#include "arcade/arcade_vavazo_vizov.h"
#include "engine/io/record.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"
#include "world/arcade/cabinet_screens.h"
#include "world/arcade/playfield.h"
#include "world/street/scenery.h"

namespace Tillory::Quornfield {

// A section for each cabinet, and the birds for the skater game alone.
struct ArcadeContent {
  CabinetTuning VavazoVizov;
  CabinetTuning RovevEdo;
  BirdChances birds;
};
TILLORY_RECORD(ArcadeContent, VavazoVizov, RovevEdo, birds)

namespace {
using namespace Palette;

constexpr char kContentFile[] = "arcade.json";
constexpr Vec2 kScreenMetres{0.96f, 0.6f};
// Used by the model and by the mount of the live screen. Both need the same centre and lean, or
// the picture would not lie on the modelled glass.
constexpr Vec3 kScreenCenter{0, 1.46f, -0.14f};
constexpr float kScreenLean = 10;
// The inner width only; the side panels stand outside it.
constexpr float kHalfWidth = 0.58f;
// The screen then fills the view between the HUD and the banner.
constexpr float kViewDistance = 1.09f;
// At 1.09 m this shows 2 * 1.09 * tan(20), about 0.79 m in height. The screen is 0.6 m high, which
// leaves some 0.19 m for what lies above and below.
constexpr float kViewDegrees = 40;

struct CabinetLook {
  Color body;
  Color trim;
  const char* art;  // On its sides, and on the screen while that is off.
};

// The kit arrives already moved and tilted, so these places are relative to the middle of the
// desk.
void ModelControls(MeshKit desk) {
  desk.Paint(kInk).Box({}, {2 * kHalfWidth, 0.07f, 0.36f}, 0.015f);
  desk.Paint(kSteel).Cylinder({-0.3f, 0, 0}, 0.012f, 0.12f, 6).Paint(kRed).Sphere({-0.3f, 0.13f, 0}, 0.036f);
  float x = 0.08f;
  // std::exchange gives the old x and then moves it on, so the three buttons stand at 0.08, 0.21
  // and 0.34.
  for (const Color& color : {kYellow, kLime, kSky})
    desk.Paint(color, Finish::Glow).Cylinder({std::exchange(x, x + 0.13f), 0, 0}, 0.042f, 0.055f, 12, 0.008f);
}

void ModelCabinet(MeshKit& kit, const CabinetLook& look) {
  // The side panels' outline: depth, with the front to the left, against height.
  const std::vector<Vec2> side = {{-0.3f, 0},     {-0.3f, 0.8f},   {-0.56f, 0.9f}, {-0.56f, 1.02f}, {-0.27f, 1.12f},
                                  {-0.17f, 1.8f}, {-0.32f, 1.88f}, {-0.32f, 2.2f}, {0.4f, 2.2f},    {0.4f, 0}};
  // The panels are centred at 0.605 on either side and are 0.05 thick, so they reach from 0.58 to
  // 0.63 and touch the body without cutting into it.
  for (const float x : {-kHalfWidth - 0.025f, kHalfWidth + 0.025f}) {
    kit.Paint(look.body).At({x, 0, 0}, {0, -90, 0}).Extrude(side, -0.025f, 0.025f);
    // Pushed outwards by 0.028 from the panel's middle, the art lies 0.003 in front of its face,
    // which ends at 0.025. In the same plane the two would flicker.
    kit.At({x + std::copysign(0.028f, x), 1.4f, 0.1f}, {0, x > 0 ? -90 : 90, 0})
        .Picture({}, Vec2(0.5f), Pictures::Get(look.art));
  }
  kit.Paint(look.body.Darker(0.25f)).Block({-kHalfWidth, 0, -0.27f}, {kHalfWidth, 1.05f, 0.38f});
  // The upper body starts further back than the lower one, and the second block juts forward above
  // it. The gap between them is where the screen sits.
  kit.Block({-kHalfWidth, 1.05f, -0.03f}, {kHalfWidth, 2.18f, 0.38f})
      .Block({-kHalfWidth, 1.87f, -0.29f}, {kHalfWidth, 2.18f, 0});
  kit.Paint(kSlate).Box({0, 0.5f, -0.275f}, {0.42f, 0.46f, 0.03f}, 0.01f);
  kit.Paint(look.trim, Finish::Glow)
      .Box({0, 1.875f, -0.29f}, {2 * kHalfWidth, 0.02f, 0.02f})
      .Box({0, 0.1f, -0.275f}, {2 * kHalfWidth, 0.03f, 0.02f});
  for (const float x : {-0.09f, 0.09f}) kit.Box({x, 0.6f, -0.29f}, {0.07f, 0.1f, 0.02f});
  ModelControls(kit.At({0, 0.98f, -0.37f}, {-12, 0, 0}));

  MeshKit screen = kit.At(kScreenCenter, {kScreenLean, 0, 0});
  screen.Paint(kInk).Box({0, 0, 0.03f}, {2 * kHalfWidth, 0.88f, 0.04f});
  // The front of the cabinet is towards negative z, so the smaller offset is nearer the player:
  // rim at 0.008, glass at 0.006, art at 0.004. The rim is 0.024 larger than the glass, which
  // leaves 0.012 showing on each side.
  screen.Paint(look.trim, Finish::Glow).Panel({0, 0, 0.008f}, kScreenMetres + 0.024f);
  screen.Paint(kNavy.Darker(0.5f), Finish::Glow).Panel({0, 0, 0.006f}, kScreenMetres);
  screen.Picture({0, 0, 0.004f}, Vec2(0.34f), Pictures::Get(look.art));
}

// Returns its playfield.
template <class Game>
std::pair<Game*, Playfield> AddCabinet(const CabinetTuning& tuning, FloorPlan::Spot spot, CabinetLook look) {
  // Nameless at first, because the name comes from the game component added below.
  Object* const root = Object::Create("");
  root->SetPose(spot.position, spot.Rotation());
  root->SetLayer(Layers::kResting);
  // Matches the outer measures of the model: 1.26 wide across both panels, from the floor to 2.2,
  // and in depth from -0.56 to 0.4.
  root->Add<BoxCollider>(Vec3(2 * kHalfWidth + 0.1f, 2.2f, 0.96f), Vec3(0, 1.1f, -0.08f));
  Game* const game = root->Add<Game>();
  const std::string name(EnumName(game->_gameName));
  // The message names the entry at fault, as the game's name followed by the field.
  if (tuning.difficultyLevels.empty()) FailContent(kContentFile, name + ".difficultyLevels: needs the first step");
  root->name = name;
  game->tuning = tuning;

  MeshRenderer* const model = AddModel(root, "Cabinet", MakeMesh([look](MeshKit& kit) { ModelCabinet(kit, look); }));
  model->contactShadow = ContactShadow::Square;
  // Set on the model's own object, apart from the sign and the screens.
  game->outline = model->Owner()->Add<Outline>();
  const auto marquee =
      Kit::WorldScreen(root->AddChild("Marquee", {0, 2.03f, -0.295f}), "MarqueeSign", {440, 104}, 2 * kHalfWidth);
  Kit::Plate(marquee, look.trim, 0).Fill()->SetGradient(look.body);
  Kit::PlainLabel(marquee, name, {56, kWhite, true, true}).Fill();

  Object* const mount = root->AddChild("ScreenMount", kScreenCenter, {kScreenLean, 0, 0});
  // Placed straight back from the leaning mount, so the camera faces the screen squarely in spite
  // of the lean.
  mount->AddChild("CabinetCamera", -kForward * kViewDistance)->Add<VirtualCamera>()->fieldOfView = kViewDegrees;
  game->_playerPoint = root->AddChild("PlayerPoint", {0, 0, -1.6f});
  // The cabinet's own yaw makes the player at the point in front look towards it.
  game->_leaveArcadeCamAngle = {6, spot.yaw};
  return {game, Playfield(*game, BuildCabinetScreens(*game, mount, kScreenMetres.x, look.body))};
}
}  // namespace

void BuildArcade() {
  const auto content = LoadContent<ArcadeContent>(kContentFile);
  const auto [plane, sky] = AddCabinet<ArcadeVavazoVizov>(content.VavazoVizov, FloorPlan::kArcadeCabinets[0],
                                                          {kBlue, kSky, "emoji/1f6e9-fe0f"});
  BuildPlaneGame(*plane, sky);
  const auto [skater, street] =
      AddCabinet<ArcadeRovevEdo>(content.RovevEdo, FloorPlan::kArcadeCabinets[1], {kPurple, kPink, "emoji/1f6f9"});
  // Set before the builder runs, so the chances are in place when it gets the game.
  skater->birds = content.birds;
  BuildSkaterGame(*skater, street);
  BuildHoopAndBall();
}

}  // namespace Tillory::Quornfield

/*
 * Builds the sliding door of the shop, with one pair of leaves for the open shop and one for the
 * closed. BuildShopDoor makes the aim box, the track and the gate, and AddLeaves adds each pair
 * with its sign and outline. The pair that is active senses people ten times a second and slides
 * its leaves. Both pairs set the size of the same aim box when enabled, so only one should be
 * active at a time.
 */
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "store/gate.h"
#include "world/floor_plan.h"
#include "world/models/mesh_kit.h"
#include "world/models/palette.h"
#include "world/store/fixtures.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

constexpr Vec2 kLeaf{FloorPlan::kDoorwaySize.x / 2, FloorPlan::kDoorwaySize.y};
// The leaves run along the inside of the wall.
constexpr float kTrackZ = FloorPlan::kWallThickness / 2 + 0.1f;
// A leaf moves by its own width less 0.06, so that much of it still shows in the doorway when it
// stands aside.
constexpr float kTravel = kLeaf.x - 0.06f;
constexpr float kSlideSeconds = 0.45f;
constexpr float kSensorRadius = 1;
constexpr float kSensorSeconds = 0.1f;
constexpr Vec2 kSignSize{0.72f, 0.3f};
// "Closed" hangs on the right leaf, "open" over the way in.
constexpr Vec3 kClosedSignCenter{kLeaf.x / 2, 1.5f, 0};
// The pair sits at kTrackZ, so the negative depth brings this sign back to the middle of the wall.
constexpr Vec3 kOpenSignCenter{0, kLeaf.y - 0.26f, -kTrackZ};
constexpr float kOpenAimHeight = 0.55f;

// The door in one state of the shop. Open, its leaves stay aside; closed, they part only for whoever walks up, as the
// player must carry stock in and the last customers must get out.
class SlidingLeaves final : public Component {
 public:
  bool staysApart = false;
  Ref<Object> left;
  Ref<Object> right;
  Ref<BoxCollider> aim;

 private:
  void OnEnable() override {
    // It takes over from the other state, so it starts as that one stood.
    apart = !staysApart;
    // The leaves differ from their closed position only in X, so negating the right one's position
    // mirrors it to the left.
    right->SetLocalPosition(kRight * (apart ? kTravel : 0));
    left->SetLocalPosition(-right->LocalPosition());
    // The first call finds `apart` opposite to `staysApart` and starts the slide: leaves of an
    // open shop begin shut and part, those of a closed one begin apart and shut unless someone is
    // near. Starting at the target would show no movement.
    InvokeRepeating("Sense", 0, kSensorSeconds, [this] { Slide(staysApart || SomeoneIsNear()); });

    // An open doorway is for walking through: only its top, where the sign hangs, answers.
    const float height = staysApart ? kOpenAimHeight : kLeaf.y;
    aim->SetSize({2 * kLeaf.x, height, FloorPlan::kWallThickness});
    // Keeps the top of the box at the top of the doorway for either height. At 0.55 it covers the
    // open sign, whose lower edge is 0.41 below the top.
    aim->SetCenter(kUp * (kLeaf.y - height / 2));
  }

  void OnDisable() override { CancelAllInvokes(); }

  bool SomeoneIsNear() const {
    constexpr LayerMask kWalkers = LayerMask::Of({Layers::kPlayer, Layers::kPeople});
    return Physics::CheckSphere(Owner()->Position() + kUp, kSensorRadius, kWalkers);
  }

  void Slide(bool toApart) {
    // Sensing repeats every 0.1 seconds but a slide takes 0.45, so without this check each call
    // would restart the movement.
    if (std::exchange(apart, toApart) == toApart) return;
    for (const auto& [leaf, way] : {std::pair{left, -kTravel}, std::pair{right, kTravel}}) {
      // A slide may be turned round halfway. Stopping the old tween lets the new one start from
      // where the leaf is, with no second tween pulling at it.
      Tween::StopAll(leaf);
      Tween::LocalPositionX(leaf, apart ? way : 0, kSlideSeconds).WithEase(Ease::InOutSine);
    }
  }

  bool apart = false;
};

// The leaf extends from X = 0, the middle of the doorway, to the right. It is symmetric in depth,
// so the same mesh turned by 180 degrees serves as the left leaf.
void RightLeaf(MeshKit& kit) {
  constexpr float kFrame = 0.07f, kHalfDepth = 0.025f;
  const auto bar = [&kit](Vec2 min, Vec2 max) { kit.Block({min, -kHalfDepth}, {max, kHalfDepth}, 0.01f); };
  kit.Paint(Palette::kGreen);
  bar({0, 0}, {kFrame, kLeaf.y});
  bar({kLeaf.x - kFrame, 0}, kLeaf);
  bar({kFrame, 0}, {kLeaf.x - kFrame, 0.3f});
  bar({kFrame, kLeaf.y - kFrame}, {kLeaf.x - kFrame, kLeaf.y});
  kit.Paint(Palette::kSteel).Box({0.035f, 1.05f, 0}, {0.028f, 0.42f, 0.072f}, 0.01f);
  // The pane is 0.07 smaller than the leaf, so it ends 0.035 from each edge, half way into the
  // frame bars.
  kit.Paint(Palette::kGlass, Finish::Glass).Box({kLeaf / 2.0f, 0}, {kLeaf - kFrame, 0.008f});
}

void AddSign(Object* holder, Vec3 center, std::string_view term, Color color) {
  AddModel(holder, "Sign", MakeMesh([center, color](MeshKit& kit) {
             const Vec3 top = center + kUp * (kSignSize.y / 2), spread = kRight * 0.24f;
             kit.Paint(color).Box(center, {kSignSize, 0.04f}, 0.018f);
             kit.Paint(Palette::kCream).Tube({top - spread, top + kUp * 0.13f, top + spread}, 0.009f, 4);
           }));
  // One print for each side of the board. The offset is turned along with it, so each lies 0.023
  // from the centre, 0.003 clear of the board's surface.
  for (const float yaw : {0.0f, 180.0f}) {
    const auto face = Kit::WorldScreen(holder, "SignFace", kSignSize * 400.0f, kSignSize.x);
    face.Owner()->SetLocalPose(center + Euler(0, yaw, 0) * Vec3(0, 0, -0.023f), Euler(0, yaw, 0));
    Kit::Plate(face, color, 16).Fill({8, 8, 8, 8})->SetBorder(Palette::kCream, 5);
    const auto word = Kit::Label(face, term).Fill({20, 20, 20, 20});
    word->SetFontSize(64);
    word->SetBold(true);
    word->SetWraps(false);
    word->SetColor(kWhite);
  }
}

Outline* AddLeaves(Gate* gate, BoxCollider* aim, bool shopIsOpen) {
  Object* pair = gate->Owner()->AddChild(shopIsOpen ? "OpenLeaves" : "ClosedLeaves", kForward * kTrackZ);
  auto* leaves = pair->Add<SlidingLeaves>();
  leaves->staysApart = shopIsOpen;
  leaves->aim = aim;
  const MeshPtr leaf = CachedMesh("DoorLeaf", RightLeaf);
  leaves->right = AddModel(pair, "RightLeaf", leaf)->Owner();
  leaves->left = AddModel(pair, "LeftLeaf", leaf, {}, {0, 180, 0})->Owner();
  if (shopIsOpen) {
    AddSign(pair, kOpenSignCenter, "DoorSignOpen", Palette::kLeaf);
  } else {
    // Hung on the leaf itself, so it moves along when the leaf slides; the open sign belongs to
    // the pair and stays in place.
    AddSign(leaves->right, kClosedSignCenter, "DoorSignClosed", Palette::kRed);
  }
  // The door starts with the closed pair showing.
  pair->SetActive(!shopIsOpen);
  return pair->Add<Outline>();
}

}  // namespace

Gate* BuildShopDoor() {
  Object* door = Object::Create("ShopDoor");
  door->SetPose(FloorPlan::kDoorway.position, FloorPlan::kDoorway.Rotation());
  auto* aim = door->Add<BoxCollider>();
  aim->SetTrigger(true);

  AddModel(door, "Track", MakeMesh([](MeshKit& kit) {
             // Twice as wide as the doorway, as a leaf standing aside reaches 2 * kLeaf.x - 0.06
             // from the middle and must still hang under the track.
             kit.Paint(Palette::kSteel).Box({0, kLeaf.y + 0.05f, kTrackZ - 0.03f}, {4 * kLeaf.x, 0.12f, 0.16f}, 0.02f);
           }));

  auto* gate = door->Add<Gate>();
  gate->interactionType = InteractionType::ShopGate;
  gate->OpenOutline = AddLeaves(gate, aim, true);
  gate->CloseOutline = AddLeaves(gate, aim, false);
  // Each outline sits on the object of its pair, so its owner is what has to be switched on or off
  // for that state.
  gate->OpenMesh = gate->OpenOutline->Owner();
  gate->CloseMesh = gate->CloseOutline->Owner();
  door->SetLayer(Layers::kResting);
  return gate;
}

}  // namespace Tillory::Quornfield

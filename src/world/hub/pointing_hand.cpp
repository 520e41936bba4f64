#include "world/hub/pointing_hand.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "world/hub/loop_animation.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kHandSize = 76;
constexpr Vec2 kFingertip{0.42f, 0.93f};
constexpr float kTiltDegrees = 28;

// The fingertip rests at a corner of the button and the hand hangs outside it, so the button's words stay in view:
// below and to the right, or, where the screen ends below the button, from above, where the thumbs' other buttons
// are not.
constexpr Vec2 kBelowRight{0.86f, 0.14f};
constexpr Vec2 kBelowLeft{0.14f, 0.14f};
constexpr Vec2 kFromAbove{0.5f, 0.88f};
constexpr float kFromAboveTurn = 180;
constexpr float kRoomForTheHand = kHandSize * 1.15f;

struct Hand {
  Object* root;
  Object* ripple;
  Object* finger;
};

Hand AddHand(Object* target) {
  auto root = Kit::Group(target, kPointingHandName).Size(1, 1).At(Anchor::kCenter).Hidden();
  root->SetPaintsOnTop(true);
  auto ripple = Kit::Circle(root, Theme::kAmber.WithAlpha(0.3f), 56);
  ripple->SetBorder(kWhite, 4);
  auto finger = Kit::Icon(root, "emoji/1f446", kHandSize);
  finger.Transform()->SetPivot(kFingertip);
  finger.Owner()->SetLocalEuler({0, 0, kTiltDegrees});
  return {root, ripple, finger};
}

class HandBeside : public Component {
 public:
  Ref<RectTransform> target;

 private:
  enum class Side { kBelowRight, kBelowLeft, kAbove };

  void LateUpdate() override {
    // Screen rectangles count up from the bottom.
    const Rect rect = target->ScreenRect();
    const float room = kRoomForTheHand * Canvas::ScreenScale();
    Side side = Side::kBelowRight;
    if (rect.min.y < room) {
      side = Side::kAbove;
    } else if (Input::ScreenSize().x - rect.max.x < room) {
      side = Side::kBelowLeft;
    }
    if (placed && side == shown) return;
    placed = true;
    shown = side;
    const Vec2 corner = side == Side::kAbove ? kFromAbove : side == Side::kBelowLeft ? kBelowLeft : kBelowRight;
    RectTransform::Of(Owner())->Place(corner);
    Owner()->SetLocalEuler({0, 0, side == Side::kAbove ? kFromAboveTurn : 0});
    // Mirrored, the hand hangs to the left of its fingertip.
    Owner()->SetLocalScale({side == Side::kBelowLeft ? -1 : 1, 1, 1});
  }

  bool placed = false;
  Side shown = Side::kBelowRight;
};

void AddTap(const Hand& hand) {
  AddLoop(hand.root, {hand.ripple, hand.finger}, 0.9f, [](float phase, std::span<JointPose> pose) {
    const float lift = Pulse(phase);
    pose[0].scale = Vec3(1 - 0.65f * lift);
    pose[1].position += Vec3(8, -14, 0) * lift;
  });
}
}  // namespace

Object* AddPointingHand(Object* target) {
  const Hand hand = AddHand(target);
  AddTap(hand);
  auto* beside = hand.root->Add<HandBeside>();
  beside->target = RectTransform::Of(target);
  return hand.root;
}

Object* AddTappingHand(Object* parent) {
  const Hand hand = AddHand(parent);
  AddTap(hand);
  return hand.root;
}

Object* AddSwipingHand(Object* target, Vec2 reach) {
  const Hand hand = AddHand(target);
  AddLoop(hand.root, {hand.root}, 2, [reach](float phase, std::span<JointPose> pose) {
    pose[0].position += Vec3(reach * std::sin(2 * kPi * phase), 0);
  });
  return hand.root;
}

}  // namespace Tillory::Quornfield

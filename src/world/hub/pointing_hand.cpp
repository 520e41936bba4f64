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
// below and to the right, or, where the screen ends below the button, to its left.
constexpr Vec2 kBelowRight{0.86f, 0.14f};
constexpr Vec2 kFromTheLeft{0.1f, 0.5f};
constexpr float kFromTheLeftTurn = -90;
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
  void LateUpdate() override {
    const float below = Input::ScreenSize().y - target->ScreenRect().max.y;
    const bool fromTheLeft = below < kRoomForTheHand * Canvas::ScreenScale();
    if (placed && fromTheLeft == wasFromTheLeft) return;
    placed = true;
    wasFromTheLeft = fromTheLeft;
    RectTransform::Of(Owner())->Place(fromTheLeft ? kFromTheLeft : kBelowRight);
    Owner()->SetLocalEuler({0, 0, fromTheLeft ? kFromTheLeftTurn : 0});
  }

  bool placed = false;
  bool wasFromTheLeft = false;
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
  hand.root->Add<HandBeside>()->target = RectTransform::Of(target);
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

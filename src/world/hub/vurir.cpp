/*
 * Puts Vurir's layered portrait and his speech bubble on the screen and drives both with one small
 * animator. BuildVurir registers the pictures, stacks them, adds the bubble and hands the moving
 * parts to the animator. From then on the tutorial steers him through two animator parameters: the
 * flag AssistantIn brings him in and sends him away, and the trigger Complete makes him cheer. The
 * clips write only to the poses of the four joints.
 */
#include "world/hub/vurir.h"

#include "engine/tween/ease.h"
#include "engine/ui/markers.h"
#include "hub/alert_system.h"
#include "world/hub/loop_animation.h"
#include "world/hub/vurir_pictures.h"
#include "world/hub/vurir_seat.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kPortraitSize = 124;

// Indices into the pose, so they must keep the order of the objects given to AddAnimator in
// BuildVurir.
enum Joint { kPortrait, kBubble, kPaw, kEyes };
using Pose = std::span<JointPose>;

void Show(Pose pose, float portrait, float bubble) {
  pose[kPortrait].scale = Vec3(portrait);
  pose[kBubble].scale = Vec3(bubble);
}

// The two overlap: in a clip of 0.4 seconds the portrait grows from 0 to 0.28 and the bubble from
// 0.12 to 0.4. OutBack takes each a little past full size before it settles.
void Enter(const Animator& /*animator*/, float phase, Pose pose) {
  Show(pose, Eased(Ease::OutBack, InverseLerp(0, 0.7f, phase)), Eased(Ease::OutBack, InverseLerp(0.3f, 1, phase)));
}

// He waves, rests and blinks.
void Talk(const Animator& /*animator*/, float phase, Pose pose) {
  Show(pose, 1, 1);
  pose[kPortrait].position.y += 3 * Pulse(2 * phase);
  // In a clip of 4 seconds the waving fills the first 1.4, and the blink below runs from 2.8 to
  // 3.04, so the two never meet.
  pose[kPaw].rotation = Euler(0, 0, 20 * Pulse(3 * InverseLerp(0, 0.35f, phase)));
  pose[kEyes].scale.y = 1 - 0.9f * Pulse(InverseLerp(0.7f, 0.76f, phase));
}

void Cheer(const Animator& /*animator*/, float phase, Pose pose) {
  // The ends are given in reverse to count down: the portrait stays at 1 until phase 0.75, is at
  // 0.5 by 0.875 and gone at 1. The bubble goes first, by phase 0.3, and the hop ends as the
  // portrait starts to shrink.
  Show(pose, InverseLerp(1, 0.75f, phase), InverseLerp(0.3f, 0, phase));
  pose[kPortrait].position.y += 22 * Pulse(InverseLerp(0, 0.75f, phase));
  pose[kPaw].rotation = Euler(0, 0, 30);
  pose[kEyes].scale.y = 0.25f;
}

void Leave(const Animator& /*animator*/, float phase, Pose pose) { Show(pose, 1 - phase, InverseLerp(0.6f, 0, phase)); }

// Complete has no starting state, so it leads to Cheer from anywhere. Enter always plays out: if
// AssistantIn is cleared meanwhile, he reaches Talk and leaves from there. After Cheer he is Away,
// and if AssistantIn is still set he comes straight back in, so clear it to keep him away.
AnimatorController Behaviour() {
  const auto called = [](const Animator& animator) { return animator.Bool("AssistantIn"); };
  const auto dismissed = std::not_fn(called);
  return {.states = {{.name = "Away", .loop = false},
                     {.name = "Enter", .seconds = 0.4f, .loop = false, .clip = Enter},
                     {.name = "Talk", .seconds = 4, .clip = Talk},
                     {.name = "Cheer", .seconds = 0.6f, .loop = false, .clip = Cheer},
                     {.name = "Leave", .seconds = 0.25f, .loop = false, .clip = Leave}},
          .transitions = {{.to = "Cheer", .trigger = "Complete", .fadeSeconds = 0},
                          {.from = "Away", .to = "Enter", .when = called, .fadeSeconds = 0},
                          {.from = "Enter", .to = "Talk", .atClipEnd = true, .fadeSeconds = 0},
                          {.from = "Talk", .to = "Leave", .when = dismissed, .fadeSeconds = 0},
                          {.from = "Cheer", .to = "Away", .atClipEnd = true, .fadeSeconds = 0},
                          {.from = "Leave", .to = "Away", .atClipEnd = true, .fadeSeconds = 0}}};
}

// Every layer is as large as the portrait, so pictures painted on the same canvas line up.
Object* AddLayer(Object* portrait, std::string_view picture, Vec2 pivot) {
  auto layer = Kit::Icon(portrait, picture, kPortraitSize);
  layer.Transform()->Place(pivot);
  return layer;
}

Node<Image> AddBubble(AlertSystem* tutorial, Object* parent) {
  auto bubble = Kit::Plate(parent, Theme::kCream, 20).Named("VurirBubble").At(Anchor::kTopLeft);
  bubble.AsColumn(2, {20, 8, 18, 12});
  bubble->SetShadow(Theme::kShadow, 14);
  // The bubble's tail: a small square in the bubble's colour, stood on its corner and jutting out
  // at the left edge.
  Kit::Plate(bubble, Theme::kCream, 4).Size(22, 22).At(Anchor::kTopLeft, {-7, -34}).Owner()->SetLocalEuler({0, 0, 45});
  tutorial->VurirPopBubble = bubble;
  tutorial->vurirTitleText =
      Kit::PlainLabel(bubble, "", Theme::kHeading.Sized(17).Colored(Theme::kTeal)).Align(Anchor::kLeft);
  tutorial->localText = Kit::PlainLabel(bubble, "", Theme::kBody.Sized(21)).Align(Anchor::kLeft);
  // The bubble grows a line rather than shrink its letters, so its words keep one size from step to step.
  tutorial->localText->SetMinScale(1);
  return bubble;
}
}  // namespace

Object* BuildVurir(AlertSystem* tutorial, Object* screen) {
  // The layers below ask for these pictures by name, so they are registered first.
  VurirPictures::Register();
  auto root = Kit::Group(screen, "Vurir").Size(1, 1).At(Anchor::kTopLeft);
  // The seat is given the frame and the animator the portrait inside it, so placing him and making
  // him bob do not overwrite each other.
  auto frame = Kit::Group(root, "Frame").Size(kPortraitSize, kPortraitSize).At(Anchor::kTopLeft);
  auto portrait = Kit::Group(frame, "Portrait").Fill();
  auto medallion = Kit::Circle(portrait, Theme::kBlue.Lighter(0.55f), kPortraitSize - 8).At(Anchor::kBottom, {0, -6});
  medallion->SetBorder(Theme::kCream, 5);
  medallion->SetShadow(Theme::kShadow, 12);
  // Added before the body, so that the body covers the end of the arm.
  Object* paw = AddLayer(portrait, VurirPictures::kPaw, VurirPictures::kShoulder);
  AddLayer(portrait, VurirPictures::kBody, Anchor::kCenter);
  Object* eyes = AddLayer(portrait, VurirPictures::kEyes, VurirPictures::kEyeLine);

  auto bubble = AddBubble(tutorial, root);
  auto* seat = root.Owner()->Add<VurirSeat>();
  seat->portrait = frame;
  seat->bubble = bubble;
  // Both start at no size, because Away has no clip that would hide them.
  portrait.Owner()->SetLocalScale(0);
  bubble.Owner()->SetLocalScale(0);
  tutorial->AlertAnim = AddAnimator(root, {portrait, bubble, paw, eyes}, Behaviour());

  auto next = Kit::PrimaryButton(bubble, "TutorialNext", "TutorialNext", Key::Enter);
  // Hangs below the bubble's lower edge by a button's height and a gap. As the bubble's child it
  // grows and shrinks with it.
  next.Width(170).At(Anchor::kBottomRight, {0, -Theme::kTouchSize - Theme::kGap}).Hidden();
  next->onClick.Add(tutorial, &AlertSystem::OnAlertStepCompleted);
  // The controls come on after the first step; with the pointer locked for looking, a click would miss the button.
  next.Owner()->Add<NeedsPointer>();
  return next;
}

}  // namespace Tillory::Quornfield

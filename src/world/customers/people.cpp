/*
 * Assembles customers and cashiers from outfits, joints, props and components. A template's recipe
 * calls BuildCustomer or BuildCashier, which adds the agent component, lists the outfits and lets
 * Body make the model; props then hang from the hand joints that Body built. The agent's fields
 * are filled along the way, and AnimationEvents is pointed back at the agent so that clip events
 * can reach it. Portraits of cashiers come from the same outfits as their bodies.
 */
#include "world/customers/people.h"

#include <fmt/core.h>

#include "core/layers.h"
#include "core/scene_helpers.h"
#include "customers/animation_events.h"
#include "customers/cash_card_interaction.h"
#include "customers/cashier.h"
#include "customers/cashier_info_panel.h"
#include "customers/cashier_outline.h"
#include "customers/customer.h"
#include "engine/anim/look_at_constraint.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_icon.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "world/customers/gait.h"
#include "world/customers/person_clips.h"
#include "world/customers/person_model.h"
#include "world/customers/props.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {
constexpr float kCustomerPace = 1.3f;
constexpr float kPaymentTapSize = 0.3f;
constexpr int kPortraitPixels = 256;

// The moving parts of a person, with one look for each outfit.
class Body {
 public:
  // The joints come before the looks and the animator, because both are bound to them. All looks
  // share one set of joints, so whichever is shown moves the same way. They start hidden, in the
  // order of `outfits`, and one has to be switched on under skinContainer.
  Body(WalkingAgent* agent, const std::vector<Outfit>& outfits) : model(agent->Owner()->AddChild("Model")) {
    agent->Owner()->SetLayer(Layers::kPeople);
    agent->Owner()->Add<NavAgent>();
    joints = Rig::Build(model);
    agent->skinContainer = model->AddChild("Looks");
    for (const Outfit& outfit : outfits) {
      Object* look = agent->skinContainer->AddChild("Look");
      look->Add<MeshRenderer>(PersonMesh(outfit), ContactShadow::Round)->SetJoints(joints);
      look->SetActive(false);
    }
    auto* animator = model->Add<Animator>();
    animator->poseWhenNeeded = true;
    animator->SetJoints(joints);
    model->Add<Gait>();
    events = model->Add<AnimationEvents>();
  }

  // `offset` counts from the grip of the hand, not from the wrist joint, so zero puts the prop
  // right in the fist.
  Object* Hold(Rig::Side side, std::string name, MeshPtr mesh, Vec3 offset = {}, Vec3 euler = {}) const {
    return AddModel(joints[Rig::Hand(side)], std::move(name), std::move(mesh), Rig::kGrip + offset, euler)->Owner();
  }

  Object* model;
  std::vector<Object*> joints;
  AnimationEvents* events;
};

// Held out at the fingertips, tilted so that the cashier sees its face.
Object* AddPayment(const Body& body, std::string name, MeshPtr mesh) {
  Object* prop = body.Hold(Rig::kRight, std::move(name), std::move(mesh), {0, -0.075f, 0}, {125, 0, 0});
  // The tap box is a cube of fixed size, so a thin card and a fan of notes are equally easy to
  // hit.
  prop->Add<BoxCollider>(Vec3(kPaymentTapSize))->SetTrigger(true);
  prop->Add<CashCardInteraction>();
  return prop;
}

void BuildCustomer(Object* root, GenderType gender, int variant) {
  auto* customer = root->Add<Customer>();
  std::vector<Outfit> outfits;
  // One outfit for each skin type, in the order of the enum, so the children of skinContainer
  // follow that order too.
  for (const auto& look : EnumEntries<CustomerSkinType>())
    outfits.push_back(CustomerOutfit(gender, look.value, variant));
  const Body body(customer, outfits);
  body.events->customer = customer;
  // variant % 5 - 2 runs from -2 to 2, which spreads the pace from 1.22 to 1.38. Variant 4 gets
  // 1.3 + 0.08 = 1.38, and variant 5 starts again at 1.22.
  root->Get<NavAgent>()->maxSpeed = kCustomerPace + 0.04f * static_cast<float>(variant % 5 - 2);

  customer->cartArt = body.Hold(Rig::kLeft, "Basket", BasketMesh());
  // The goods hang from the basket, so they vanish with it and need no hiding of their own below.
  customer->goodInCartArt = AddModel(customer->cartArt, "Goods", BasketGoodsMesh())->Owner();
  customer->bagInHand = body.Hold(Rig::kLeft, "Bag", BagMesh());
  customer->handPoint = body.joints[Rig::Hand(Rig::kRight)]->AddChild("HandPoint", Rig::kGrip * 2.0f);
  customer->smartPhoneInHand = body.Hold(Rig::kRight, "Phone", PhoneMesh());
  customer->pencilInHand = body.Hold(Rig::kRight, "Pencil", PencilMesh());
  customer->stickInHand = body.Hold(Rig::kRight, "Stick", StickMesh());
  customer->creditCardPropInHand = AddPayment(body, "CustomerCard", CardMesh());
  for (int notes : {1, 2, 3}) {
    customer->randomCashPropsInHand.emplace_back(AddPayment(body, "CustomerCash", FanOfNotesMesh(notes)));
  }
  // Each comes out when its moment does: the basket on entering, the bag after paying.
  for (Object* prop : {customer->cartArt, customer->bagInHand, customer->smartPhoneInHand, customer->pencilInHand,
                       customer->stickInHand, customer->creditCardPropInHand}) {
    prop->SetActive(false);
  }
  for (Object* prop : customer->randomCashPropsInHand) prop->SetActive(false);
}

CashierInfoPanel* AddInfoPanel(Object* root) {
  auto* info = root->Add<CashierInfoPanel>();
  info->infoPanel = root->AddChild("InfoPanel", {0, 2.08f, 0});
  // It turns to the camera once the assigner has found it.
  auto* turn = info->infoPanel->Add<LookAtConstraint>();
  turn->keepUpright = true;
  turn->rotationOffset = {0, 180, 0};
  info->infoPanel->Add<LookAtAssigner>();

  auto badge = Kit::Plate(Kit::WorldScreen(info->infoPanel, "Badge", {300, 110}, 0.95f), Theme::kCream, 28);
  badge.Fill().AsRow(Theme::kGap, 12);
  info->faceImage = Kit::Icon(badge, "", 86);
  auto lines = Kit::Column(badge, 0).Grow();
  info->nameText = Kit::PlainLabel(lines, "", Theme::kTitle);
  auto time = Kit::Row(lines, 6);
  Kit::Icon(time, "icon/clock", 30, Theme::kTeal);
  info->remainingTimerText = Kit::PlainLabel(time, "", Theme::kTitle.Colored(Theme::kTeal));
  return info;
}

void BuildCashier(Object* root, GenderType gender) {
  auto* cashier = root->Add<Cashier>();
  std::vector<Outfit> outfits;
  // Outfit and portrait are added in the same turn, so one index fits both the looks and
  // skinWiseFaceSprites.
  for (int look = 0; look < kCashierLooks; ++look) {
    outfits.push_back(CashierOutfit(gender, look));
    cashier->skinWiseFaceSprites.push_back(CashierPicture(gender, look));
  }
  const Body body(cashier, outfits);
  body.events->cashier = cashier;
  body.model->Get<Animator>()->SetController(CashierController());
  // This needs the looks that Body has made. Each gets its own outline, since any one of them may
  // be the look on show.
  for (Object* look : cashier->skinContainer->Children()) look->Add<Outline>();

  // With a height of 1.8 and its centre at 0.9, the capsule reaches from the floor to the top of
  // the head.
  root->Add<CapsuleCollider>(0.38f, 1.8f, Vec3(0, 0.9f, 0))->SetTrigger(true);
  root->Add<CashierOutline>()->interactionType = InteractionType::Cashier;
  cashier->cvProp = body.Hold(Rig::kLeft, "Cv", CvMesh());
  cashier->headArrow = AddModel(root, "HeadArrow", HeadArrowMesh(), {0, 1.92f, 0})->Owner();
  // The arrow rises from 1.92 to 2.06 in 0.6 seconds and sinks back in another 0.6, without end.
  Tween::LocalPositionY(cashier->headArrow, 2.06f, 0.6f)
      .WithEase(Ease::InOutSine)
      .WithCycles(Tween::kForever, CycleMode::Yoyo);
  // Off to one side, which leaves room for the interview's card.
  cashier->interviewCamPoint = root->AddChild("InterviewCamPoint", {-0.25f, 1.45f, 1.55f}, {6, 192, 0});
  cashier->infoPanel = AddInfoPanel(root);
}
}  // namespace

Template CustomerTemplate(GenderType gender) {
  // The count lives in the lambda and goes up with each customer built, which gives each the next
  // variant. Two templates made for one gender both start at 0, and so bring out the same people.
  return {"Customer", [gender, made = 0](Object* root) mutable { BuildCustomer(root, gender, made++); }};
}

Template CashierTemplate(GenderType gender) {
  return {"Cashier", [gender](Object* root) { BuildCashier(root, gender); }};
}

std::string CashierPicture(GenderType gender, int look) {
  std::string name = fmt::format("cashier/{}{}", EnumName(gender), look);
  // BuildCashier comes here for each cashier it builds, so the same names are registered again.
  // The picture stays the same, because CashierOutfit depends on gender and look alone. The
  // drawing is left to the callback, which holds copies of both.
  Pictures::Register(name, kPortraitPixels, kPortraitPixels, [gender, look] {
    return RenderIcon(*PortraitMesh(CashierOutfit(gender, look)), kPortraitPixels, {.yaw = 168, .pitch = 3});
  });
  return name;
}

}  // namespace Tillory::Quornfield

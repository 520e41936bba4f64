#include "world/customers/counter_templates.h"

#include <fmt/core.h>

#include "core/layers.h"
#include "customers/cash_counter.h"
#include "customers/currency_prop.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_icon.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "hub/alert_system.h"
#include "player/furniture_interact.h"
#include "world/customers/checkout_screens.h"
#include "world/customers/counter_model.h"
#include "world/customers/customer_tuning.h"
#include "world/customers/props.h"
#include "world/models/mesh_kit.h"
#include "world/store/footprint.h"

namespace Tillory::Quornfield {
namespace {
using namespace CounterShape;

constexpr Vec3 kQueueHead{0.02f, 0, -0.78f};
constexpr float kQueueSpacing = 0.72f;
constexpr float kLaneWidth = 0.8f;
constexpr float kStaffRoom = 1;
constexpr Vec3 kFacingCustomer{0, 180, 0};
// Looks down enough that the till, the card reader and the scale stand clear of a banner along the bottom.
constexpr float kViewPitch = 24;
constexpr float kViewFieldOfView = 72;
// The view keeps its width on every screen, so a wider one has less height: with a banner along the bottom, there it
// tips down a little further, up to this much at the widest phones, and lifts the till clear of the banner, unless
// Vurir speaks.
constexpr float kWideViewPitch = 27;
constexpr float kUsualAspect = 16.0f / 9;
constexpr float kWidestAspect = 20.0f / 9;
constexpr float kTipDegreesPerSecond = 6;
constexpr Bounds kTillGuard{{kMonitor.x - 0.38f, kTop, kMonitor.z - 0.25f},
                            {kMonitor.x + 0.38f, kMonitor.y + 0.3f, kMonitor.z + 0.3f}};

void AddLevels(CashCounter* counter, const std::vector<int>& queueLengths) {
  for (int level = 1; level <= kLevels; ++level) {
    Object* body = counter->Owner()->AddChild("CounterBody");
    body->SetLayer(Layers::kResting);
    body->Add<MeshRenderer>(CounterMesh(counter->cashCounterType, level), ContactShadow::Square);
    // Stays solid while the counter's own collider is off to let taps through.
    body->Add<BoxCollider>(kSize, kUp * (kTop / 2));
    // The till's screen stands up off the top, and no one may jump up into it; taps and the view pass through.
    Object* till = body->AddChild("TillGuard", kTillGuard.Center());
    till->SetLayer(Layers::kDefault);
    till->Add<BoxCollider>(kTillGuard.Size());
    counter->cashCounterLevels.push_back({body, queueLengths[level - 1]});
  }
}

void AddQueue(CashCounter* counter, int places) {
  counter->queuePointsContainer = counter->Owner()->AddChild("Queue");
  for (int i = 0; i < places; ++i) {
    // The first faces the till, and the others face the first.
    Object* point = counter->queuePointsContainer->AddChild(
        "QueuePoint", kQueueHead - kRight * (kQueueSpacing * static_cast<float>(i)), {0, i == 0 ? 0 : 90, 0});
    AddModel(point, "QueueMark", QueueMarkMesh());
  }
}

// The far row fills first, so that a small basket hides nothing behind a tall packet.
void AddItemPoints(CashCounter* counter) {
  counter->itemPointsContainer = counter->Owner()->AddChild("ItemPoints", kBeltCenter);
  for (Vec2 row : {Vec2(-0.02f, -0.14f), Vec2(0.04f, 0.15f)}) {
    for (float x : {0.36f, 0.12f, -0.12f, -0.36f}) {
      counter->itemPointsContainer->AddChild("ItemPoint", {x + row.x, 0, row.y}, kFacingCustomer);
    }
  }
}

void BuildCurrencyProp(Object* root) {
  auto* prop = root->Add<CurrencyProp>();
  prop->renderer = root->Add<MeshRenderer>();
  for (int i = 0; i < kDenominationCount; ++i) prop->looks[i] = MoneyMesh(static_cast<CurrencyPanelButtonType>(i));
}

void AddPaymentPlaces(CashCounter* counter) {
  Object* root = counter->Owner();
  counter->bagArt = root->AddChild("CounterBag", kBagPlace, {0, 20, 0});
  AddModel(counter->bagArt, "Paper", BagMesh(), kUp * kBagDrop);
  counter->cardTrans = AddModel(root, "CardInTerminal", CardMesh())->Owner();
  const Quat terminal = Euler(kTerminalAngles);
  counter->cardEndPointTrans = root->AddChild("CardSlot");
  counter->cardEndPointTrans->SetLocalPose(kTerminal + terminal * Vec3(0, 0.06f, 0.025f), terminal * Euler(-90, 0, 0));
  counter->currencyThrowStartPoint = root->AddChild("Drawer", kDrawer + Vec3(0, 0.05f, 0.1f));
  counter->currencyThrowEndPoint = root->AddChild("Dish", kDish);
  counter->pooledCurrencyPropsContainer = root->AddChild("Change");
  counter->currencyPropPfb = {"Money", BuildCurrencyProp};
}

// The near edges of what the player works at the till, that nothing on the screen may cover.
void AddWorkingEdges(Object* root) {
  root->AddChild("TillKeys", kDrawer + Vec3(0.03f, 0.11f, 0.16f));
  root->AddChild("CardReader", {kTerminal.x, kTop + 0.01f, kTerminal.z + 0.06f});
  // The lower edge of the reader's keys, which leans out towards the player below its foot.
  root->AddChild("CardReaderKeys", kTerminal + Euler(kTerminalAngles) * Vec3(0, -0.15f, 0.03f));
  root->AddChild("Scanner", {0, kTop, 0.23f});
  // The top of the till's screen, where it names the sale.
  root->AddChild("TillScreenTop", kMonitor + Euler(kMonitorAngles) * Vec3(0, kMonitorSize.y / 2, 0));
}

// Sets the pitch of the checkout view, and of the look that the player leaves it with, for the screen's shape and the
// banner.
class PitchForScreen : public Component {
 public:
  Ref<CashCounter> counter;

 private:
  void LateUpdate() override {
    const Vec2 screen = Input::ScreenSize();
    if (screen.y <= 0) return;
    const float wideness = std::clamp(InverseLerp(kUsualAspect, kWidestAspect, screen.x / screen.y), 0.0f, 1.0f);
    const float wanted = BannerBelow() && !VurirSpeaks() ? Lerp(kViewPitch, kWideViewPitch, wideness) : kViewPitch;
    if (wanted == pitch) return;
    pitch = placed ? MoveTowards(pitch, wanted, kTipDegreesPerSecond * Time::RealDelta()) : wanted;
    placed = true;
    Owner()->SetLocalEuler(kFacingCustomer + kRight * pitch);
    if (counter) counter->leaveCashCounterCamAngle = {pitch, 0, 0};
  }

  bool BannerBelow() {
    if (!banner) {
      const Object* screen = Object::FindByName("BannerAds");
      banner = screen ? screen->FindChild("AdBanner") : nullptr;
    }
    if (!banner || !banner->ActiveInHierarchy()) return false;
    const Rect rect = RectTransform::Of(banner)->ScreenRect();
    // Screen rectangles count up from the bottom.
    return rect.Size().y > 1 && rect.Center().y < Input::ScreenSize().y / 2;
  }

  // His bubble hangs over the top of the till's screen, which matters more than the foot of the card reader.
  static bool VurirSpeaks() {
    AlertSystem* tutorial = AlertSystem::Instance();
    Object* bubble = tutorial ? tutorial->VurirPopBubble.Get() : nullptr;
    return bubble && bubble->ActiveInHierarchy() && RectTransform::Of(bubble)->ScreenRect().Size().y > 1;
  }

  Ref<Object> banner;
  float pitch = kViewPitch;
  bool placed = false;
};

void AddStaffPlaces(CashCounter* counter) {
  Object* root = counter->Owner();
  counter->playerPoint = root->AddChild("PlayerPoint", {0, 0, 1.05f}, kFacingCustomer);
  counter->cashierPoint = root->AddChild("CashierPoint", {0, 0, 0.76f}, kFacingCustomer);
  counter->leaveCashCounterCamAngle = {kViewPitch, 0, 0};
  // Inside the player's head, so that no tap meets the player's own body on its way.
  auto* view =
      root->AddChild("CheckoutCamera", {0, 1.72f, 1.12f}, kFacingCustomer + kRight * kViewPitch)->Add<VirtualCamera>();
  view->fieldOfView = kViewFieldOfView;
  view->Owner()->Add<PitchForScreen>()->counter = counter;
}

// The counter with room to work behind it, and the lane of its longest queue.
std::vector<Bounds> Claims(int places) {
  constexpr Vec3 kHalf = kSize / 2.0f;
  const float laneEnd = kQueueHead.x - kQueueSpacing * (static_cast<float>(places) - 0.5f);
  return {{{-kHalf.x, 0, -kHalf.z}, {kHalf.x, kTop, kHalf.z + kStaffRoom}},
          {{laneEnd, 0, -kHalf.z - kLaneWidth}, {kHalf.x, kTop, -kHalf.z}}};
}

void BuildCounter(Object* root, CashCounterType type) {
  auto* counter = root->Add<CashCounter>();
  counter->cashCounterType = type;
  counter->furnitureType = FurnitureType::CashCounter;
  counter->interactionType = InteractionType::CashCounter;
  counter->isPickable = type == CashCounterType::Moveable;
  counter->mainTransform = root;
  counter->outline = root->Add<Outline>();
  root->SetLayer(Layers::kResting);
  constexpr Vec3 kTouchSize = kSize + Vec3(0.04f, 0.6f, 0.04f);
  root->Add<BoxCollider>(kTouchSize, kUp * (kTouchSize.y / 2));

  const std::vector<int>& queueLengths = TheCustomerTuning().queueLengths.at(type);
  AddLevels(counter, queueLengths);
  AddQueue(counter, queueLengths.back());
  AddItemPoints(counter);
  AddPaymentPlaces(counter);
  AddStaffPlaces(counter);
  AddWorkingEdges(root);
  counter->screen = BuildCounterScreen(root);

  counter->interact = AddFootprint(root, Claims(queueLengths.back()), ShopInteractArea::Shop);
}
}  // namespace

void RegisterCounters() {
  constexpr int kPixels = 192;
  const auto picture = [](const std::string& name, CashCounterType type, int level) {
    Pictures::Register(name, kPixels, kPixels, [type, level] {
      return RenderIcon(*CounterMesh(type, level), kPixels, {.yaw = 145, .pitch = 22});
    });
  };
  for (const auto& [type, name] : EnumEntries<CashCounterType>()) {
    const std::string label = fmt::format("counter/{}", name);
    const bool fixed = type == CashCounterType::Fixed;
    Templates::Register(
        label, {fixed ? "CashCounter" : "MoveableCounter", [type](Object* root) { BuildCounter(root, type); }});
    picture(label, type, 1);
  }
  for (int level = 2; level <= kLevels; ++level)
    picture(fmt::format("counter/Level{}", level), CashCounterType::Fixed, level);
}

}  // namespace Tillory::Quornfield

// The tutorial, wired to what it points at and opens up.
#include "core/item_manager.h"
#include "core/scene_helpers.h"
#include "customers/checkout_panel.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/virtual_camera.h"
#include "hub/action_panel_manager.h"
#include "hub/alert_system.h"
#include "hub/controls_panel_manager.h"
#include "hub/hud_panel_manager.h"
#include "hub/screen_arrow_handler.h"
#include "hub/shop_panel_manager.h"
#include "hub/ui_manager.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/trolley_battery_tutorial.h"
#include "store/gate.h"
#include "store/product_box.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/shelf_product.h"
#include "store/shop_manager.h"
#include "world/floor_plan.h"
#include "world/hub/build_hub.h"
#include "world/hub/marker_arrow.h"
#include "world/hub/pointing_hand.h"
#include "world/hub/tutorial_steps.h"
#include "world/hub/vurir.h"
#include "world/ui/widget_kit.h"

namespace Tillory::Quornfield {
namespace {

class SeeThroughMask : public Component, public PointerHandler {
  bool PassesPressToWorld() const override { return true; }
};
constexpr Vec3 kFreeBoxPoint{1.7f, 0.35f, 5.1f};
constexpr Vec3 kFruitRackPoint{-0.75f, 0, 14.5f};
// Over the middle of the stand's top crates, with the tip at their rim.
constexpr float kOverTheCrates = 0.55f;
constexpr float kOverAShelf = 0.6f;
constexpr Vec3 kDownToPriceTag{0, -0.9f, 0};
constexpr float kTagArrowScale = 0.6f;

// Where the camera turns to, and how far above that the arrow hovers.
struct Sight {
  Vec3 point;
  float arrowHeight;
};

Sight SightOf(StepTarget target) {
  using namespace FloorPlan;
  switch (target) {
    case StepTarget::FreeBox:
      return {kFreeBoxPoint, 0.8f};
    case StepTarget::TrashBin:
      return {kTrashBin.position + 0.8f * kUp, 1};
    case StepTarget::ShopDoor:
      return {kDoorway.position + 1.3f * kUp, 1};
    case StepTarget::CashCounter:
      return {kFixedCounter.position + 1.1f * kUp, 1.1f};
    case StepTarget::Laptop:
      return {kLaptopTable.position + kUp, 0.9f};
    case StepTarget::DeliveryBay:
      return {kDeliveryBay.Center(0.6f), 0.9f};
    default:
      return {kFruitRackPoint + kUp, kOverTheCrates};
  }
}

std::vector<Ref<Object>> AddMarkers(Object* parent, const TutorialStepData& step) {
  if (step.target == StepTarget::None) return {};
  const Sight sight = SightOf(step.target);
  Object* focus = parent->AddChild(fmt::format("{}Focus", EnumName(step.alertName)), sight.point);
  Object* arrow = parent->AddChild("Marker", sight.point + sight.arrowHeight * kUp);
  // It stands upright over whatever the price step hangs it on.
  arrow->Add<FixedWorldRotation>();
  // The price step hangs this marker well above the tag; so small a thing needs its arrow close by.
  const bool forTag = step.target == StepTarget::PriceTag;
  AddMarkerArrow(arrow, forTag ? kDownToPriceTag : Vec3())->SetLocalScale(forTag ? kTagArrowScale : 1);
  focus->SetActive(false);
  arrow->SetActive(false);
  return {focus, arrow};
}

// A hand that shows the gesture at a share of the screen, or the keys that do the same.
Object* AddGesture(Object* screen, std::string name, Vec2 place, Vec2 reach, std::string_view desktopIcon) {
  auto gesture = Kit::Group(screen, std::move(name)).Size(1, 1).At(place).Hidden();
  AddSwipingHand(gesture, reach)->Add<SchemeOnly>(ControlScheme::Touch);
  auto badge = Kit::Circle(gesture, Theme::kGlass, 96);
  Kit::Icon(badge, desktopIcon, 60);
  badge.Owner()->Add<SchemeOnly>(ControlScheme::KeyboardMouse);
  return gesture;
}

void BuildSteps(AlertSystem* tutorial, Object* screen) {
  const std::map<StepCue, Object*> cues = {
      {StepCue::LookSwipe, AddGesture(screen, "LookGesture", {0.72f, 0.42f}, {110, 0}, "icon/mouse")},
      {StepCue::MoveSwipe, AddGesture(screen, "MoveGesture", {0.14f, 0.25f}, {0, 50}, "icon/keyboard")},
      {StepCue::NextButton, BuildVurir(tutorial, screen)}};
  for (const TutorialStepData& data : ShopAlertsDataSO::Load().ShopAlerts) {
    AlertStep step{
        .alertName = data.alertName,
        .alertType = data.alertType,
        .stepMsg = data.localization == LocalizationType::None ? "" : std::string(EnumName(data.localization)),
        .localization = data.localization,
        .worldRefrences = AddMarkers(tutorial->Owner(), data)};
    if (data.cue != StepCue::None) step.uiRefrences = {cues.at(data.cue)};
    tutorial->ShopAlerts.push_back(std::move(step));
  }
}

// Once the delivered box is in hand, the bay's arrows go; this one then shows the way on to a shelf that takes its
// goods, as the arrows of the first box did.
class ShelfGuide : public Component {
 public:
  Ref<Object> arrow;

 private:
  void LateUpdate() override {
    const ShelfProduct* shelf = Wanted();
    const bool shown = shelf != nullptr;
    if (shown) arrow->SetPosition(shelf->Owner()->Position() + kOverAShelf * kUp);
    if (arrow->ActiveSelf() == shown) return;
    arrow->SetActive(shown);
    if (shown) AlertSystem::Instance()->_ScreenArrowHandler->PointTowards(arrow);
  }

  static const ShelfProduct* Wanted() {
    const AlertSystem& tutorial = *AlertSystem::Instance();
    if (!tutorial.IsActive(AlertName::PickUpDelivery) || !Preferences::GetBool("PickUpDeliveryArrow")) return nullptr;
    const auto* box = InteractionSystem::Instance()->InteractionPicked.As<ProductBox>();
    if (!box || !box->ItemsAvailable()) return nullptr;
    const RackType kind = ItemManager::Instance()->FindMeItem(box->type).rackType;
    const ShelfProduct* free = nullptr;
    for (const Ref<Rack>& rack : RackManager::Instance()->allRacks) {
      const auto* sales = rack.As<RackProduction>();
      if (!sales || sales->rackType != kind || sales->isInPlacingMode) continue;
      for (const Ref<ShelfProduct>& shelf : sales->shelves) {
        if (!shelf) continue;
        if (shelf->itemType == box->type) return shelf.Get();
        if (!free && shelf->itemType == ItemType::None) free = shelf.Get();
      }
    }
    return free;
  }
};

void AddShelfGuide(Object* parent) {
  Object* arrow = parent->AddChild("ShelfMarker");
  AddMarkerArrow(arrow, {});
  arrow->SetActive(false);
  parent->Add<ShelfGuide>()->arrow = arrow;
}

ScreenArrowHandler* BuildScreenArrow(Object* parent) {
  auto screen = Kit::Screen("ScreenArrow", ScreenOrder::kHud + 1, parent);
  auto arrow = Kit::Circle(screen, Theme::kAmber, 60).Named("EdgeArrow");
  arrow->SetBorder(kWhite, 4);
  Kit::Icon(arrow, "icon/arrow-fat-right", 36, Theme::kInk);
  auto* handler = screen.Owner()->Add<ScreenArrowHandler>();
  handler->offset = 64;
  return handler;
}

// These lie on the HUD, but the store screen switches them.
void WireStoreCues(const UIManager& hub, Object* shopButton) {
  ShopPanelManager& store = *hub.shopPanelManager;
  auto badge = Kit::Circle(shopButton, Theme::kRed, 24).Named("Badge").At(Anchor::kTopLeft).Hidden();
  badge->SetBorder(kWhite, 3);
  store.ShopBtnNotification = badge;
  store.TutorialShopBtnHand = AddPointingHand(shopButton);
  TrolleyBatteryTutorial::Instance()->shopHand = AddPointingHand(shopButton);
  store.FirstTimeDayEndTutorialHand = AddPointingHand(hub.clock.dayEndBtn);
  // Keeps presses from the HUD, and lets them through to the cabinet's screen.
  auto mask = Kit::Group(Kit::Screen("ArcadeMaskScreen", ScreenOrder::kCheckout - 1, hub.Owner()), "ArcadeMask");
  mask.Fill().Hidden().Owner()->Add<SeeThroughMask>();
  store.arcadeMaskPanel = mask;
}

void WireControls(AlertSystem* tutorial, const UIManager& hub) {
  const Object* controls = hub.controlsPanelManager->gameplayPanel;
  const ActionPanelManager& actions = *hub.actionPanelManager;
  tutorial->LookArea = controls->FindChild("LookZone");
  tutorial->MoveArea = controls->FindChild("MoveStick");
  tutorial->ShopBtn = actions.gameplayPanel->FindChild("ShopButton");
  tutorial->RemaingBtnsToBeOn = {actions.ActionButton, actions.gameplayPanel->FindChild("JumpSlot")};
  for (Object* button : tutorial->RemaingBtnsToBeOn) button->SetActive(false);
}

// The arrow rides the top or bottom edge most of the time: along the HUD and Vurir's bubble, or along the banner, the
// stick and the buttons of the thumbs, the hands' buttons and the hint among them.
void KeepArrowClear(AlertSystem* tutorial, const UIManager& hub) {
  const HUDPanelManager& hud = *hub.hudPanelManager;
  const auto cardOf = [](Component* label) { return label->Owner()->Parent(); };
  const ActionPanelManager& actions = *hub.actionPanelManager;
  const Object* banners = Object::FindByName("BannerAds");
  const Object* controls = hub.controlsPanelManager->gameplayPanel;
  for (Object* thing : {cardOf(hud.levelParamLocal),
                        cardOf(hub.clock.dayText),
                        cardOf(hud.cashCountText)->Parent(),
                        cardOf(hud.cashCountText),
                        cardOf(hud.energyCountText),
                        actions.gameplayPanel->FindChild("SettingsButton"),
                        tutorial->ShopBtn.Get(),
                        tutorial->VurirPopBubble.Get(),
                        hub.clock.dayEndBtn.Get(),
                        actions.ActionButton.Get(),
                        actions.jumpButton.Get(),
                        actions.ThrowButton.Get(),
                        actions.OpenButton.Get(),
                        actions.CloseButton.Get(),
                        actions.BoxPlaceButton.Get(),
                        actions.PutBackButton.Get(),
                        actions.trolleyExitButton.Get(),
                        controls->FindChild("StickBase"),
                        hub.toast.panel.Get(),
                        banners ? banners->FindChild("AdBanner") : nullptr}) {
    if (thing) tutorial->_ScreenArrowHandler->keepClearOf.emplace_back(RectTransform::Of(thing));
  }
}

// It stands at the player's eyes and aims at the look point.
void BuildCamera(AlertSystem* tutorial) {
  auto* player = Object::FindByTag("Player")->Get<Brackwen::FirstPersonController>();
  tutorial->FPS = player;
  tutorial->MainCam = player->Owner();
  tutorial->cam = Object::FindByTag("MainCamera")->Get<CameraBrain>();
  tutorial->LookPoint = tutorial->Owner()->AddChild("LookPoint");
  auto* camera = tutorial->Owner()->AddChild("TutorialCamera")->Add<VirtualCamera>();
  camera->follow = player->CameraTarget;
  camera->lookAt = tutorial->LookPoint;
  tutorial->vCam = camera;
  tutorial->wayThrough = SightOf(StepTarget::ShopDoor).point;
}

void WireLeaveHand(AlertSystem* tutorial) {
  Object* button = CheckoutPanel::Instance()->leaveButtonRt->Owner();
  Object* hand = AddPointingHand(button);
  button->Get<Button>()->onClick.Add(hand, [hand] { hand->SetActive(false); });
  tutorial->LeaveCheckoutTutorialHand = hand;
}
}  // namespace

void BuildTutorial() {
  UIManager& hub = *UIManager::Instance();
  Object* root = Object::Create("Tutorial");
  auto* tutorial = root->Add<AlertSystem>();
  auto screen = Kit::Screen("TutorialScreen", ScreenOrder::kTutorial, root);
  hub._tutorialCanvasGroup = screen;

  BuildSteps(tutorial, screen);
  WireControls(tutorial, hub);
  WireStoreCues(hub, tutorial->ShopBtn);
  BuildCamera(tutorial);
  tutorial->_ScreenArrowHandler = BuildScreenArrow(root);
  KeepArrowClear(tutorial, hub);
  AddShelfGuide(root);
  tutorial->TruckBoxPoint = root->AddChild("TruckBoxPoint", kFreeBoxPoint);
  tutorial->GateInteractionCollider = ShopManager::Instance()->shopGate->Owner()->Get<Collider>();
  WireLeaveHand(tutorial);
  // The step after the licence then waits for the store screen to close.
  hub.OnLicensePurchased.Add(tutorial, [tutorial] { tutorial->isShopOpen = true; });
}

}  // namespace Tillory::Quornfield

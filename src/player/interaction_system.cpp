// What is in view and in the hands, and how the HUD hears of it.
#include "player/interaction_system.h"

#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "player/trolley.h"
#include "store/product_box.h"
#include "store/stock_box.h"

namespace Tillory::Quornfield {
namespace {

Vec2 OnFloor(Vec3 point) { return {point.x, point.z}; }

// The smallest rectangle on the floor around the corners, in whatever order they come; its y holds
// world Z. Corners at (1, 2), (5, 2), (5, 9) and (1, 9) give min (1, 2) and max (5, 9). It starts
// from a corner, since a start at the origin would stretch it to (0, 0). All four must be set.
Rect FloorBounds(const std::array<Ref<Object>, 4>& corners) {
  const Vec2 first = OnFloor(corners[0]->Position());
  Rect bounds{first, first};
  for (const auto& corner : corners) {
    bounds.min = glm::min(bounds.min, OnFloor(corner->Position()));
    bounds.max = glm::max(bounds.max, OnFloor(corner->Position()));
  }
  return bounds;
}

// A point on the edge is outside: with X bounds of 1 and 5, x = 5 fails. Height is ignored.
bool StrictlyInside(const Rect& bounds, Vec3 point) {
  return point.x > bounds.min.x && point.x < bounds.max.x && point.z > bounds.min.y && point.z < bounds.max.y;
}

void PointHandAt(Object* hand, Vec3 target, Vec2 offset) {
  const Vec3 seen = Camera::Main()->WorldToViewport(target);
  // A target behind the camera has no place on screen, so the hand stays where it was.
  if (!hand || seen.z <= 0) return;
  const Vec2 canvas = UIManager::Instance()->mainCanvas->Transform()->Size();
  // Viewport coordinates run from 0 to 1 across the screen, so taking off a half measures from the
  // centre: (0.75, 0.5) on a 1920 by 1080 canvas becomes (480, 0), before the offset.
  RectTransform::Of(hand)->SetAnchoredPosition((Vec2(seen) - 0.5f) * canvas + offset);
}

}  // namespace

void InteractionSystem::Start() {
  AlertSyetemInstance = AlertSystem::Instance();
  // Measured once, so corners moved later do not change the rooms.
  shopBounds = FloorBounds(shopCorners);
  storageBounds = FloorBounds(storageCorners);
}

bool InteractionSystem::IsPointWithinShop(Vec3 point) const { return StrictlyInside(shopBounds, point); }

bool InteractionSystem::IsPointWithinStorage(Vec3 point) const { return StrictlyInside(storageBounds, point); }

InteractionType InteractionSystem::HeldType() const {
  return InteractionPicked ? InteractionPicked->interactionType : InteractionType::Empty;
}

InteractionType InteractionSystem::ViewedType() const {
  return InteractionInView ? InteractionInView->interactionType : InteractionType::Empty;
}

bool InteractionSystem::IsHeldMoving() const { return InteractionPicked && InteractionPicked->inMovingState; }

// The part of the report that depends on the hands; callers add the rest. Anything held that is
// not a StockBox leaves isOpen and isCloseable false.
InteractionProperties InteractionSystem::HandsReport() const {
  InteractionProperties report{.isHolding = InteractionPicked != nullptr, .interactionType = HeldType()};
  if (const auto* box = InteractionPicked.As<StockBox>()) {
    report.isOpen = box->isOpen;
    report.isCloseable = box->isClosable;
  }
  return report;
}

void InteractionSystem::TriggerInteractionInView(Interactable* interaction) {
  InteractionInView = interaction;
  InteractionProperties report = HandsReport();
  report.canHighlight = interaction->canHighlight;
  report.hasInteraction = true;
  report.isTrolleyInHand = isTrolleyInHold;
  report.interactionType = interaction->interactionType;
  // With empty hands the viewed box supplies these flags; otherwise those of the held box stand.
  if (const auto* box = InteractionInView.As<ProductBox>(); box && !InteractionPicked) {
    report.isOpen = box->isOpen;
    report.isCloseable = box->isClosable;
  }
  OnInteractionChange.Raise(report);
}

// Also the way the HUD is refreshed after a pick-up or a drop, so the view is emptied then too.
void InteractionSystem::TriggerInteractionOutView() {
  InteractionInView = nullptr;
  RackMouseUp();
  InteractionProperties report = HandsReport();
  // A furniture box counts as closed, so that it gets the button that unpacks it.
  if (InteractionPicked.As<Box>() && !InteractionPicked.As<StockBox>()) report.isCloseable = true;
  if (const auto* trolley = InteractionPicked.As<Trolley>()) report.trolleyHasBoxes = trolley->HasBoxes();
  OnInteractionChange.Raise(report);
}

void InteractionSystem::OnFurnitureBoxOpen() {
  InteractionInView = nullptr;
  Log::Info("Special Furniture UI {}", EnumName(HeldType()));
  InteractionProperties report = HandsReport();
  // HandsReport fills this in from a StockBox alone, so it is set by hand for furniture.
  report.isOpen = true;
  OnInteractionChange.Raise(report);
}

bool InteractionSystem::IsAnyExtraGUIPanelOn() const {
  // Unset entries count as hidden.
  const auto shown = [](const Ref<Object>& panel) { return panel && panel->ActiveInHierarchy(); };
  PrefetchAll(ExtraPanels);
  return std::ranges::any_of(ExtraPanels, shown) || UIManager::Instance()->hasSettingsOpened;
}

Color InteractionSystem::CurrentInteractionColor() const {
  return isPositiveInteraction ? RighInteractionColor : WrongInteractionColor;
}

void InteractionSystem::HideActionTutorialHand() {
  if (ActionTutorialHand) ActionTutorialHand->SetActive(false);
}

void InteractionSystem::ShowHandIconAccordingToItem() {
  const CashCounter* counter = CashCounterManager::Instance()->userCounter;
  if (!counter || !counter->hasItems()) return;
  PointHandAt(UIManager::Instance()->itemPickHand, counter->firstItem()->Position(), itemOffset);
}

void InteractionSystem::ShowHandIconAccordingToCash() {
  const Customer* customer = CustomerManager::Instance()->firstCustomer();
  if (!customer) return;
  // Twice the offset used for goods: the default (0, -50) becomes (0, -100).
  PointHandAt(UIManager::Instance()->cashPickHand, customer->creditCardPropInHand->Position(), itemOffset * 2.0f);
}

}  // namespace Tillory::Quornfield

/*
 * Plays the shopkeeper's handwork through the driver: it walks to a thing, touches the same
 * buttons as a player, and waits until the game shows the result. What is in the hands is the
 * state these functions share, read from InteractionSystem. PickUpBox has to come before
 * StockShelf or BinBox, OpenPricePanel before SetMarketPrice, and LiftFurniture or a held crate
 * before PlaceFurniture. A step that does not take effect ends in a failure or a timed-out wait,
 * except that PlaceFurniture returns false.
 */
#include "playtest/stocking.h"

#include "core/item_manager.h"
#include "engine/ui/slider.h"
#include "hub/ui_manager.h"
#include "player/interaction_system.h"
#include "playtest/driver.h"
#include "playtest/targets.h"
#include "playtest/walking.h"
#include "store/product_box.h"
#include "store/rack_manager.h"
#include "store/rack_production.h"
#include "store/shelf_product.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
constexpr float kPatienceSeconds = 5;
constexpr float kSettleSeconds = 0.5f;
constexpr float kLongPressSeconds = 1.5f;
constexpr float kLongestStockingSeconds = 12;

InteractionSystem& Hands() { return *InteractionSystem::Instance(); }

void AwaitStillHands(Driver& driver) {
  // Being picked is not enough: the thing still travels to the hands for a while.
  driver.WaitUntil("the hands to take it", kPatienceSeconds,
                   [] { return Hands().InteractionPicked && !Hands().InteractionPicked->inMovingState; });
}

// Furniture hangs nearer the further down the player looks.
void AimFurniture(Driver& driver, const Object* piece, Vec3 place) {
  // Roughly 12.9 degrees for a metre.
  constexpr float kDegreesForAMetre = 45 / 3.5f;
  const Vec3 way = Flat(place - PlayerPosition());
  float pitch = 25;
  for (int correction = 0; correction < 3; ++correction) {
    FaceDirection(driver, Degrees(std::atan2(way.x, way.z)), pitch);
    driver.Wait(kSettleSeconds / 2);
    // Too far out means looking further down. With the spot 2.6 m away and the piece hanging at
    // 3.0 m, the pitch grows by 0.4 * 12.9, about 5 degrees, and the next pass measures again.
    pitch += (glm::length(Flat(piece->Position() - PlayerPosition())) - glm::length(way)) * kDegreesForAMetre;
  }
}
}  // namespace

std::vector<ShelfProduct*> SalesShelves() {
  std::vector<ShelfProduct*> shelves;
  for (const auto& rack : RackManager::Instance()->allRacks) {
    // Storage racks are not RackProduction and are skipped. Full shelves are included, so callers
    // that need room must check for it, as ShelfFor does.
    if (const auto* sales = rack.As<RackProduction>())
      shelves.insert(shelves.end(), sales->shelves.begin(), sales->shelves.end());
  }
  return shelves;
}

ShelfProduct* ShelfFor(ItemType product) {
  const RackType rackType = ItemManager::Instance()->FindMeItem(product).rackType;
  for (ShelfProduct* shelf : SalesShelves()) {
    if (!shelf->HaveItems() && shelf->GetRackType() == rackType) return shelf;
  }
  return nullptr;
}

void PickUpBox(Driver& driver, Object* box) {
  GoTo(driver, box);
  // A finger that turns the view may have picked it up already.
  if (!Hands().InteractionPicked) driver.Tap("ActionButton");
  AwaitStillHands(driver);
}

void StockShelf(Driver& driver, Object* shelf) {
  const Ref<ProductBox> box = Hands().InteractionPicked.As<ProductBox>();
  if (!box) Fail("there is no box of goods in the hands");
  GoTo(driver, shelf);
  if (!box->isOpen) {
    driver.Tap("OpenButton");
    driver.Wait(kSettleSeconds);
  }
  const int before = box->ItemsCount();
  // Taken once and used for both Down and Up, so the finger lifts where it landed.
  const std::optional<Vec2> button = TapPoint(Find("ActionButton"));
  if (!button) Fail("the action button cannot be touched");
  driver.Touch(PointerPhase::Down, kTapFinger, *button);
  int left = before;
  const double start = driver.Seconds();
  // The finger stays down while items move. Each round notes the count and waits up to a second
  // for it to drop. The loop ends when the box is empty, when a whole second moves nothing, as on
  // a full shelf, or after 12 seconds. A shelf that fills with 2 items left ends the round that
  // began at 2.
  do {
    left = box->ItemsCount();
    driver.WaitFor(1, [&] { return box->ItemsCount() < left; });
  } while (box->ItemsAvailable() && box->ItemsCount() < left && driver.Seconds() < start + kLongestStockingSeconds);
  driver.Touch(PointerPhase::Up, kTapFinger, *button);
  // Checked after the finger is lifted. A partly emptied box is fine; only one that lost nothing
  // is a failure.
  if (box->ItemsCount() == before) Fail("{} takes nothing from the box", shelf->name);
  driver.Wait(kSettleSeconds);
}

void BinBox(Driver& driver) {
  GoTo(driver, Find("TrashBin"));
  driver.Tap("ActionButton");
  // Empty hands are the sign that the bin has taken the box.
  driver.WaitUntil("the bin to take the box", kPatienceSeconds, [] { return !Hands().InteractionPicked; });
  driver.Wait(kSettleSeconds);
}

bool IsPricePanelOpen() { return UIManager::Instance()->price.panel->ActiveSelf(); }

void OpenPricePanel(Driver& driver, Object* tag) {
  GoTo(driver, tag);
  // Tapped only if the walk has not already opened the panel.
  if (!IsPricePanelOpen()) driver.Tap("ActionButton");
  driver.WaitUntil("the price panel", kPatienceSeconds, IsPricePanelOpen);
}

void SetMarketPrice(Driver& driver) {
  // The slider ends this far above the market price.
  constexpr float kHighestMarkUp = 1.3f;
  driver.Wait(kSettleSeconds);
  const Slider& slider = *UIManager::Instance()->price.slider;
  // The market price is worked back from the slider's end: a maximum of 2.60 gives 2.00.
  const float market = slider.MaxValue() / kHighestMarkUp;
  const Rect track = slider.track->ScreenRect();
  // Turns the price into a place on the track. With a range from 1.00 to 2.60, a price of 2.00
  // lies 0.625 of the way along.
  const float x = Lerp(track.min.x, track.max.x, InverseLerp(slider.MinValue(), slider.MaxValue(), market));
  driver.Drag(slider.handle->ScreenRect().Center(), {x, track.Center().y}, kSettleSeconds);
  // A cent more would cost energy.
  if (slider.Value() > market + 0.004f) driver.Tap("PriceMinus");
  driver.Tap("PriceConfirm");
  driver.WaitUntil("the price panel to close", kPatienceSeconds, std::not_fn(IsPricePanelOpen));
  driver.Wait(kSettleSeconds);
}

void LiftFurniture(Driver& driver, Object* furniture) {
  GoTo(driver, furniture);
  // The button has to be held, since a short tap is a different action; the check below shows
  // whether the hold was long enough and allowed.
  driver.Hold("ActionButton", kLongPressSeconds);
  if (!Hands().isBuildAssetInHold) Fail("{} cannot be lifted now", furniture->name);
  driver.Wait(kSettleSeconds);
}

bool PlaceFurniture(Driver& driver, FloorPlan::Spot spot) {
  constexpr float kStandBack = 2.6f;
  // Stands back from the spot against the direction it faces, so the player looks along the spot's
  // yaw when placing. A spot at z = 10 with yaw 0 is approached from z = 7.4.
  const Vec3 stand = spot.position - spot.Rotation() * kForward * kStandBack;
  WalkTo(driver, stand, 0.7f);
  // Furniture lifted from the floor is already being placed. Anything else in the hands is taken
  // for a crate and opened first.
  if (!Hands().isBuildAssetInHold) {
    FaceDirection(driver, spot.yaw, 50);
    driver.Tap("OpenButton");
    driver.WaitUntil("the crate to open", kPatienceSeconds, [] { return Hands().InteractionPicked.As<ShopAsset>(); });
    driver.Wait(kSettleSeconds);
  }
  const Object* piece = Hands().InteractionPicked.As<ShopAsset>()->mainTransform;
  // Turns until the piece is within 45 degrees of the wanted rotation, but taps three times at
  // most.
  for (int turn = 0; turn < 3 && AngleBetween(piece->Rotation(), spot.Rotation()) > 45; ++turn) {
    driver.Tap("BuildTurnLeft");
    driver.Wait(2 * kSettleSeconds);
  }
  AimFurniture(driver, piece, spot.position);
  // The furniture stays in the hands, so the caller can try another spot.
  if (Hands().isRackColliding) return false;
  driver.Tap("BuildPlace");
  driver.Wait(kSettleSeconds);
  // The hands let go only when the piece was set down, so this is the answer to whether it fitted.
  return !Hands().isBuildAssetInHold;
}

std::vector<FloorPlan::Spot> FreeRackSpots() {
  constexpr float kWidestRack = 2.36f;
  constexpr float kDeepestRack = 1.14f;
  constexpr float kTwoRowDepth = 7;
  // Along the first room's west side, leaving a way through, and then an island in each new room.
  std::vector<FloorPlan::Spot> spots{{{-3.35f, 0, 11.25f}, 270}};
  for (int room = 0; room < ItemManager::Instance()->TotalPurchasedExpensions(); ++room) {
    const FloorPlan::Area& area = FloorPlan::kShopExpansions.at(room);
    // Half a rack's width to either side of the centre, at -1.18 and 1.18, so two of the widest
    // racks meet without overlapping.
    for (const float x : {-kWidestRack / 2, kWidestRack / 2}) {
      // A room less than 7 deep gets one row of two racks. A deeper one gets two rows back to
      // back, turned 180 degrees from each other, so four spots.
      if (area.Depth() < kTwoRowDepth) {
        spots.push_back({area.Center() + Vec3(x, 0, kDeepestRack / 2), 0});
      } else {
        spots.push_back({area.Center() + Vec3(x, 0, -kDeepestRack / 2), 0});
        spots.push_back({area.Center() + Vec3(x, 0, kDeepestRack / 2), 180});
      }
    }
  }
  // A spot is taken when a registered rack's position lies within 0.8 of it. Only positions are
  // compared, not outlines, so a spot that is listed can still be refused by PlaceFurniture.
  std::erase_if(spots, [](const FloorPlan::Spot& spot) {
    return std::ranges::any_of(RackManager::Instance()->allRacks, [&](const Rack* rack) {
      return glm::distance(rack->mainTransform->Position(), spot.position) < 0.8f;
    });
  });
  return spots;
}

}  // namespace Tillory::Playtest

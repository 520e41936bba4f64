// What the player needs at a counter stays in sight.
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace Tillory::Quornfield {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect CardRect() { return RectTransform::Of(Object::FindByName("NextDelivery"))->ScreenRect(); }

class CounterView : public GameTest, public testing::WithParamInterface<const char*> {};

// The delivery card usually sits where the till's screen stands in the view from behind the counter. With the shop
// closed Vurir says so in his corner, and the card has to find another place.
TEST_P(CounterView, TheDeliveryCardLeavesTheTillsScreenInSight) {
  Play(R"(stage pref ABTestDeliveryTimeCalv1 1
          stage level 1
          stage stock
          goto Laptop
          tap Laptop
          tap SugarRow/AddToCart
          tap FurnitureTab
          tap Furniture0Row/AddToCart
          tap CartBuy
          tap StoreClose
          wait 1)");
  Play(GetParam());
  const Rect usual = CardRect();
  Play(R"(goto CashCounter
          tap ActionButton
          until atCounter == true
          wait 1.5
          expect orders >= 1)");
  const Rect card = CardRect();
  const Rect till = RectTransform::Of(Object::FindByName("TillMonitor"))->ScreenRect();
  EXPECT_GT(card.Size().x, 0);
  EXPECT_FALSE(Overlap(card, till)) << "card " << card.min.x << "," << card.min.y << " to " << card.max.x << ","
                                    << card.max.y << "; till " << till.min.x << "," << till.min.y << " to "
                                    << till.max.x << "," << till.max.y;

  Play(R"(tap LeaveCounter
          wait 1.5)");
  EXPECT_EQ(CardRect().max.y, usual.max.y) << "Away from the counter it goes back to its place.";
}

INSTANTIATE_TEST_SUITE_P(Shop, CounterView, testing::Values("wait 0", "goto ShopDoor\ntap ActionButton"));

}  // namespace
}  // namespace Tillory::Quornfield

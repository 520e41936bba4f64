/*
 * Collects facts about the running game into one ordered JSON object, and prints, looks up or
 * compares values from it. StateLine, StateValue and StateAgrees all go through Gather, which
 * builds the object anew each time, so two calls can see different moments. Where a manager or
 * object does not exist yet, its section writes a zero or leaves its keys out, and asking for a
 * key that was left out fails instead of reading as empty. Lookup follows a dotted key, and
 * StateAgrees turns its comparison into a difference for Holds to judge.
 */
#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "arcade/basket_ball.h"
#include "arcade/side_scroller.h"
#include "core/catalogue.h"
#include "core/order_type.h"
#include "core/prefs.h"
#include "core/static_data_manager.h"
#include "customers/cash_counter.h"
#include "customers/cash_counter_manager.h"
#include "customers/cashier.h"
#include "customers/cashier_manager.h"
#include "customers/customer_manager.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "hub/alert_system.h"
#include "hub/ui_manager.h"
#include "monetization/splash_screen_manager.h"
#include "platform/local/placeholder_stage.h"
#include "player/battery_consumer.h"
#include "player/battery_handler.h"
#include "player/first_person_controller.h"
#include "player/interaction_system.h"
#include "player/trolley.h"
#include "player/trolley_battery_tutorial.h"
#include "playtest/arcade_player.h"
#include "playtest/driver.h"
#include "playtest/stock.h"
#include "playtest/targets.h"
#include "store/order_system.h"
#include "store/product_box.h"

namespace Tillory::Playtest {

using namespace Quornfield;
using Facts = nlohmann::ordered_json;

namespace {
// Values are rounded to hundredths, so two that differ at all differ by about 0.01, twice this
// tolerance.
constexpr double kHalfACent = 0.005;

// Keeps float noise out of the printed line: 12.3456 becomes 12.35.
double Hundredths(double value) { return std::round(value * 100) / 100; }

void AddProgress(Facts& facts) {
  facts["cash"] = Hundredths(Prefs::UserCash());
  facts["energy"] = Prefs::UserEnergy();
  facts["xp"] = Prefs::UserXp();
  facts["level"] = Prefs::UserLevel();
  facts["day"] = Prefs::DayCount();
  // Reads 0 before the alert system exists, the same as at index 0, so test "ready" first to tell
  // them apart.
  facts["tutorialStep"] = AlertSystem::Instance() ? AlertSystem::Instance()->alertIndex : 0;
  facts["minutesLeft"] = UIManager::Instance() ? UIManager::Instance()->_remainingDayTime : 0;
}

void AddStock(Facts& facts) {
  facts["racks"] = CountRacks();
  facts["shelfItems"] = CountShelfItems();
  facts["boxes"] = Facts::array();
  for (const auto& [item, quantity] : LooseBoxes()) facts["boxes"].push_back({{"item", item}, {"quantity", quantity}});
  facts["salePrices"] = Facts::object();
  for (const Item& item : ProductCatalogue().items) {
    // Products with a sale price of 0 are left out, so looking one up by name fails.
    if (item.salePrice != 0) facts["salePrices"][std::string(EnumName(item.itemType))] = Hundredths(item.salePrice);
  }
}

void AddAds(Facts& facts) {
  const PlaceholderStage& stage = PlaceholderStage::Get();
  facts["ad"] = stage.FullScreen() ? EnumName(stage.FullScreen()->format) : "None";
  facts["banner"] = stage.ViewOnScreen(AdFormat::Banner) != nullptr;
}

// The entries that still wait, the running one first.
void AddOrders(Facts& facts) {
  facts["orders"] = Facts::array();
  const OrderSystem* orders = OrderSystem::Instance();
  if (!orders) return;
  // Finished entries stay at the front of the list, so only the last QueueItems() are taken. Of
  // three entries with two still queued, the first is skipped.
  for (const OrderItemAsync& entry : std::span(orders->Entries()).last(orders->QueueItems())) {
    const bool isProduct = entry.type == OrderType::Product;
    // The index is an ItemType only for a product order, so for other types it must not be cast to
    // a name.
    facts["orders"].push_back({{"item", isProduct ? EnumName(static_cast<ItemType>(entry.index)) : "Furniture"},
                               {"quantity", entry.quantity},
                               {"seconds", facts["orders"].empty() ? RoundToInt(orders->SecondsLeft()) : entry.timer}});
  }
}

void AddPlayer(Facts& facts) {
  // Without a player the key is missing altogether, so a script that asks for "player.x" too early
  // fails.
  if (FindAll("Player").empty()) return;
  const Vec3 feet = Player()->Position();
  facts["player"] = {{"x", Hundredths(feet.x)},
                     {"y", Hundredths(feet.y)},
                     {"z", Hundredths(feet.z)},
                     {"yaw", Hundredths(DeltaAngle(0, Player()->EulerAngles().y))},
                     {"pitch", Hundredths(Player()->Get<Brackwen::FirstPersonController>()->LookPitch())}};
}

// Where the stick's base is drawn, in pixels from the top left, as the script's touches are given.
void AddStick(Facts& facts) {
  const std::vector<Object*> zones = FindAll("MoveStick");
  Object* base = zones.empty() ? nullptr : zones.front()->FindChild("StickBase");
  if (!base) return;
  const Vec2 centre = RectTransform::Of(base)->ScreenRect().Center();
  facts["stick"] = {{"shown", base->ActiveInHierarchy()},
                    {"x", RoundToInt(centre.x)},
                    {"y", RoundToInt(Input::ScreenSize().y - centre.y)}};
}

std::string NameOf(const Component* thing) { return thing ? thing->Owner()->name : "nothing"; }

void AddHands(Facts& facts) {
  const InteractionSystem* system = InteractionSystem::Instance();
  if (!system) return;
  // Null when the hands are empty or hold something other than a stock box, and heldItems is then
  // 0.
  const auto* box = system->InteractionPicked.As<StockBox>();
  facts["held"] = system->InteractionPicked ? EnumName(system->InteractionPicked->interactionType) : "nothing";
  facts["heldItems"] = box ? box->ItemsCount() : 0;
  facts["inView"] = NameOf(system->InteractionInView);
  facts["pointerLocked"] = Input::PointerLocked();
}

void AddTrolley(Facts& facts) {
  const std::vector<Object*> found = FindAll("Trolley");
  const auto* trolley = found.empty() ? nullptr : found.front()->Get<Trolley>();
  if (!trolley) return;
  // Makes an array with "Other" for each box; the loop then names the product boxes at their own
  // places. Three boxes with goods only in the middle one give "Other", the product, "Other".
  Facts stack(trolley->BoxCount(), "Other");
  for (const auto* box : trolley->boxPoint->GetAllInChildren<ProductBox>()) {
    stack[trolley->GetTrolleyBoxIndex(box->Owner())] = EnumName(box->type);
  }
  facts["trolley"] = {{"x", Hundredths(trolley->Owner()->Position().x)},
                      {"z", Hundredths(trolley->Owner()->Position().z)},
                      {"parked", trolley->onParkingStation},
                      {"stack", stack},
                      {"charge", Hundredths(1 - trolley->GetBatteryHandler()->GetAvailableTimer())},
                      {"battery", trolley->batterySlot->HasBattery()},
                      {"tutorialStep", static_cast<int>(TrolleyBatteryTutorial::Instance()->tutorialStepIndex)}};
}

void AddPeople(Facts& facts) {
  facts["served"] = Prefs::CustomerProcessed();
  facts["customers"] = CustomerManager::Instance() ? CustomerManager::Instance()->CustomersInShop().size() : 0;
  // The keys below exist only once there is a cashier manager, while "served" and "customers" are
  // written in any case.
  if (!CashierManager::Instance()) return;
  facts["people"] = CustomerManager::Instance()->ActiveCustomers().size();
  facts["cashiers"] = Facts::array();
  for (const Cashier* cashier : CashierManager::Instance()->HiredCashiers()) {
    facts["cashiers"].push_back({{"name", cashier->displayingName}, {"minutesLeft", cashier->remainingShiftSeconds}});
  }
  // Counts only spawned cashiers whose current state is WaitingOnOfferPoint; the last argument
  // picks that state out of each one.
  facts["candidates"] =
      std::ranges::count(CashierManager::Instance()->SpawnedCashiers(), CashierState::WaitingOnOfferPoint,
                         [](Cashier* c) { return c->currentState; });
  const CashCounter* counter = CashCounterManager::Instance()->userCounter;
  facts["atCounter"] = counter != nullptr;
  facts["bill"] = Hundredths(counter ? counter->TotalBillAmount() : 0);
}

void AddGames(Facts& facts) {
  // The "arcade" key exists only while a cabinet is in use.
  if (const SideScroller* game = CabinetInUse()) {
    facts["arcade"] = {{"score", game->Score()}, {"highScore", game->HighScore()}, {"step", game->DifficultyStep()}};
  }
  for (const Object* ball : FindAll("BasketBall")) {
    // Assigns instead of appending, so with several balls the last one found is reported.
    facts["hoop"] = {{"streak", ball->Get<BasketBall>()->Streak()},
                     {"ballZ", Hundredths(ball->Position().z)},
                     {"held", InteractionSystem::Instance()->isBallInHold}};
  }
}

// The object keeps the order of insertion, so the order of these calls is the order of the keys in
// the printed line.
Facts Gather(const Driver& driver) {
  Facts facts;
  facts["ready"] = IsReady();
  facts["seconds"] = Hundredths(driver.Seconds());
  AddProgress(facts);
  AddStock(facts);
  AddOrders(facts);
  AddPeople(facts);
  facts["errors"] = driver.Errors();
  AddPlayer(facts);
  AddStick(facts);
  AddAds(facts);
  AddHands(facts);
  AddTrolley(facts);
  AddGames(facts);
  return facts;
}

// Takes one step of the key at a time and narrows facts to that part. "boxes.0.quantity" goes from
// the whole object to the list, to its first box, to a number. An empty key returns everything.
Facts Lookup(const Driver& driver, std::string_view key) {
  Facts facts = Gather(driver);
  for (std::string_view rest = key; !rest.empty();) {
    const std::string step(rest.substr(0, rest.find('.')));
    // Drops the step and the dot after it. The last step has no dot, so the minimum keeps the
    // removal within the text.
    rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    // A JSON pointer treats "0" as an index in an array and as a name in an object, so one path
    // serves both.
    const Facts::json_pointer pointer("/" + step);
    // Tested before the lookup, so "count" means the size of any list or object, even one with a
    // member of that name. On a plain value it falls through and fails.
    if (step == "count" && facts.is_structured()) return facts.size();
    if (!facts.contains(pointer)) Fail("the state has no \"{}\"", key);
    // The part is copied first, because it lives inside the object that the assignment replaces.
    facts = Facts(facts[pointer]);
  }
  return facts;
}

// Reduces the difference to -1, 0 or 1 before applying the operator, so all six share one
// tolerance. For 5.003 against 5 the order is 0: "<=" and "==" hold, "<" and "!=" do not.
bool Holds(double difference, std::string_view op) {
  const int order = std::abs(difference) < kHalfACent ? 0 : static_cast<int>(std::copysign(1, difference));
  if (op == "==" || op == "=") return order == 0;
  if (op == "!=") return order != 0;
  if (op == "<") return order < 0;
  if (op == "<=") return order <= 0;
  if (op == ">") return order > 0;
  if (op == ">=") return order >= 0;
  Fail("\"{}\" is no comparison", op);
}
}  // namespace

bool IsReady() {
  return Application::WorldLoadCount() > 0 && StaticDataManager::AllDataLoaded() && !SplashScreenManager::isLoading;
}

std::string StateLine(const Driver& driver) { return Gather(driver).dump(); }

std::string StateValue(const Driver& driver, std::string_view key) { return Lookup(driver, key).dump(); }

bool StateAgrees(const Driver& driver, std::string_view key, std::string_view op, std::string_view value) {
  Facts actual = Lookup(driver, key);
  // Parses without throwing. Text that is not JSON is discarded and then taken as a plain string,
  // so a script can write Milk without quotes, while 3 becomes a number and true a boolean.
  Facts expected = Facts::parse(value, nullptr, false);
  if (expected.is_discarded()) expected = value;
  // A number on the script's side decides how the fact is read: a list or object becomes its size,
  // and a boolean becomes 1 or 0.
  if (expected.is_number() && actual.is_structured()) actual = actual.size();
  if (expected.is_number() && actual.is_boolean()) actual = actual.get<bool>() ? 1 : 0;
  if (expected.is_number() && actual.is_number()) return Holds(actual.get<double>() - expected.get<double>(), op);
  // What is left, such as strings, has no order here, so only equality can be asked.
  if (op != "==" && op != "=" && op != "!=")
    Fail("{} and {} cannot be compared by {}", actual.dump(), expected.dump(), op);
  // Equal values count as a difference of 0 and others as 1, which is enough for Holds to answer
  // "==" and "!=".
  return Holds(actual == expected ? 0 : 1, op);
}

}  // namespace Tillory::Playtest

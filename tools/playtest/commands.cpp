/*
 * Gives scripts their vocabulary: a table pairs each command's name with a function that takes its
 * words from Arguments in order and acts on the game, mostly through the script's Driver. Small
 * wrappers turn text into pixels, keys and staged settings, then hand over to the bots and checks.
 * A command that cannot be carried out throws through Fail, and what it has to tell goes to
 * standard output. The notes in `remembered` carry values from one command to later ones, so a
 * note must be made before it is used.
 */
#include <climits>
#include <cstdio>

#include "core/prefs.h"
#include "customers/customer_manager.h"
#include "engine/input/input_feed.h"
#include "engine/io/file_queue.h"
#include "engine/io/preferences.h"
#include "engine/io/save_set.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "hub/settings_panel.h"
#include "playtest/arcade_player.h"
#include "playtest/driver.h"
#include "playtest/interruptions.h"
#include "playtest/layout_checks.h"
#include "playtest/measure.h"
#include "playtest/moment.h"
#include "playtest/monkey.h"
#include "playtest/newcomer.h"
#include "playtest/pop_ups.h"
#include "playtest/props.h"
#include "playtest/script.h"
#include "playtest/serving.h"
#include "playtest/shopkeeper.h"
#include "playtest/staging_store.h"
#include "playtest/starting.h"
#include "playtest/state.h"
#include "playtest/stocking.h"
#include "playtest/targets.h"
#include "playtest/walking.h"
#include "store/rack_manager.h"

namespace Tillory::Playtest {

namespace {
// Virtual seconds, so a long `until` costs only as much real time as its frames take to run.
constexpr float kLongestWaitSeconds = 120;
constexpr float kTextPatienceSeconds = 2;
constexpr float kSettleSeconds = 0.3f;

void Print(std::string_view line) {
  fmt::print("{}\n", line);
  // Each line goes out at once, because `die-in-writes` can end the process and lose whatever is
  // still buffered.
  std::fflush(stdout);
}

void PrintAll(const std::vector<std::string>& lines) { std::ranges::for_each(lines, Print); }

// Scripts count pixels from the top left, as in a screenshot.
Vec2 TakePixel(Arguments& arguments) {
  // The Driver counts from the bottom left, so on a screen 1080 high the script's 200 300 becomes
  // x 200, y 780.
  const float x = arguments.Number();
  return {x, Input::ScreenSize().y - arguments.Number()};
}

Key TakeKey(Arguments& arguments) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the inner
  // cast.
  const auto lowered = [](std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
  };
  std::string name = lowered(arguments.Word());
  if (name == "esc") name = "escape";
  if (name == "return") name = "enter";
  for (const auto& [key, keyName] : EnumEntries<Key>()) {
    // Entries match whatever their case, and a bare digit works too: "7" matches an entry named
    // Digit7.
    if (lowered(keyName) == name || lowered(keyName) == "digit" + name) return key;
  }
  Fail("there is no key \"{}\"", name);
}

// A finger has to be up before Down, and down before Move or Up; the one comparison catches both
// wrong cases. After it, `down` points at a real touch for Move and Up, which is what lets a lift
// read its position.
template <PointerPhase kPhase>
void Touch(Script& script, Arguments& arguments) {
  const int finger = arguments.Integer();
  const auto down = std::ranges::find(Input::Touches(), finger, &Tillory::Touch::id);
  if ((down == Input::Touches().end()) != (kPhase == PointerPhase::Down)) {
    Fail("finger {} is {}", finger, kPhase == PointerPhase::Down ? "down already" : "not down");
  }
  // `touch up 1` lifts finger 1 where it is, while `touch up 1 200 300` lifts it at that pixel.
  const bool liftsInPlace = kPhase == PointerPhase::Up && arguments.Empty();
  script.driver.Touch(kPhase, finger, liftsInPlace ? down->position : TakePixel(arguments));
}

// One frame passes so that the game can react. The key stays down until a `key up`, which lets a
// script hold several at once.
template <void (*kFeed)(Key)>
void FeedKey(Script& script, Arguments& arguments) {
  kFeed(TakeKey(arguments));
  script.driver.Step();
}

void MoveMouse(Script& script, Arguments& arguments) {
  const float right = arguments.Number();
  // Only the movement is new; the position is passed on as it was. The second number counts
  // downwards in scripts, so `mouse 5 10` moves by (5, -10).
  InputFeed::MouseMoved(Input::MousePosition(), {right, -arguments.Number()});
  script.driver.Step();
}

// "$name" is what `remember` noted, and "$name+2.5" is that much more.
std::string Substituted(const Script& script, const std::string& value) {
  if (!value.starts_with('$')) return value;
  // With 10 noted as cash, "$cash+2.5" has its sign at 5: the name is the four characters before
  // it, and "+2.5" is read with its sign, giving "12.500000". The first sign ends the name, so a
  // note whose name holds a + or - cannot be reached this way.
  const size_t sign = value.find_first_of("+-");
  const auto noted = script.remembered.find(value.substr(1, sign - 1));
  if (noted == script.remembered.end()) Fail("nothing is remembered as {}", value);
  if (sign == std::string::npos) return noted->second;
  return std::to_string(std::stod(noted->second) + std::stod(value.substr(sign)));
}

void AwaitState(Script& script, Arguments& arguments, float timeout) {
  const std::string key = arguments.Word();
  const std::string op = arguments.Word();
  const std::string value = Substituted(script, arguments.Rest());
  Driver& driver = script.driver;
  // The state is compared before the clock, so a timeout of 0 takes one look and lets no frame
  // pass. Otherwise it looks again about every tenth of a second, and a match on the last look
  // still counts.
  for (const double end = driver.Seconds() + timeout; !StateAgrees(driver, key, op, value); driver.Wait(0.1f)) {
    if (driver.Seconds() >= end) Fail("{} is {}, not {} {}", key, StateValue(driver, key), op, value);
  }
}

void Remember(Script& script, Arguments& arguments) {
  const std::string name = arguments.Word();
  // `remember cash` notes the state cash under its own name, and `remember before cash` notes it
  // as before. A second note under the same name replaces the first.
  script.remembered[name] = StateValue(script.driver, arguments.Empty() ? name : arguments.Word());
}

// Each shown text is searched by itself, so words spread over two labels do not match as one
// phrase.
bool Shows(std::string_view part) {
  return std::ranges::any_of(UI::ShownTexts(),
                             [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// Wanted text has two seconds to appear. Unwanted text gets no time to go: the command fails if it
// shows at this moment.
template <bool kWanted>
void ExpectText(Script& script, Arguments& arguments) {
  const std::string text = arguments.Rest();
  if (script.driver.WaitFor(kWanted ? kTextPatienceSeconds : 0, [&] { return Shows(text) == kWanted; })) return;
  Fail("the screen does{} show it", kWanted ? " not" : "");
}

// Both forms wait, for the time given or else two seconds, because a control may still be coming
// or going. CanTap only looks, so unlike a tap this does not scroll a list to reach a row.
template <bool kWanted>
void AwaitTouchable(Script& script, Arguments& arguments) {
  const std::string name = arguments.Word();
  if (script.driver.WaitFor(arguments.Number(kTextPatienceSeconds),
                            [&] { return script.driver.CanTap(name) == kWanted; }))
    return;
  Fail("it can {} be touched", kWanted ? "not" : "still");
}

void ExpectTextFits(Script&, Arguments&) {
  const std::vector<std::string> problems = UI::TextProblems();
  if (!problems.empty()) Fail("{}", problems.front());
}

// The spelling picks the stored type: 12 becomes an int, 1.5 and 1e3 become floats, and whatever
// strtod cannot read to its end becomes a string. A whole number too large for an int, such as
// 3000000000, is stored as a float.
void StagePreference(Script&, Arguments& arguments) {
  const std::string key = arguments.Word();
  std::string value = arguments.Rest();
  char* end = nullptr;
  const double number = std::strtod(value.c_str(), &end);
  // `end` points into `value`, so it has to be read before `value` is replaced.
  if (value.empty() || *end != '\0') {
    // Quotes force a string, so a quoted 12 is stored as two characters. A lone quote mark is no
    // pair and stays.
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    Preferences::SetString(key, value);
  } else if (value.find_first_not_of("-0123456789") == std::string::npos && std::abs(number) <= INT32_MAX) {
    Preferences::SetInt(key, static_cast<int>(number));
  } else {
    Preferences::SetFloat(key, static_cast<float>(number));
  }
}

// Two chances settle three ways of paying: card sets both to 0, cash makes both certain, and
// exact-cash makes cash certain but paying too much impossible.
void StagePayment(Script&, Arguments& arguments) {
  using Coin = Quornfield::BinomialProbability;
  const std::string way = arguments.Word();
  if (way != "card" && way != "cash" && way != "exact-cash") Fail("customers cannot pay by \"{}\"", way);
  const auto& customers = Quornfield::CustomerManager::Instance();
  customers->cashToCardPaymentProbability = Coin(way == "card" ? 0 : Coin::kCertain);
  customers->exceededToExactCashProbability = Coin(way == "cash" ? Coin::kCertain : 0);
}

void Place(Script& script, Arguments& arguments) {
  // Braces evaluate from left to right, so the script's numbers are x, z and then the spot's last
  // value.
  const Quornfield::FloorPlan::Spot spot{{arguments.Number(), 0, arguments.Number()}, arguments.Number()};
  if (!PlaceFurniture(script.driver, spot)) Fail("it does not fit there");
}

void StageShadows(Script&, Arguments& arguments) {
  const std::string state = arguments.Word();
  if (state != "on" && state != "off") Fail("shadows are on or off, not \"{}\"", state);
  Prefs::SetShadowsEnabled(state == "on");
  // The preference is set either way; a panel is told as well only where there is one.
  if (const auto& panel = Quornfield::SettingsPanel::Instance()) panel->ShadowsToggle(state == "on");
}

void Slide(Script& script, Arguments& arguments) {
  const std::string name = arguments.Word();
  // The track and handle are measured here, so the wait and the pause come first: on a panel still
  // moving, the drag would aim at places already left.
  script.driver.WaitUntil(name, kTextPatienceSeconds, [&] { return script.driver.CanTap(name); });
  script.driver.Wait(kSettleSeconds);
  const Slider* slider = Find(name)->Get<Slider>();
  if (!slider) Fail("\"{}\" is no slider", name);
  const Rect track = slider->track->ScreenRect();
  // The number is a fraction of the track: 0.25 on a track from x 100 to 500 ends at 200.
  const Vec2 to(Lerp(track.min.x, track.max.x, arguments.Number()), track.Center().y);
  script.driver.Drag(slider->handle->ScreenRect().Center(), to, kSettleSeconds);
}

void Hold(Script& script, Arguments& arguments) {
  // Taken in a statement of its own, because C++ may evaluate a call's arguments in any order;
  // read inside the call, the seconds could be taken before the name. Other commands here read
  // ahead for the same reason.
  const std::string name = arguments.Word();
  script.driver.Hold(name, arguments.Number());
}

void Drag(Script& script, Arguments& arguments) {
  const Vec2 from = TakePixel(arguments);
  script.driver.Drag(from, TakePixel(arguments), 0.3f);
}

void Walk(Script& script, Arguments& arguments) {
  const float x = arguments.Number();
  WalkTo(script.driver, {x, 0, arguments.Number()});
}

void Look(Script& script, Arguments& arguments) {
  const float yaw = arguments.Number();
  FaceDirection(script.driver, yaw, arguments.Number(0));
}

void Stick(Script& script, Arguments& arguments) {
  const Vec2 tilt{arguments.Number(), arguments.Number()};
  PushStick(script.driver, tilt, arguments.Number());
}

void Deliver(Script& script, Arguments& arguments) {
  const std::string contents = arguments.Word();
  StageDelivery(script.driver, contents, static_cast<int>(arguments.Number(1)));
}

// From now on every taking of the saves prints the moment taken, and the saves' writer kills the game in its `job`th
// job from now, at its `step`th file step or just after it.
void DieInWrites(Script&, Arguments& arguments) {
  const int job = RoundToInt(arguments.Number());
  const int step = RoundToInt(arguments.Number(0));
  // The disk holds this moment before the count begins.
  SaveSet::Take();
  FileQueue::Drain();
  // Printed by hand, since the hook below is not set yet. The output thus tells what the disk
  // holds even if the game dies before the next taking.
  Print(fmt::format("moment {}", MomentLine()));
  SaveSet::OnTaken([] { Print(fmt::format("moment {}", MomentLine())); });
  // Armed last, so the jobs of the taking above are not counted.
  FileQueue::DieInJob(job, step);
}

void Crash(Script& script, Arguments& arguments) {
  // Closing without a pause saves nothing more, so the next run starts from what is already in the
  // data folder.
  script.driver.Close(false);
  script.driver.Start(arguments.Number(0));
}
}  // namespace

// The table is built at the first call and shared from then on, so the reference stays valid.
// Variants share a function: `expect` and `until` are AwaitState with 0 and 120 seconds, and
// `sees` and `sees-no` are ExpectText with its flag turned.
const std::vector<Command>& Commands() {
  // Some limits sit in the entries themselves: `fps` takes anything below 1 as 1, which rules out
  // a division by zero, and `bot tutorial` without a number passes INT_MAX.
  static const std::vector<Command> commands = {
      // Time and the app's life.
      {"wait", [](Script& s, Arguments& a) { s.driver.Wait(a.Number()); }},
      {"fps", [](Script& s, Arguments& a) { s.driver.frameSeconds = 1 / std::max(a.Number(), 1.0f); }},
      {"pause", [](Script& s, Arguments&) { s.driver.Pause(); }},
      {"resume", [](Script& s, Arguments& a) { s.driver.Resume(a.Number(0)); }},
      {"restart", [](Script& s, Arguments& a) { s.driver.Restart(a.Number(0)); }},
      {"crash", Crash},
      {"die-in-writes", DieInWrites},
      {"moment", [](Script&, Arguments&) { Print(fmt::format("moment {}", MomentLine())); }},

      // Fingers and keys.
      {"tap", [](Script& s, Arguments& a) { s.driver.Tap(a.Word()); }},
      {"hold", Hold},
      {"drag", Drag},
      {"slide", Slide},
      {"type", [](Script& s, Arguments& a) { s.driver.Type(a.Rest()); }},
      {"touch down", Touch<PointerPhase::Down>},
      {"touch move", Touch<PointerPhase::Move>},
      {"touch up", Touch<PointerPhase::Up>},
      {"key down", FeedKey<InputFeed::KeyDown>},
      {"key up", FeedKey<InputFeed::KeyUp>},
      {"key press", [](Script& s, Arguments& a) { s.driver.PressKey(TakeKey(a)); }},
      {"mouse", MoveMouse},

      // Getting about.
      {"goto", [](Script& s, Arguments& a) { GoTo(s.driver, Find(a.Word())); }},
      {"face", [](Script& s, Arguments& a) { Face(s.driver, Find(a.Word())); }},
      {"walk", Walk},
      {"look", Look},
      {"stick", Stick},

      // Bots.
      {"bot watch-ad", [](Script& s, Arguments&) { WatchAd(s.driver); }},
      {"bot clear-ads", [](Script& s, Arguments&) { ClearAdsAndOffers(s.driver); }},
      {"bot days", [](Script& s, Arguments& a) { KeepShop(s.driver, a.Integer()); }},
      {"bot clear-pop-ups", [](Script& s, Arguments&) { ClearPopUps(s.driver); }},
      {"bot tend", [](Script& s, Arguments&) { TendShop(s.driver); }},
      {"bot place", Place},
      {"bot serve", [](Script& s, Arguments&) { ServeCustomer(s.driver); }},
      {"bot scan", [](Script& s, Arguments&) { ScanGoods(s.driver); }},
      {"bot take-payment", [](Script& s, Arguments&) { TakePayment(s.driver); }},
      {"bot type-bill", [](Script& s, Arguments& a) { TypeBill(s.driver, a.Number(0)); }},
      {"bot count-change", [](Script& s, Arguments& a) { CountOutChange(s.driver, a.Number(0)); }},
      {"bot arcade", [](Script& s, Arguments& a) { PlayCabinet(s.driver, a.Integer()); }},
      {"bot monkey", [](Script& s, Arguments& a) { PlayMonkey(s.driver, a.Number()); }},
      {"bot start", [](Script& s, Arguments&) { StartGame(s.driver); }},
      {"bot tutorial", [](Script& s, Arguments& a) { PlayTutorial(s.driver, a.Empty() ? INT_MAX : a.Integer()); }},

      // Staging.
      {"stage level", [](Script& s, Arguments& a) { StageLevel(s.driver, a.Integer()); }},
      {"stage language", [](Script& s, Arguments& a) { StageLanguage(s.driver, a.Word()); }},
      {"stage stock", [](Script&, Arguments&) { Quornfield::RackManager::Instance()->FillRacks(); }},
      {"stage payment", StagePayment},
      {"stage shadows", StageShadows},
      {"stage full-store", [](Script& s, Arguments&) { StageFullStore(s.driver); }},
      {"stage pref", StagePreference},
      {"stage delivery", Deliver},
      {"stage crate", [](Script& s, Arguments& a) { StageCrate(s.driver, a.Integer()); }},
      {"stage charge", [](Script&, Arguments& a) { StageCharge(a.Number()); }},

      // Looking at the game.
      {"list", [](Script&, Arguments&) { PrintAll(ListTargets()); }},
      {"texts", [](Script&, Arguments&) { PrintAll(UI::ShownTexts()); }},
      {"shot", [](Script& s, Arguments& a) { s.driver.Shot(a.Rest()); }},
      {"state", [](Script& s, Arguments&) { Print(StateLine(s.driver)); }},
      {"measure", [](Script& s, Arguments& a) { Print(Measure(s.driver, a.Integer()).Line()); }},
      {"remember", Remember},
      {"expect", [](Script& s, Arguments& a) { AwaitState(s, a, 0); }},
      {"until", [](Script& s, Arguments& a) { AwaitState(s, a, kLongestWaitSeconds); }},
      {"sees", ExpectText<true>},
      {"sees-no", ExpectText<false>},
      {"touchable", AwaitTouchable<true>},
      {"untouchable", AwaitTouchable<false>},
      {"text-fits", ExpectTextFits},
      {"banner-clear", [](Script&, Arguments&) { ExpectBannerCoversNothing(); }},
      {"hands-clear", [](Script& s, Arguments&) { ExpectHandsClear(s.driver); }},
      {"apart",
       [](Script&, Arguments& a) {
         const std::string first = a.Word();
         ExpectApart(first, a.Word());
       }},
      {"within",
       [](Script&, Arguments& a) {
         const std::string first = a.Word();
         const std::string second = a.Word();
         ExpectWithin(first, second, a.Number());
       }},
      {"keep-apart", [](Script& s, Arguments& a) { KeepPeopleApart(s.driver, a.Number()); }},
  };
  return commands;
}

}  // namespace Tillory::Playtest

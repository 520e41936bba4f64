/*
 * Plays a side-scrolling arcade game up to a wanted score by touching the screen. PlayCabinet
 * finds the activated cabinet and starts its game if need be, then keeps asking WantsHop or
 * WantsJump, depending on the game, whether to tap now or just step. Both judge by the box from
 * NextObstacle, measured in the space of the player's parent.
 */
#include "playtest/arcade_player.h"

#include "arcade/arcade_rovev_edo.h"
#include "arcade/arcade_vavazo_vizov.h"
#include "arcade/pipe.h"
#include "engine/scene/object.h"
#include "playtest/driver.h"
#include "playtest/targets.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
// How far ahead the bot reckons, to make up for the frame that a tap takes.
constexpr float kReactionSeconds = 0.07f;
constexpr float kClearanceUnits = 34;
constexpr float kLeapSeconds = 0.22f;

// The nearest hit box that `pick` finds in an obstacle which the player has not yet passed.
std::optional<Rect> NextObstacle(const SideScroller& game, const std::function<Object*(Object*)>& pick) {
  const Object* const field = game._playerCol->Owner()->Parent();
  std::optional<Rect> next;
  for (const RectTransform* obstacle : game._obstacles.Members()) {
    const Rect box = pick(obstacle->Owner())->Get<ScreenCollider>()->Box(field);
    // An obstacle counts until its right edge is behind the player's left edge, so the bot still
    // minds it while passing over. Of those left, the one with the leftmost edge wins.
    if (box.max.x > game._playerCol->Box(field).min.x && (!next || box.min.x < next->min.x)) next = box;
  }
  return next;
}

bool WantsHop(const ArcadeVavazoVizov& game) {
  const auto lowerPipe = NextObstacle(game, [](Object* pipe) { return pipe->Get<Pipe>()->_down.Get(); });
  const float belly = game._playerRB->Height() - game._playerCol->size.y / 2;
  // Falling at 200 towards a pipe whose top is at 100, the bot hops once its belly is below 148:
  // 100 + 34 + 200 * 0.07.
  return lowerPipe && belly + game._playerRB->velocity * kReactionSeconds < lowerPipe->max.y + kClearanceUnits;
}

bool WantsJump(const ArcadeRovevEdo& game) {
  const auto next =
      NextObstacle(game, [](Object* slot) { return *std::ranges::find_if(slot->Children(), &Object::ActiveSelf); });
  // The top right corner of the player at its starting position, so a jump under way does not
  // shift it.
  const Vec2 reach = game._playerStartPos + game._playerCol->size / 2.0f;
  // An obstacle whose underside is at or above head height is run under. For others the lead grows
  // with speed: at 500 the jump comes when the gap is below 110.
  return next && next->min.y < reach.y && next->min.x - reach.x < game.Speed() * kLeapSeconds;
}
}  // namespace

SideScroller* CabinetInUse() {
  for (const auto& [game, name] : EnumEntries<ArcadeGameName>()) {
    // Cabinets are looked up by the enum's entry names, so their objects must bear those names.
    for (const Object* object : FindAll(name)) {
      if (auto* cabinet = object->Get<SideScroller>(); cabinet && cabinet->IsActivated()) return cabinet;
    }
  }
  return nullptr;
}

void PlayCabinet(Driver& driver, int score) {
  const SideScroller* const game = CabinetInUse();
  if (!game) Fail("the player is at no cabinet");
  if (!game->IsRunning()) driver.Tap("ArcadeTapToStart");
  const auto* const plane = dynamic_cast<const ArcadeVavazoVizov*>(game);
  while (game->Score() < score) {
    // Without this, a game lost short of the score would keep the loop running.
    if (!game->IsRunning()) Fail("the game ended at {} points", game->Score());
    // The reference cast throws std::bad_cast if the cabinet runs neither of the two games.
    if (plane ? WantsHop(*plane) : WantsJump(dynamic_cast<const ArcadeRovevEdo&>(*game))) {
      driver.Touch(PointerPhase::Down, kTapFinger, Input::ScreenSize() / 2.0f);
      driver.Touch(PointerPhase::Up, kTapFinger, Input::ScreenSize() / 2.0f);
    } else {
      driver.Step();
    }
  }
}

}  // namespace Tillory::Playtest

/*
 * Moves the player by pressing, dragging and lifting fingers on the look zone and the stick.
 * Turning is a closed loop: swipe, measure how far the view came, correct the driver's lookGain
 * and swipe again. Walking asks SearchFloor for corners, steers along them, and searches again
 * from wherever the player ended up. PressZone leaves its finger down, so whoever calls it has to
 * lift that finger afterwards.
 */
#include "playtest/walking.h"

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "player/interactable.h"
#include "playtest/driver.h"
#include "playtest/floor_search.h"
#include "playtest/targets.h"

namespace Tillory::Playtest {

namespace {
// Largest error, yaw and pitch taken together, that still counts as aimed.
constexpr float kAimedDegrees = 0.7f;
constexpr int kMostSwipes = 40;
constexpr int kSwipeFrames = 3;
constexpr float kReachMetres = 1.7f;
constexpr float kStickTravelUnits = 84;  // As the stick's range.
constexpr float kReferenceHeight = 720;
// Corners on the way are passed loosely, while the end is approached more closely.
constexpr float kCornerReached = 0.22f;
constexpr float kEndReached = 0.1f;
constexpr float kStuckSeconds = 1;
constexpr int kMostAttempts = 6;

// A press on a zone also reaches what lies behind it, so prefer a spot with nothing to pick up or open there.
std::optional<Vec2> QuietSpot(Object* zone) {
  // Tries 25 spots, the middle first. The first with nothing usable behind it wins. Failing that,
  // the first usable one is kept, though a later Rack replaces it. The result is empty when no
  // spot belongs to the zone.
  const Rect rect = RectTransform::Of(zone)->ScreenRect();
  std::optional<Vec2> fallback;
  for (const float y : {0.5f, 0.7f, 0.3f, 0.85f, 0.15f}) {
    for (const float x : {0.5f, 0.3f, 0.7f, 0.12f, 0.88f}) {
      const Vec2 pixel = rect.min + rect.Size() * Vec2(x, y);
      // The stick's placer lies over the stick's zone until it hands the first thumb over.
      if (const Object* top = UI::TopAt(pixel); !top || !top->IsChildOf(zone)) continue;
      const Object* const behind = UI::WorldObjectAt(pixel);
      const auto* const usable = behind ? behind->GetInParent<Quornfield::Interactable>() : nullptr;
      if (!usable) return pixel;
      if (!fallback || usable->interactionType == InteractionType::Rack) fallback = pixel;
    }
  }
  return fallback;
}

Vec2 PressZone(Driver& driver, const char* name, Finger finger) {
  std::optional<Vec2> spot;
  // After keys were used the zones are hidden until a finger is seen again.
  InputFeed::Scheme(ControlScheme::Touch);
  // Searches again on each check, because the zones may take a moment to appear.
  const bool found = driver.WaitFor(2, [&] {
    const std::vector<Object*> zones = FindAll(name);
    return !zones.empty() && (spot = QuietSpot(zones.front()));
  });
  if (!found) Fail("\"{}\" cannot be touched: {}", name, WhyNotTouchable(Find(name)));
  driver.Touch(PointerPhase::Down, finger, *spot);
  return *spot;
}

// Yaw, and how far up the view points.
Vec2 Heading(Vec3 direction) {
  // Yaw is 0 along +Z and 90 along +X. Pitch is positive upwards: (0, 1, 1) gives 45.
  return {Degrees(std::atan2(direction.x, direction.z)),
          Degrees(std::atan2(direction.y, glm::length(Flat(direction))))};
}

// Yaw is read from the player's body and pitch from the camera, in the same form as Heading.
Vec2 ViewHeading() { return {Player()->EulerAngles().y, Heading(Camera::Main()->Owner()->Forward()).y}; }

// Yaw wraps round at a full turn, so it goes through DeltaAngle, while pitch is a plain
// difference.
Vec2 TurnBetween(Vec2 from, Vec2 to) { return {DeltaAngle(from.x, to.x), to.y - from.y}; }

void Swipe(Driver& driver, Vec2 turn) {
  // The gain is in degrees per pixel: at 0.2, a turn of 30 degrees needs a pull of 150 pixels.
  Vec2 pull = turn / driver.lookGain;
  // No pull is longer than the screen is high. What is cut off is left for the next swipe.
  pull *= std::min(1.0f, Input::ScreenSize().y / glm::length(pull));
  const Vec2 before = ViewHeading();
  const Vec2 start = PressZone(driver, "LookZone", kLookFinger);
  for (int i = 1; i <= kSwipeFrames; ++i) {
    driver.Touch(PointerPhase::Move, kLookFinger, start + pull * (static_cast<float>(i) / kSwipeFrames));
  }
  driver.Touch(PointerPhase::Up, kLookFinger, start + pull);

  const float turned = glm::length(TurnBetween(before, ViewHeading()));
  // Learns the real gain: 150 pixels that turned the view by 45 degrees give 0.3. Tiny turns are
  // too coarse to measure by, and very large ones may wrap round.
  if (turned > 2 && glm::length(turn) < 120) driver.lookGain = turned / glm::length(pull);
}

void TurnTo(Driver& driver, const std::function<Vec2()>& wanted) {
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    // Asked for afresh before each swipe, as the eye or the visible point may have moved since.
    const Vec2 turn = TurnBetween(ViewHeading(), wanted());
    if (glm::length(turn) < kAimedDegrees) return;
    // Caps a swipe at 100 degrees, below the limit of 120 up to which Swipe corrects its gain. A
    // turn of 180 takes 100 first and leaves 80.
    Swipe(driver, turn * std::min(1.0f, 100 / glm::length(turn)));
  }
  Fail("the view does not follow the look zone");
}

Vec2 StickPixel(Vec2 center, Vec2 tilt) {
  // Scales with the screen's height: full tilt is 84 pixels at 720 and 126 at 1080.
  return center + tilt * kStickTravelUnits * Input::ScreenSize().y / kReferenceHeight;
}

void ReleaseStick(Driver& driver, Vec2 center) {
  driver.Touch(PointerPhase::Up, kStickFinger, center);
  // Starts off by kUp, so that the first check sees a false movement and cannot pass. Later checks
  // compare with the position before, until the player has come to rest or a second is over.
  Vec3 last = PlayerPosition() + kUp;
  driver.WaitFor(1, [&] { return glm::distance(std::exchange(last, PlayerPosition()), PlayerPosition()) < 0.004f; });
}

// False when the player got stuck on the way.
bool Follow(Driver& driver, const std::vector<Vec3>& corners) {
  const Vec2 center = PressZone(driver, "MoveStick", kStickFinger);
  float nearest = INFINITY;
  double lastProgress = driver.Seconds();
  size_t next = 0;
  while (next < corners.size() && driver.Seconds() - lastProgress < kStuckSeconds) {
    const bool isLast = next + 1 == corners.size();
    const Vec3 way = Flat(corners[next] - PlayerPosition());
    const float distance = glm::length(way);
    if (distance < (isLast ? kEndReached : kCornerReached)) {
      ++next;
      nearest = INFINITY;
      continue;
    }
    // Only 3 cm or more of gain counts as progress, so jittering against an obstacle does not put
    // off giving up.
    if (distance < nearest - 0.03f) {
      nearest = distance;
      lastProgress = driver.Seconds();
    }
    // The stick works relative to where the player faces, so the way is turned into the player's
    // own frame. The division is sound because distances near zero were dealt with above.
    const Vec3 local = glm::conjugate(Player()->Rotation()) * (way / distance);
    // Eases off towards the end to avoid overshooting: full push at 1.2 m, 0.55 at 0.6 m.
    const float effort = isLast ? Lerp(0.1f, 1.0f, distance / 1.2f) : 1;
    driver.Touch(PointerPhase::Move, kStickFinger, StickPixel(center, Vec2(local.x, local.z) * effort));
  }
  ReleaseStick(driver, center);
  return next == corners.size();
}
}  // namespace

Vec3 PlayerPosition() { return Player()->Position(); }

Vec3 EyePosition() { return Camera::Main()->Owner()->Position(); }

void FaceDirection(Driver& driver, float yaw, float pitch) {
  // Pitch here is positive downwards, the opposite of Heading, hence the sign.
  TurnTo(driver, [=] { return Vec2(yaw, -pitch); });
}

void Face(Driver& driver, Vec3 point) {
  TurnTo(driver, [=] { return Heading(point - EyePosition()); });
}

void Face(Driver& driver, const Object* target) {
  const Ref<const Object> held = target;
  TurnTo(driver, [&] { return Heading(VisiblePoint(&*held, EyePosition()).value_or(Middle(held)) - EyePosition()); });
}

void WalkUntil(Driver& driver, Vec3 towards, const std::function<bool(Vec3 feet)>& arrived) {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    if (arrived(PlayerPosition())) return;
    const std::vector<Vec3> corners = SearchFloor(PlayerPosition(), towards, arrived);
    if (corners.empty()) Fail("there is no way to walk to ({:.1f}, {:.1f})", towards.x, towards.z);
    // After the first two attempts a finished path goes back to `arrived` for a check. From the
    // third on, reaching the end of the path is enough.
    if (Follow(driver, corners) && attempt > 1) return;
  }
  Fail("stuck at ({:.1f}, {:.1f}) on the way to ({:.1f}, {:.1f})", PlayerPosition().x, PlayerPosition().z, towards.x,
       towards.z);
}

void WalkTo(Driver& driver, Vec3 point, float tolerance) {
  WalkUntil(driver, point, [=](Vec3 feet) { return glm::length(Flat(point - feet)) <= tolerance; });
}

void GoTo(Driver& driver, const Object* target) {
  const Ref<const Object> held = target;
  // Lets the test below judge places where the player does not stand yet.
  const Vec3 eyeAboveFeet = kUp * (EyePosition().y - PlayerPosition().y);
  const Vec3 middle = Middle(target);
  WalkUntil(driver, middle, [&](Vec3 feet) {
    // Spares the rays for far places: beyond 3.4 m from the middle nothing is cast.
    if (glm::length(Flat(middle - feet)) > 2 * kReachMetres) return false;
    const std::optional<Vec3> point = VisiblePoint(&*held, feet + eyeAboveFeet);
    return point && glm::length(Flat(*point - feet)) <= kReachMetres;
  });
  Face(driver, &*held);
}

void PushStick(Driver& driver, Vec2 tilt, float seconds) {
  const Vec2 center = PressZone(driver, "MoveStick", kStickFinger);
  driver.Touch(PointerPhase::Move, kStickFinger, StickPixel(center, tilt));
  driver.Wait(seconds);
  ReleaseStick(driver, center);
}

}  // namespace Tillory::Playtest

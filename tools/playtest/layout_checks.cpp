#include "playtest/layout_checks.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "playtest/driver.h"
#include "playtest/targets.h"
#include "world/hub/pointing_hand.h"

namespace Tillory::Playtest {
namespace {

Rect OnScreen(Object* object, std::string_view name) {
  // Asked of a world object, RectTransform::Of would give it a rectangle of its own at the screen's corner.
  if (RectTransform* rect = object->Get<RectTransform>()) {
    if (!object->ActiveInHierarchy()) Fail("\"{}\" is not shown", name);
    return rect->ScreenRect();
  }
  const Camera* camera = Camera::Shown();
  if (!camera) Fail("there is no camera");
  const Vec3 projected = camera->WorldToScreen(object->Position());
  const Vec2 pixel(projected);
  if (projected.z <= 0 || !Rect{{}, Input::ScreenSize()}.Contains(pixel)) Fail("\"{}\" is off the screen", name);
  return {pixel, pixel};
}

// Long enough for two to brush past each other, too short to stand in each other.
constexpr float kMomentSeconds = 0.25f;
// Heads apart in height are on different floors or in the air.
constexpr float kSameFloor = 0.5f;

std::vector<Object*> PeopleOnTheFloor() {
  std::vector<Object*> people{Player()};
  for (Object* root : World::Get().Roots()) {
    for (NavAgent* agent : root->GetAllInChildren<NavAgent>()) {
      if (agent->ActiveAndEnabled() && agent->Owner() != people.front()) people.push_back(agent->Owner());
    }
  }
  return people;
}

// Who of the two walks, and whither.
std::string Doing(const Object* first, const Object* second) {
  std::string said;
  for (const Object* person : {first, second}) {
    if (const NavAgent* agent = person->Get<NavAgent>(); agent && glm::length(agent->Velocity()) > 0.05f) {
      said += fmt::format("; the {} walks to ({:.1f}, {:.1f})", person->name, agent->Destination().x,
                          agent->Destination().z);
    }
  }
  return said;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

constexpr float kHandShare = 0.35f;

// Where a text's lines are drawn, which may be much less than its box.
Rect LinesOnScreen(Text* text) {
  RectTransform* box = RectTransform::Of(text->Owner());
  const Rect lines = text->TextBounds();
  const Vec2 a = box->LocalToScreen(lines.min);
  const Vec2 b = box->LocalToScreen(lines.max);
  return {glm::min(a, b), glm::max(a, b)};
}

// Names the first of the button's words that a part of a shown hand covers.
std::optional<std::string> HandOverWords(Object* hand) {
  Object* button = hand->Parent();
  for (Text* text : button->GetAllInChildren<Text>()) {
    if (!text->Owner()->ActiveInHierarchy() || text->PlainText().empty()) continue;
    const Rect words = LinesOnScreen(text);
    for (Object* part : hand->Children()) {
      RectTransform* placed = RectTransform::Of(part);
      Rect drawn = placed->ScreenRect();
      // The hand's picture is turned, and leaves a margin clear about the hand.
      if (part->name != "Circle") {
        const Vec2 half = kHandShare * placed->Size() * Canvas::ScreenScale();
        drawn = {drawn.Center() - half, drawn.Center() + half};
      }
      if (drawn.Size().x > 1 && drawn.Overlaps(words)) {
        return fmt::format("the hand's {} covers \"{}\" on \"{}\"", part->name, text->PlainText(), button->name);
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void ExpectHandsClear(Driver& driver) {
  bool seen = false;
  for (float waited = 0; waited < 1; waited += driver.frameSeconds) {
    for (Object* hand : FindAll(Quornfield::kPointingHandName)) {
      if (!hand->ActiveInHierarchy()) continue;
      seen = true;
      if (const auto fault = HandOverWords(hand)) Fail("{}", *fault);
    }
    driver.Step();
  }
  if (!seen) Fail("no pointing hand shows");
}

void ExpectApart(std::string_view first, std::string_view second) {
  const Rect a = OnScreen(Find(first), first);
  const Rect b = OnScreen(Find(second), second);
  if (Overlap(a, b)) Fail("\"{}\" covers \"{}\"", first, second);
}

void ExpectWithin(std::string_view first, std::string_view second, float metres) {
  const float distance = glm::distance(Find(first)->Position(), Find(second)->Position());
  if (distance > metres) Fail("\"{}\" is {:.2f} m from \"{}\"", first, distance, second);
}

void KeepPeopleApart(Driver& driver, float metres) {
  using Pair = std::pair<const Object*, const Object*>;
  auto closeFor = std::make_shared<std::map<Pair, float>>();
  // Said again on every later frame, so that no bot that tries a move again can pass over it.
  auto fault = std::make_shared<std::string>();
  driver.afterFrame = [&driver, metres, closeFor, fault, before = std::move(driver.afterFrame)] {
    if (before) before();
    if (!fault->empty()) Fail("{}", *fault);
    std::map<Pair, float> now;
    const std::vector<Object*> people = PeopleOnTheFloor();
    for (size_t i = 0; i < people.size(); ++i) {
      for (size_t j = i + 1; j < people.size(); ++j) {
        const Vec3 gap = people[j]->Position() - people[i]->Position();
        if (glm::length(Flat(gap)) >= metres || std::abs(gap.y) > kSameFloor) continue;
        const Pair pair{people[i], people[j]};
        const float seconds = (now[pair] = (*closeFor)[pair] + driver.frameSeconds);
        if (seconds <= kMomentSeconds) continue;
        *fault = fmt::format("\"{}\" and \"{}\" have stood {:.2f} m apart for {:.1f} s, at ({:.1f}, {:.1f}){}",
                             people[i]->name, people[j]->name, glm::length(Flat(gap)), seconds, people[i]->Position().x,
                             people[i]->Position().z, Doing(people[i], people[j]));
        Fail("{}", *fault);
      }
    }
    *closeFor = std::move(now);
  };
}

}  // namespace Tillory::Playtest

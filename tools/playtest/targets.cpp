/*
 * Turns names into scene objects, and scene objects into pixels a finger can press or points the
 * eye can see. Names are resolved step by step down the object tree, and lookups run afresh on
 * each call, apart from the player, who is remembered. Pressing and seeing share one list of
 * candidate points, taken from an object's enabled colliders with the middles first. TapPoint
 * projects those points to the screen, while VisiblePoint casts rays at them. Both then ask
 * whether what was hit belongs to the target.
 */
#include "playtest/targets.h"

#include <charconv>
#include <set>

#include <typeinfo>

#include "arcade/button_world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "player/interactable.h"
#include "player/interaction_system.h"
#include "player/player_interaction_controller.h"
#include "playtest/driver.h"

namespace Tillory::Playtest {

using namespace Quornfield;

namespace {
// Length limit of the rays that VisiblePoint casts.
constexpr float kSightMetres = 60;

// Walks depth first, parents before children, and that order is what "#2" counts by. An inactive
// object hides its whole subtree, while a doomed one is only left out itself. The search goes on
// below a match, so a Row inside a Row is found too.
void CollectNamed(const std::vector<Object*>& objects, std::string_view name, std::vector<Object*>& found) {
  for (Object* object : objects) {
    if (!object->ActiveSelf()) continue;
    if (object->name == name && !object->Doomed()) found.push_back(object);
    CollectNamed(object->Children(), name, found);
  }
}

// One step of a path: the objects that `step` names among these and their descendants.
std::vector<Object*> Matching(const std::vector<Object*>& within, std::string_view step) {
  const size_t hash = step.find('#');
  std::vector<Object*> found;
  CollectNamed(within, step.substr(0, hash), found);
  if (hash == std::string_view::npos) return found;
  // Stays 0 when no number can be read after the '#', and 0 selects nothing.
  size_t number = 0;
  std::from_chars(step.data() + hash + 1, step.data() + step.size(), number);
  // Counts from 1: with three matches "Row#3" gives found[2], and "Row#4" gives an empty list
  // rather than an error.
  return number >= 1 && number <= found.size() ? std::vector{found[number - 1]} : std::vector<Object*>{};
}

// Those of its own, or else those of its children.
std::vector<Collider*> CollidersOf(const Object* target) {
  const auto isOff = [](const Collider* collider) { return !collider->ActiveAndEnabled(); };
  std::vector<Collider*> colliders = target->GetAll<Collider>();
  // Dropped before the check for emptiness, so that an object whose own colliders are all off
  // still falls back to its children's.
  std::erase_if(colliders, isOff);
  if (colliders.empty()) colliders = target->GetAllInChildren<Collider>();
  std::erase_if(colliders, isOff);
  return colliders;
}

// Middles first, then points towards each face and corner.
std::vector<Vec3> AimPoints(const Object* target) {
  std::vector<Vec3> points;
  const std::vector<Collider*> colliders = CollidersOf(target);
  points.reserve(colliders.size() * 13);  // The middle and twelve points about it.
  for (const Collider* collider : colliders) points.push_back(collider->WorldBounds().Center());
  // A second loop, so that the middles of all colliders come before any outer point. Callers stop
  // at the first point that works.
  for (const Collider* collider : colliders) {
    const Bounds bounds = collider->WorldBounds();
    for (const Vec3& side :
         {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, 1, -1)}) {
      // Size is the full width, so 0.35 of it lies 70% of the way from the middle to the face: 0.7
      // m out on a box 2 m wide. Each direction is used both ways, which makes twelve points of
      // six.
      points.push_back(bounds.Center() + bounds.Size() * side * 0.35f);
      points.push_back(bounds.Center() - bounds.Size() * side * 0.35f);
    }
  }
  return points;
}

// What the reticle can rest on, which depends on what the player carries.
LayerMask ReticleMask() {
  const auto* const hands = Player()->Get<PlayerInteractionController>();
  return InteractionSystem::Instance()->isBoxInHold ? hands->ShelfIntractLayerMask : hands->IntractLayerMask;
}

// A hit on a child counts only when the target has no collider component of its own. Otherwise the
// child is taken for a separate thing.
bool IsPartOf(const Object* hit, const Object* target) {
  return hit && (hit == target || (!target->Get<Collider>() && hit->IsChildOf(target)));
}

std::string PathOf(const Object* object) {
  return object->Parent() ? PathOf(object->Parent()) + "/" + object->name : object->name;
}
}  // namespace

// Splits at the last slash and resolves what stands before it by recursion: "Shop/Row#2/Buy" first
// finds "Shop/Row#2", then looks for Buy below it. Without a slash, npos + 1 wraps to 0 and the
// whole name is the step.
std::vector<Object*> FindAll(std::string_view name) {
  const size_t slash = name.rfind('/');
  std::vector<Object*> within = World::Get().Roots();
  if (slash != std::string_view::npos) {
    within.clear();
    for (const Object* outer : FindAll(name.substr(0, slash))) {
      within.insert(within.end(), outer->Children().begin(), outer->Children().end());
    }
  }
  std::vector<Object*> found = Matching(within, name.substr(slash + 1));
  // The first match decides for the whole list: a control keeps the order of the tree. Any '#' was
  // applied before this sort, so the number does not count by distance here.
  if (const Camera* camera = Camera::Main(); camera && found.size() > 1 && !found.front()->Get<RectTransform>()) {
    const Vec3 eye = camera->Owner()->Position();
    std::ranges::sort(found, {}, [&](const Object* object) { return glm::distance(object->Position(), eye); });
  }
  return found;
}

Object* Find(std::string_view name) {
  const std::vector<Object*> found = FindAll(name);
  // Must not return, since front() below needs a non-empty list.
  if (found.empty()) Fail("nothing called \"{}\" is there now", name);
  return found.front();
}

Object* Player() {
  // Kept between calls and looked up again once the reference no longer holds.
  static Ref<Object> player;
  if (!player) player = Find("Player");
  return player;
}

std::optional<Vec2> TapPoint(Object* target) {
  if (target->Get<RectTransform>()) return UI::TouchPoint(target);
  const Camera* const camera = Camera::Shown();
  if (!camera) return std::nullopt;
  for (const Vec3& point : AimPoints(target)) {
    const Vec3 projected = camera->WorldToScreen(point);
    const Vec2 pixel(projected);
    // A point behind the camera can still project to a pixel on the screen, so depth is tested as
    // well.
    if (projected.z <= 0 || !Rect{{}, Input::ScreenSize()}.Contains(pixel)) continue;
    // The target must be the thing hit there, and no interface may lie over it.
    if (IsPartOf(UI::WorldObjectAt(pixel), target) && !UI::BlocksWorldAt(pixel)) return pixel;
  }
  return std::nullopt;
}

bool IsWiredToNothing(Object* target) {
  Button* const button = target->Get<Button>();
  // Kinds of button that act by themselves are wired by being what they are.
  if (!button || typeid(*button) != typeid(Button)) return false;
  // The button's own listener is discounted for onClick. Any other listener on any of the three
  // events makes it wired.
  if (button->onClick.HasListenersBesides(button) || button->onPress.HasListeners() || button->onRelease.HasListeners())
    return false;
  // A cabinet's button hands its presses to the cabinet.
  const ButtonWorld* const cabinet = target->Get<ButtonWorld>();
  return !cabinet || !cabinet->onClick.HasListeners();
}

// Meant for after TapPoint has found nothing. It looks at the middle alone, and the last answer
// covers whatever the earlier tests did not explain.
std::string WhyNotTouchable(Object* target) {
  RectTransform* const rect = target->Get<RectTransform>();
  const Camera* const camera = Camera::Shown();
  if (!rect && !camera) return "there is no camera";
  // A control has no depth, so it gets 1 to pass the test for being behind the camera.
  const Vec3 middle = rect ? Vec3(rect->ScreenRect().Center(), 1) : camera->WorldToScreen(Middle(target));
  if (middle.z <= 0 || !Rect{{}, Input::ScreenSize()}.Contains(Vec2(middle))) return "it is off the screen";

  const Object* top =
      rect || UI::BlocksWorldAt(Vec2(middle)) ? UI::TopAt(Vec2(middle)) : UI::WorldObjectAt(Vec2(middle));
  if (top && !top->IsChildOf(target)) return "a press there reaches " + PathOf(top);
  return "it is switched off, out of reach or takes no presses";
}

std::optional<Vec3> VisiblePoint(const Object* target, Vec3 eye) {
  LayerMask mask = ReticleMask();
  const std::vector<Collider*> colliders = CollidersOf(target);
  if (colliders.empty()) return target->Position();
  // Adds the target's own layer, so that the ray can stop at it even when the reticle's mask
  // leaves that layer out.
  mask = mask | LayerMask::Of({colliders.front()->Owner()->Layer()});
  for (const Vec3& point : AimPoints(target)) {
    const auto hit = Physics::Raycast({eye, point - eye}, kSightMetres, mask);
    // Gives the point where the ray met the surface, not the aim point inside the bounds. A hit on
    // something else means that this aim point is covered, and the next is tried.
    if (hit && IsPartOf(hit->collider->Owner(), target)) return hit->point;
  }
  return std::nullopt;
}

Vec3 Middle(const Object* target) {
  // Of several enabled colliders only the first one counts.
  const std::vector<Collider*> colliders = CollidersOf(target);
  return colliders.empty() ? target->Position() : colliders.front()->WorldBounds().Center();
}

std::vector<std::string> ListTargets() {
  // Sorts the names and merges equal ones, so ten objects called Shelf are listed once.
  std::set<std::string> names;
  for (const Object* control : UI::Touchable()) names.insert(control->name);
  for (const Object* root : World::Get().Roots()) {
    for (const Collider* collider : root->GetAllInChildren<Collider>()) {
      Object* const object = collider->Owner();
      if (collider->ActiveAndEnabled() && object->Get<Interactable>()) names.insert(object->name);
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace Tillory::Playtest

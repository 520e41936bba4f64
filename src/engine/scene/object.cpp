/*
 * Keeps the tree of objects: their links, active state, layers and poses. Pose setters write local
 * values and call Moved, which marks world matrices stale down the tree; WorldMatrix rebuilds a
 * stale one from its parent's when it is asked for. A change of active state is first carried
 * through the subtree, then the components it touched go to World::Refresh, which runs their
 * hooks. Destroy only queues an object, and the world frees it later.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/async/wait.h"
#include "engine/scene/world.h"

namespace Tillory {

namespace {
// Depth first, each object before its children. With activeOnly, an inactive object hides
// everything under it.
template <class Test>
Object* FindAmong(const std::vector<Object*>& objects, bool activeOnly, const Test& test) {
  for (Object* object : objects) {
    if (activeOnly && !object->ActiveSelf()) continue;
    if (test(*object)) return object;
    if (Object* found = FindAmong(object->Children(), activeOnly, test)) return found;
  }
  return nullptr;
}

Routine DestroyLater(Object* object, float seconds) {
  co_await Seconds(seconds);
  object->Destroy();
}

// Keeps what a scale of zero would make infinite.
Vec3 DivideByScale(Vec3 value, Vec3 scale, Vec3 fallback) {
  // Axis by axis: 6 over a scale of 2 gives 3, while a scale of 0 keeps that axis of the fallback.
  for (int axis = 0; axis < 3; ++axis) fallback[axis] = scale[axis] == 0 ? fallback[axis] : value[axis] / scale[axis];
  return fallback;
}
}  // namespace

Object* Object::Create(std::string name, Object* parent) {
  Object* const object = World::Get().Create();
  object->name = std::move(name);
  object->Link(parent);
  // A new object has no components, so the flag is simply worked out here, with nobody to Refresh.
  object->activeInHierarchy = !parent || parent->activeInHierarchy;
  return object;
}

Object* Object::AddChild(std::string childName, Vec3 position, Vec3 localEuler) {
  Object* const child = Create(std::move(childName), this);
  child->localPosition = position;
  child->localRotation = Euler(localEuler);
  return child;
}

Object* Object::FindByName(std::string_view name) {
  return FindAmong(World::Get().roots, true, [&](const Object& object) { return object.name == name; });
}

Object* Object::FindByTag(std::string_view tag) {
  return FindAmong(World::Get().roots, true, [&](const Object& object) { return object.tag == tag; });
}

Object* Object::FindChild(std::string_view childName) const {
  return FindAmong(children, false, [&](const Object& object) { return object.name == childName; });
}

Object::~Object() {
  EndLife();
  while (!components.empty()) {
    // Taken out of the list before it is destroyed, so a destructor that looks through the
    // components does not meet the one being destroyed.
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
}

void Object::Destroy() {
  // The exchange lets a second call do nothing, so an object is queued only once.
  if (!std::exchange(doomed, true)) World::Get().doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(float seconds) {
  Scheduler::Get().Start(this, RoutineKind::TimedCall, {}, DestroyLater(this, seconds));
}

// Only the object that was destroyed carries the flag; its descendants find it by walking up.
bool Object::Doomed() const { return doomed || (parent && parent->Doomed()); }

void Object::KeepAcrossReloads() {
  // DestroyAll looks at the flag on roots only, so the object has to become a root for it to
  // count.
  SetParent(nullptr);
  keptAcrossReloads = true;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component* const added = components.emplace_back(std::move(component)).get();
  added->owner = this;
  // DestroyDoomed takes these counts down by the same flags, so a flag that changes in between
  // must bring its count along.
  if (added->hearsMoves) ++movesHeard;
  if (added->hearsStays) {
    ++staysHeard;
    ++stayListenersAdded;
  }
  added->OnAttached();
  World::Get().Refresh(std::array{added});
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) RefreshActive();
}

void Object::RefreshActive() {
  std::vector<Component*> changed;
  // Flags of the whole subtree are settled before Refresh runs the first hook, so hooks see the
  // tree in its new state.
  PropagateActive(changed);
  if (shownAgain && activeInHierarchy) shownAgain();
  World::Get().Refresh(changed);
}

void Object::PropagateActive(std::vector<Component*>& changed) {
  const bool active = activeSelf && (!parent || parent->activeInHierarchy);
  // An unchanged flag ends the descent: the children's state depends on this one and their own, so
  // theirs stands too. With an inactive parent, activeSelf may flip without any change here.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (Object* child : children) child->PropagateActive(changed);
}

void Object::Notify(void (Component::*hook)()) const {
  // The loop holds iterators into the list, so a hook called from here must not add or remove
  // components of this object.
  for (const auto& component : components) ((*component).*hook)();
}

void Object::SetLayer(int value) {
  if (std::exchange(layer, value) != value) Notify(&Component::OnLayerChanged);
}

void Object::SetLayerRecursively(int value) {
  SetLayer(value);
  for (Object* child : children) child->SetLayerRecursively(value);
}

// Roots are the siblings of an object without a parent, so linking and ordering need no case of
// their own for them.
std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : World::Get().roots; }

void Object::Link(Object* newParent) {
  parent = newParent;
  Siblings().push_back(this);
  // Still holding its pose from where it was, until SetParent tells it: a move of its new parent on the way must too.
  if (parent && !worldStale) parent->freshBelow = true;
  // An object follows joints if it is one itself or sits under one, so a new parent can change the
  // answer.
  FollowJoints(posedWhenNeeded || (parent && parent->followsJoints));
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Object::Unlink() {
  std::erase(Siblings(), this);
  // The parent is cleared before the call, so its hooks find the child already gone.
  if (parent) std::exchange(parent, nullptr)->Notify(&Component::OnChildrenChanged);
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
  if (newParent == parent) return;
  // Also refuses the object itself, since IsChildOf counts it.
  if (newParent && newParent->IsChildOf(this)) throw std::logic_error("\"" + name + "\" cannot be its own ancestor");

  // Read while the old parent is still linked; after Unlink the same local values would give
  // another world pose.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Unlink();
  Link(newParent);
  if (keepWorldPose) {
    // A world scale of 4 under a parent scaled by 2 becomes a local scale of 2. Where the parent's
    // scale is 0, the old local scale stays.
    localScale = parent ? DivideByScale(scale, parent->WorldScale(), localScale) : scale;
    SetPose(position, rotation);
  }
  // SetPose tells nobody when the local pose comes out unchanged, yet the same local pose under a
  // new parent is a new world pose.
  Moved();
  Reparented();
  RefreshActive();
}

void Object::Reparented() {
  Notify(&Component::OnParentChanged);
  for (Object* child : children) child->Reparented();
}

bool Object::IsChildOf(const Object* ancestor) const {
  return this == ancestor || (parent && parent->IsChildOf(ancestor));
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. A negative
  // index means first.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Object::SetLocalPosition(Vec3 position) { SetLocalPose(position, LocalRotation()); }

void Object::SetLocalRotation(Quat rotation) { SetLocalPose(LocalPosition(), rotation); }

void Object::PoseWhenNeeded() {
  posedWhenNeeded = true;
  FollowJoints(true);
}

void Object::FollowJoints(bool follows) {
  if (std::exchange(followsJoints, follows) == follows) return;
  // When a parent stops following, a child that is a joint in its own right goes on, and so does
  // all below it.
  for (Object* child : children) child->FollowJoints(follows || child->posedWhenNeeded);
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
  // An owed pose is given first, so that this one is not overwritten by it.
  PosesSettled();
  if (position == localPosition && rotation == localRotation) return;
  localPosition = position;
  localRotation = rotation;
  Moved();
}

void Object::SetLocalScale(Vec3 scale) {
  PosesSettled();
  if (std::exchange(localScale, scale) != scale) Moved();
}

void Object::Moved() {
  // A stale object's descendants are all stale and told already: a joint posed after its parent has nothing to tell.
  if (!std::exchange(worldStale, true) && std::exchange(freshBelow, false)) {
    for (const Object* child : children) {
      __builtin_prefetch(&child->children);
      __builtin_prefetch(&child->worldStale);
    }
    for (Object* child : children) child->AncestorMoved();
  }
  if (movesHeard == 0) return;
  for (const auto& component : components) {
    if (component->hearsMoves) component->OnTransformChanged();
  }
}

// A stale object has only stale descendants, and all of them have been told.
void Object::AncestorMoved() {
  // So a descendant's components hear of an ancestor's move only if its world pose was worked out
  // since the last one.
  if (!worldStale) Moved();
}

Mat4 Object::WorldMatrixUnder(const Mat4& parentWorld) const {
  PosesSettled();
  return parentWorld * Compose(localPosition, localRotation, localScale);
}

Mat4 Object::WorldMatrixUnkept() const {
  PosesSettled();
  // The climb ends at the nearest ancestor with a fresh matrix, or at the root.
  if (!worldStale) return worldMatrix;
  const Mat4 local = Compose(localPosition, localRotation, localScale);
  return parent ? parent->WorldMatrixUnkept() * local : local;
}

const Mat4& Object::WorldMatrix() const {
  PosesSettled();
  if (worldStale) {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    // This call also brings the parent's worldRotation up to date, which the next line reads
    // directly.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    worldStale = false;
    // Without this the parent's next move would pass over its children and leave this matrix fresh
    // but wrong.
    if (parent) parent->freshBelow = true;
  }
  return worldMatrix;
}

Quat Object::Rotation() const {
  // Called for its side effect: it refreshes worldRotation along with the matrix.
  WorldMatrix();
  return worldRotation;
}

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * LocalScale() : LocalScale(); }

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  PosesSettled();
  // The ancestors' poses are undone first, from the root down, then this one's: move, turn, scale.
  // At position 1 with scale 2 and no turn, 5 becomes 2. An axis scaled by 0 gives 0.
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return DivideByScale(glm::conjugate(localRotation) * (inParent - localPosition), localScale, {});
}

Quat Object::ToLocal(Quat world) const {
  // The conjugate is the inverse only for a unit quaternion; normalizing keeps rounding from
  // adding up.
  return parent ? glm::normalize(glm::conjugate(parent->Rotation()) * world) : world;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) { SetLocalRotation(ToLocal(rotation)); }

void Object::SetPose(Vec3 position, Quat rotation) {
  // Both parts go in by one call, so listeners hear of one move instead of two.
  SetLocalPose(parent ? parent->InverseTransformPoint(position) : position, ToLocal(rotation));
}

}  // namespace Tillory

/*
 * Takes components through their lives and objects to their end. Refresh compares a component's
 * flags with its state and runs Disable, Awake or Enable. Enable queues a component that has not
 * started for RunStarts, which calls Start and puts it on the per-frame lists that Run walks. What
 * is doomed waits in queues until DestroyDoomed has told its components and frees it. Hooks may
 * enable, add or doom others, so queues are emptied by exchange and state is checked again before
 * each call.
 */
#include "engine/scene/world.h"

#include "engine/base/app_static.h"
#include "engine/base/guarded.h"
#include "engine/base/prefetch.h"

namespace Tillory {

namespace {
AppStatic<World> world;

void CollectComponents(const Object& object, std::vector<Component*>& found) {
  for (const auto& component : object.Components()) found.push_back(component.get());
  for (const Object* child : object.Children()) CollectComponents(*child, found);
}
}  // namespace

World& World::Get() { return *world; }

BuildScope::BuildScope() { ++world->buildDepth; }

BuildScope::~BuildScope() { world->EndBuild(); }

void World::EndBuild() {
  // Only the outermost scope lets components go. The list is emptied first, so hooks that open a
  // new scope fill a fresh one.
  if (--buildDepth == 0) Refresh(std::exchange(heldBack, {}));
}

Object* World::Create() {
  std::unique_ptr<Object> object(new Object);
  Object* const created = object.get();
  objects.emplace(created, std::move(object));
  return created;
}

void World::Refresh(std::span<Component* const> components) {
  const auto wanted = [](const Component* c) { return c->enabled && c->owner->activeInHierarchy; };
  for (Component* component : components) {
    // Disabling is not put off by an open BuildScope; only waking and enabling are.
    if (component->live && !wanted(component)) Disable(*component);
  }
  if (buildDepth > 0) {
    heldBack.insert(heldBack.end(), components.begin(), components.end());
    return;
  }
  for (Component* component : components) {
    // Awake asks only for an active object, so a disabled component on one gets Awake but no
    // OnEnable.
    if (component->awake || component->doomed || !component->owner->activeInHierarchy) continue;
    // Set before the call, so a Refresh started from inside Awake does not wake it again.
    component->awake = true;
    Guarded(component, "Awake", [&] { component->Awake(); });
  }
  for (Component* component : components) {
    // Everything is asked again, since an Awake above may have disabled, doomed or already enabled
    // this component.
    if (component->awake && !component->live && !component->doomed && wanted(component)) Enable(*component);
  }
}

void World::Enable(Component& component) {
  component.live = true;
  if (component.started) {
    Enlist(component);
  } else {
    // Enabled, disabled and enabled again before RunStarts, a component is queued twice; the
    // started flag makes the second entry count for nothing.
    unstarted.emplace_back(&component);
  }
  Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
  // It stays on its hook lists, where Run passes over it and drops it in the sweep at its end.
  component.live = false;
  component.enabledSpan.End();
  Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
}

void World::Enlist(Component& component) {
  for (HookList* list : {&updates, &fixedUpdates, &lateUpdates}) {
    // The bits in listed keep a component from joining a list twice: 5 means it is on updates (1)
    // and lateUpdates (4).
    if (!(component.*list->wanted) || (component.listed & list->bit)) continue;
    component.listed |= list->bit;
    list->members.emplace_back(&component);
  }
}

void World::RunStarts() {
  // A Start may enable more components; they are started in this same call, in another round.
  while (!unstarted.empty()) {
    for (Component* component : std::exchange(unstarted, {})) {
      // One disabled before its Start is dropped here and queued again by Enable, as started is
      // still false.
      if (!component || !component->live || component->started) continue;
      component->started = true;
      Enlist(*component);
      Guarded(component, "Start", [&] { component->Start(); });
    }
  }
}

void World::Run(HookList& list) {
  // By index: a hook may enable other components, which join the list.
  for (size_t i = 0; i < list.members.size(); ++i) {
    // A component's hook reads its own fields, often past the first line, and its object's pose.
    PrefetchAhead(
        list.members, i,
        [](const Component& ahead) {
          __builtin_prefetch(ahead.owner);
          ahead.owner->PrefetchPose();
        },
        3);
    Component* const component = list.members[i];
    if (component && component->live) Guarded(component, list.name, [&] { (component->*list.hook)(); });
  }
  // Swept only after the walk, so the indices above hold while hooks run. Clearing the bit lets
  // Enlist add the component again later.
  std::erase_if(list.members, [&](Component* component) {
    if (component && component->live && component->*list.wanted) return false;
    if (component) component->listed &= ~list.bit;
    return true;
  });
}

// All are disabled before any hears OnDestroy, and none is freed before all have heard it.
void World::Retire(const std::vector<Component*>& components) {
  // Marked before any hook runs, so a Refresh caused by one of them cannot wake or enable these
  // again.
  for (Component* component : components) component->doomed = true;
  for (Component* component : components) {
    if (component->live) Disable(*component);
  }
  for (Component* component : components) {
    // Clearing awake gives OnDestroy once even to a component listed twice, and lets the loop in
    // DestroyDoomed end. One that never woke hears nothing.
    if (std::exchange(component->awake, false)) Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
  }
}

void World::DestroyDoomed() {
  if (doomedObjects.empty() && doomedComponents.empty()) return;

  // The last hooks may doom more, or move things under what is doomed, so go round until nobody is left awake.
  while (true) {
    std::vector<Component*> leaving(doomedComponents.begin(), doomedComponents.end());
    for (const Object* object : doomedObjects) CollectComponents(*object, leaving);
    std::erase_if(leaving, [](const Component* component) { return !component->awake; });
    if (leaving.empty()) break;
    Retire(leaving);
  }

  for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
    if (!component) continue;
    auto& siblings = component->owner->components;
    const auto slot = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
    // Held until the end of the round, so the component is destroyed after it has left the list
    // and the counts are right.
    const std::unique_ptr<Component> removed = std::move(*slot);
    siblings.erase(slot);
    if (removed->hearsMoves) --removed->owner->movesHeard;
    if (removed->hearsStays) --removed->owner->staysHeard;
  }
  for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
    // An object doomed along with its ancestor may already have been freed with it.
    if (!object) continue;
    object->Unlink();
    Free(object);
  }
}

void World::Free(Object* object) {
  for (Object* child : std::exchange(object->children, {})) Free(child);
  // The entry leaves the map first and the object is destroyed on return, so its destructor runs
  // with the map already whole.
  const auto entry = objects.extract(object);
}

void World::DestroyAll(bool evenKept) {
  const auto leaves = [&](const Object* root) { return evenKept || !root->keptAcrossReloads; };
  // Last hooks may create new roots, so this goes round until none is left that should leave.
  while (std::ranges::any_of(roots, leaves)) {
    for (Object* root : roots) {
      // Destroy only queues, so the list of roots does not change under this loop.
      if (leaves(root)) root->Destroy();
    }
    DestroyDoomed();
  }
}

void World::SendPause(bool paused) { SendToAll("OnApplicationPause", &Component::OnApplicationPause, paused); }

void World::SendFocus(bool focused) { SendToAll("OnApplicationFocus", &Component::OnApplicationFocus, focused); }

void World::SendToAll(const char* name, void (Component::*hook)(bool), bool argument) {
  // Gathered before the first call, so hooks that move objects about do not upset the walk.
  std::vector<Component*> all;
  for (const Object* root : roots) CollectComponents(*root, all);
  for (Component* component : all) {
    if (!component->awake || !component->owner->activeInHierarchy) continue;
    Guarded(component, name, [&] { (component->*hook)(argument); });
  }
}

}  // namespace Tillory

// Owns every object, wakes components, runs their per-frame hooks and destroys what is doomed.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace Tillory {

class World {
 public:
  static World& Get();

  Object* Create();
  const std::vector<Object*>& Roots() const { return roots; }
  size_t ObjectCount() const { return objects.size(); }

  // A new component joins the per-frame lists here, so until this runs it gets no Update,
  // FixedUpdate or LateUpdate.
  void RunStarts();
  void RunUpdates() { Run(updates); }
  void RunFixedUpdates() { Run(fixedUpdates); }
  void RunLateUpdates() { Run(lateUpdates); }
  void DestroyDoomed();
  void DestroyAll(bool evenKept);
  void SendPause(bool paused);
  void SendFocus(bool focused);

 private:
  friend class BuildScope;
  friend class Component;
  friend class Object;

  // The components that want one per-frame hook.
  struct HookList {
    const char* name;
    void (Component::*hook)();
    // The flag by which a component asks for this hook. Enlist reads it on joining and Run after
    // each walk, so clearing it takes the component off.
    bool Component::* wanted;
    // This list's bit in Component::listed; no two lists may share one.
    unsigned char bit;
    std::vector<Ref<Component>> members;
  };

  // Brings components in line with their enabled and active flags.
  void Refresh(std::span<Component* const> components);
  void EndBuild();
  void Enable(Component& component);
  void Disable(Component& component);
  void Enlist(Component& component);
  void Run(HookList& list);
  void Retire(const std::vector<Component*>& components);
  void Free(Object* object);
  void SendToAll(const char* name, void (Component::*hook)(bool), bool argument);

  // Keyed by the object's own address, which is how Free finds the entry that owns it.
  std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
  std::vector<Object*> roots;

  int buildDepth = 0;
  // What Refresh was given while a scope was open. Repeats do no harm, as Refresh looks at awake
  // and live before it acts.
  std::vector<Component*> heldBack;
  std::vector<Ref<Component>> unstarted;
  HookList updates{"Update", &Component::Update, &Component::wantsUpdate, 1};
  HookList fixedUpdates{"FixedUpdate", &Component::FixedUpdate, &Component::wantsFixedUpdate, 2};
  HookList lateUpdates{"LateUpdate", &Component::LateUpdate, &Component::wantsLateUpdate, 4};

  // Filled by Object::Destroy and emptied by DestroyDoomed, which frees each object with its
  // children.
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Tillory

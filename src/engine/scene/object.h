// A node of the world: a name, a pose under its parent, and the components that give it looks and behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Tillory {

class Object final : public Referable {
 public:
  // The world owns what these return.
  static Object* Create(std::string name, Object* parent = nullptr);
  Object* AddChild(std::string childName, Vec3 position = {}, Vec3 localEuler = {});
  // The first active object in the world with that name or tag. A search: not for every frame.
  static Object* FindByName(std::string_view name);
  static Object* FindByTag(std::string_view tag);
  ~Object() override;

  // With all its children, at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  bool Doomed() const;
  // Makes this a root that a reload of the world leaves alone.
  void KeepAcrossReloads();

  // name and tag are declared last, below.

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  int Layer() const { return layer; }
  void SetLayer(int value);
  void SetLayerRecursively(int value);

  // Hierarchy.
  Object* Parent() const { return parent; }
  void SetParent(Object* newParent, bool keepWorldPose = true);
  const std::vector<Object*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Throws when there is none.
  Object* Child(int index) const { return children.at(index); }
  // The first descendant with that name, depth first.
  Object* FindChild(std::string_view childName) const;
  // True for the object itself too.
  bool IsChildOf(const Object* ancestor) const;
  int SiblingIndex() const;
  // An index past the end means last.
  void SetSiblingIndex(int index);

  // Pose under the parent.
  Vec3 LocalPosition() const { return PosesSettled().localPosition; }
  Quat LocalRotation() const { return PosesSettled().localRotation; }
  Vec3 LocalEuler() const { return ToEuler(LocalRotation()); }
  Vec3 LocalScale() const { return PosesSettled().localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalPose(Vec3 position, Quat rotation);

  // Pose in the world.
  const Mat4& WorldMatrix() const;
  // What WorldMatrix() would be under a parent at `parentWorld`, worked out and not kept. For poses read only to be
  // drawn: a joint whose pose nobody keeps stays stale, so the next move of its person does not have to tell it.
  Mat4 WorldMatrixUnder(const Mat4& parentWorld) const;
  // What WorldMatrix() gives, worked out without keeping it here or in any stale ancestor, for the same reason.
  Mat4 WorldMatrixUnkept() const;

  // Joints that an animator poses only when they are needed. While it owes them a pose, `owedPoses` gives every pose
  // that is owed, and reading or setting the pose of such a joint, or of anything under one, calls it first.
  void PoseWhenNeeded();
  static inline void (*owedPoses)() = nullptr;
  // Set while something waits for objects to show again: called when one does, before its components hear of it.
  static inline void (*shownAgain)() = nullptr;
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  // Asks for what reading the pose in the world reads, ahead of reading it (engine/base/prefetch.h).
  void PrefetchPose() const {
    __builtin_prefetch(&worldStale);
    __builtin_prefetch(&worldMatrix);
  }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  // Exact unless a turned child sits under an unevenly scaled parent.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  // About its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(LocalRotation() * Euler(degrees))); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. Outside a BuildScope, one added to an active object has Awake and OnEnable before Add returns.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    Attach(std::move(component));
    return added;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // The searches find subclasses and disabled components too, and begin with this object.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* GetInParent() const {
    if (T* found = Get<T>()) return found;
    return parent ? parent->GetInParent<T>() : nullptr;
  }
  // These two search inactive children as well.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found = GetAll<T>();
    for (const Object* child : children) {
      for (T* match : child->GetAllInChildren<T>()) found.push_back(match);
    }
    return found;
  }

 private:
  friend class World;
  friend class Component;
  friend class ComponentMessages;
  Object() = default;

  void Attach(std::unique_ptr<Component> component);
  void Notify(void (Component::*hook)()) const;
  std::vector<Object*>& Siblings() const;
  void Link(Object* newParent);
  void Unlink();
  Quat ToLocal(Quat world) const;
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& changed);
  void Moved();
  void AncestorMoved();
  void Reparented();
  void FollowJoints(bool follows);
  const Object& PosesSettled() const {
    if (followsJoints && owedPoses) owedPoses();
    return *this;
  }

  // What a move reads and writes comes first, so that posing a joint touches as few lines of memory as it can.
  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable bool worldStale = true;
  // False while every child is stale, so that a move need not look at them.
  mutable bool freshBelow = false;
  // A joint posed when needed, or under one.
  bool followsJoints = false;
  bool posedWhenNeeded = false;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool doomed = false;
  int movesHeard = 0;  // Components that hear of moves.
  int staysHeard = 0;  // Components that hear that a contact lasts.
  static inline unsigned stayListenersAdded = 0;
  int layer = 0;
  bool keptAcrossReloads = false;
  mutable Mat4 worldMatrix;
  mutable Quat worldRotation;

 public:
  std::string name;
  std::string tag;
};

// Holds back Awake and OnEnable of the components added while it lives, so that their fields can be set first.
// The world and every template are built inside one.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace Tillory

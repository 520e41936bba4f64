// Base of the managers that exist once in a world.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Tillory::Quornfield {

// The first copy takes the slot as it is added, so any manager can reach any other from OnAwake on, whatever order
// the world builds them in. A later copy destroys its object. `Base` is for managers that extend another class.
template <class T, class Base = Component>
class AbstractSingleton : public Base {
 public:
  // Empty before the world has made one, and once that one is destroyed.
  static const Ref<T>& Instance() { return instance; }

 protected:
  virtual void OnAwake() {}

 private:
  // Only `T` derives from it, so that a manager cannot name another as its `T` by mistake.
  AbstractSingleton() = default;
  friend T;

  void OnAttached() final {
    if (!instance) {
      instance = static_cast<T*>(this);
      return;
    }
    this->Owner()->SetActive(false);
    this->Owner()->Destroy();
  }
  void Awake() final { OnAwake(); }

  static inline Ref<T> instance;
};

}  // namespace Tillory::Quornfield

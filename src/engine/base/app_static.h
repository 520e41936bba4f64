// A static that outlives reloads of the world but goes back to its first value when the engine shuts down.
// Every mutable static in the game is one of these, so a fresh App inherits nothing from the last.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Tillory {

namespace Detail {
void OnEngineShutdown(std::function<void()> reset);
void ResetAppStatics();
}  // namespace Detail

//   static inline AppStatic<bool> skipJump{false};   reads and assigns like a bool
//   static AppStatic<MeshCache> cache;               cache->..., *cache
template <class T>
class AppStatic {
 public:
  AppStatic() : make([] { return std::make_unique<T>(); }) {}
  explicit AppStatic(T first) : make([first] { return std::make_unique<T>(first); }) {}

  T& operator*() {
    if (!value) {
      value = make();
      Detail::OnEngineShutdown([this] { value.reset(); });
    }
    return *value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  AppStatic& operator=(T next) {
    **this = std::move(next);
    return *this;
  }

 private:
  std::function<std::unique_ptr<T>()> make;
  std::unique_ptr<T> value;
};

}  // namespace Tillory

// A list of listeners. Each dies with its owner, and any may subscribe, unsubscribe or destroy during a raise.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace Tillory {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const Referable* owner, Handler handler) { AddWhile(owner->Life(), owner, std::move(handler)); }

  template <class T, class Base, class Result, class... Params>
  void Add(T* owner, Result (Base::*method)(Params...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  template <class T, class Base, class Result, class... Params>
  void Add(const Ref<T>& owner, Result (Base::*method)(Params...)) {
    Add(&*owner, method);
  }

  // A listener that ends with `span`, which may be shorter than its owner's life.
  void AddWhile(Lifetime span, const Referable* owner, Handler handler) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->span.Alive(); });
    listeners.push_back(std::make_shared<Listener>(Listener{std::move(span), owner, std::move(handler)}));
  }

  // Removes every listener of that owner.
  void Remove(const Referable* owner) {
    for (const auto& listener : listeners) {
      if (listener->owner == owner) listener->span = {};
    }
  }
  void Clear() {
    for (const auto& listener : listeners) listener->span = {};
  }

  // Calls those who listened when the raise began and still do when their turn comes.
  // Takes copies, so that a listener which changes the raised value does not change what later listeners hear.
  void Raise(Args... args) const {  // NOLINT(performance-unnecessary-value-param)
    if (listeners.empty()) return;
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
      if (listener->span.Alive()) listener->handler(args...);
    }
  }

  bool HasListeners() const { return HasListenersBesides(nullptr); }
  // Whether anyone but that owner listens; a control's own click sound, say, is no answer to a press.
  bool HasListenersBesides(const Referable* owner) const {
    for (const auto& listener : listeners) {
      if (listener->span.Alive() && (!owner || listener->owner != owner)) return true;
    }
    return false;
  }

 private:
  struct Listener {
    Lifetime span;
    const Referable* owner;
    Handler handler;
  };
  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace Tillory

// References that read as empty once their target is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Tillory {

// A shared view of whether something still lives.
class Lifetime {
 public:
  // Already over.
  Lifetime() = default;
  static Lifetime Begin() { return Lifetime(new Token); }

  Lifetime(const Lifetime& other) : token(other.token) {
    if (token) ++token->holders;
  }
  Lifetime(Lifetime&& other) noexcept : token(std::exchange(other.token, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(token, other.token);
    return *this;
  }
  ~Lifetime() {
    if (token) Release();
  }

  bool Alive() const { return token && token->alive; }
  // Asks for the shared flag ahead of a loop's reading it, so that the misses of several overlap.
  void Prefetch() const { __builtin_prefetch(token); }
  void End() {
    if (token) token->alive = false;
  }
  bool operator==(const Lifetime&) const = default;

 private:
  struct Token {
    int holders = 1;
    bool alive = true;
  };
  explicit Lifetime(Token* first) : token(first) {}
  void Release();

  Token* token = nullptr;
};

// Base of everything that a Ref can point to, and that can own a listener, routine or tween.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { life.End(); }

  const Lifetime& Life() const { return life; }

 protected:
  void EndLife() { life.End(); }

 private:
  Lifetime life = Lifetime::Begin();
};

// Thrown on following an empty Ref. The engine logs it as an error and carries on with the next callback.
class EmptyRef : public std::logic_error {
 public:
  using std::logic_error::logic_error;
  [[noreturn]] static void Throw(const char* function);
};

// Converts to and from T*, so functions take and return plain pointers and only fields hold a Ref.
// T may be incomplete wherever the Ref is merely stored, tested or passed on.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) : target(pointer), life(pointer ? pointer->Life() : Lifetime()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return life.Alive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!life.Alive()) EmptyRef::Throw(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }

  // The target as a U, or null when it is gone or is something else.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }
  // Asks for the first `lines` lines of the target, and its flag, ahead of reading them. Harmless on a dangling or
  // empty one, and past the target's end.
  void Prefetch(int lines = 1) const {
    for (int line = 0; line < lines; ++line) __builtin_prefetch(reinterpret_cast<const char*>(target) + 64 * line);
    life.Prefetch();
  }
  // True when it once had a target, which has since been destroyed.
  bool Dangling() const { return target && !life.Alive(); }

 private:
  T* target = nullptr;
  Lifetime life;
};

}  // namespace Tillory

#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

/// True while its owner lives. Any thread may read it.
using Life = std::shared_ptr<const std::atomic<bool>>;

/// A function that does nothing once its owner is gone. Made by `Tracked::owned`.
template <class Function>
struct Owned {
  Life life;
  Function function;

  template <class... Args>
  requires std::invocable<const Function&, Args...>
  void operator()(Args&&... args) const {
    if (!life || *life) function(std::forward<Args>(args)...);
  }
};

/// For a function that needs no owner, because it captures only values and handles.
template <class Function>
Owned<Function> unowned(Function function) {
  return {nullptr, std::move(function)};
}

/// Something that handles can refer to and callbacks can belong to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { endLife(); }

  Life life() const { return life_; }
  bool alive() const { return *life_; }

  /// Ties a function to this object, which it may therefore capture: `owned([this] { ... })`.
  template <class Function>
  Owned<Function> owned(Function function) const {
    return {life_, std::move(function)};
  }

  /// The same for one of its operations: `hud.owned(&Hud::ClickMenu)`.
  template <class Self, class Result, class... Args>
  auto owned(Result (Self::*operation)(Args...)) {
    return owned([self = static_cast<Self*>(this), operation](Args... args) { (self->*operation)(args...); });
  }

 protected:
  void endLife() { *life_ = false; }

 private:
  std::shared_ptr<std::atomic<bool>> life_ = std::make_shared<std::atomic<bool>>(true);
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);

/// A weak handle: it reads empty once its target is gone, and using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  T* get() const { return life_ && *life_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) throwEmptyRef(typeid(T*));
    return target;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  Life life_;
};

/// A stored callback. It takes only functions with a stated owner, and reads empty once that owner is gone. Calling an
/// empty one does nothing, and it may be replaced from inside its own call.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Function>
  requires std::invocable<const Function&, Args...> Callback(Owned<Function> owned)
      : life_(std::move(owned.life)),
        function_(std::make_shared<const std::function<void(Args...)>>(std::move(owned.function))) {}

  explicit operator bool() const { return function_ && (!life_ || *life_); }
  void operator()(Args... args) const {
    if (!*this) return;
    const auto keep = function_;
    (*keep)(args...);
  }

 private:
  Life life_;
  std::shared_ptr<const std::function<void(Args...)>> function_;
};

using Action = Callback<>;

}  // namespace engine

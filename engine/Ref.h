#pragma once
// Weak handles to scene objects and their components. A handle to something destroyed tests
// false; using it anyway does nothing but write a log line (it reaches a stand-in that absorbs
// the call), so a late callback can never touch freed memory.

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

/// Shared by an object and every handle to it; cleared the moment the object is destroyed.
struct LifeToken {
  bool alive = true;
};

namespace detail {
void logDeadUse(const char* what);
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr, std::shared_ptr<LifeToken> life) : ptr_(ptr), life_(std::move(life)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  /// The target while it lives, else nullptr.
  [[nodiscard]] T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  /// Reaches the target; a dead or empty handle reaches a harmless stand-in and logs.
  T* operator->() const {
    if (T* p = get()) return p;
    return standIn();
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  static T* standIn() {
    detail::logDeadUse(typeid(T).name());
    if constexpr (std::is_default_constructible_v<T>) {
      static T* sink = new T();  // never freed: it must outlive every late call
      return sink;
    } else {
      static T* sink = T::makeStandIn();
      return sink;
    }
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine

#pragma once
// The service of the running engine that a free function reaches (world(), input(), ...). With
// no engine running a default instance answers, so a late call never dereferences null.

namespace engine {

template <class T>
class Current {
 public:
  [[nodiscard]] static T& get() {
    if (instance_) return *instance_;
    static T fallback;
    return fallback;
  }
  static void set(T* instance) { instance_ = instance; }
  /// Forgets `instance` if it is the current one (its destructor calls this).
  static void release(const T* instance) {
    if (instance_ == instance) instance_ = nullptr;
  }

 private:
  inline static T* instance_ = nullptr;
};

}  // namespace engine

#pragma once
// Behaviour and looks attached to an object. The engine calls the steps in a fixed order:
// creation (awake) and enable when the object goes live, the first frame step (start) before its
// first frame step (update), disable and destroy at the end; focus when the app gains or loses it.
// Everything a step throws is caught at the dispatch point, logged, and the app goes on.

#include <memory>
#include <string>

#include "engine/Handlers.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class Component {
 public:
  virtual ~Component() = default;

  /// The object this component sits on.
  [[nodiscard]] Object& object() const { return *object_; }
  [[nodiscard]] Ref<Object> objectRef() const { return object_->ref(); }
  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onFocus(bool /*hasFocus*/) {}

  /// Lower runs first among first and frame steps (default 0; ties in creation order).
  [[nodiscard]] virtual int stepOrder() const { return 0; }
  /// Handlers the scene file may bind to.
  virtual void publishHandlers(HandlerTable& /*table*/) {}
  /// Settings from the scene file, given before the creation step.
  virtual void configure(const Settings& /*settings*/) {}
  /// A copy for instantiate; components that templates carry override it.
  [[nodiscard]] virtual std::unique_ptr<Component> clone() const { return nullptr; }
  /// The type name the scene file uses.
  [[nodiscard]] virtual std::string typeName() const { return typeid(*this).name(); }

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not
};

/// Handle to a component, dead with its object.
template <class T>
[[nodiscard]] Ref<T> refTo(T* component) {
  if (!component) return {};
  return Ref<T>(component, component->object().life());
}

/// Gives a component a copy-constructing clone.
template <class Derived, class Base = Component>
class Clonable : public Base {
 public:
  [[nodiscard]] std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

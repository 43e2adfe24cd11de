#pragma once
// Component types a scene file may name, each with a factory. Every library registers its own
// controllers at start-up; the engine registers its UI controls.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  template <class T>
  void add(const std::string& name) {
    factories_[name] = [] { return std::make_unique<T>(); };
  }
  void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  [[nodiscard]] std::unique_ptr<Component> make(const std::string& name) const;
  [[nodiscard]] bool has(const std::string& name) const { return factories_.count(name) != 0; }
  [[nodiscard]] std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace engine

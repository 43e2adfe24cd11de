/*
 * Looks factories up by name: make() runs the stored factory, or returns null for an unknown name,
 * and names() lists them in sorted order.
 */
#include "engine/ComponentRegistry.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::make(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [n, _] : factories_) out.push_back(n);
  return out;
}

}  // namespace engine

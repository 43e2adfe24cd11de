#pragma once
// Handlers a controller publishes by name, so a scene file can bind its buttons and fields to
// them ("HitBtnPress", "selectBetCircle(2)"). A handler takes nothing, an int or a string.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using Handler =
    std::variant<std::function<void()>, std::function<void(int)>, std::function<void(const std::string&)>>;

class HandlerTable {
 public:
  void add(const std::string& name, std::function<void()> f) { table_[name] = std::move(f); }
  void add(const std::string& name, std::function<void(int)> f) { table_[name] = std::move(f); }
  void add(const std::string& name, std::function<void(const std::string&)> f) {
    table_[name] = std::move(f);
  }
  [[nodiscard]] const Handler* find(const std::string& name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
  }
  [[nodiscard]] const std::map<std::string, Handler>& all() const { return table_; }

 private:
  std::map<std::string, Handler> table_;
};

/// A handler reference as a scene file writes it: a name and an optional int argument.
struct HandlerSpec {
  std::string name;
  std::optional<int> argument;
  /// Parses "Name" or "Name(12)"; an optional "Controller." prefix names the controller.
  [[nodiscard]] static std::optional<HandlerSpec> parse(const std::string& text);
  std::string controller;  // empty: any controller of the scene
  [[nodiscard]] std::string text() const;
};

/// Named settings a scene file gives a controller (links, ids, values tuned in the scene).
using Settings = std::map<std::string, std::string>;

}  // namespace engine

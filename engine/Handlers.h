#pragma once
// Handlers a controller publishes by name, so a scene file can bind its buttons and fields to
// them ("HitBtnPress", "selectBetCircle(2)"). A handler takes nothing, an int or a string.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using Handler =
    std::variant<std::function<void()>, std::function<void(int)>, std::function<void(const std::string&)>>;

class HandlerTable {
 public:
  // One name may carry one handler of each kind (`settingsBtnPress()` beside
  // `settingsBtnPress(int)`); adding a kind again replaces it.
  void add(const std::string& name, std::function<void()> f) { put(name, std::move(f)); }
  void add(const std::string& name, std::function<void(int)> f) { put(name, std::move(f)); }
  void add(const std::string& name, std::function<void(const std::string&)> f) { put(name, std::move(f)); }
  /// The first handler of that name, or null.
  [[nodiscard]] const Handler* find(const std::string& name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second.front();
  }
  /// Every handler of that name, one per kind.
  [[nodiscard]] const std::vector<Handler>* overloads(const std::string& name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
  }

 private:
  void put(const std::string& name, Handler h) {
    auto& list = table_[name];
    for (auto& existing : list)
      if (existing.index() == h.index()) {
        existing = std::move(h);
        return;
      }
    list.push_back(std::move(h));
  }
  std::map<std::string, std::vector<Handler>> table_;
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

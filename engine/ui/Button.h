#pragma once
// A pressable control. It is drawn by its object's Image and child Text, in exactly the colours
// the code sets (no pressed or disabled tint). A press reaches it only while it is pressable and
// nothing pressable or blocking lies above it.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handlers.h"

namespace engine {

class Button : public Clonable<Button> {
 public:
  /// Whether a press does anything.
  bool interactable = true;

  /// Click listeners run in the order added.
  void onClick(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void clearListeners() { listeners_.clear(); }
  /// What the scene file bound to the button, for scripts and checks ("HitBtnPress", "selectBetCircle(2)").
  std::vector<HandlerSpec> bindings;

  /// Runs the listeners as a press does (each guarded); does nothing when not pressable.
  void press();
  /// Runs the listeners whatever the state (used by the event system after its own checks).
  void click();
  std::string typeName() const override { return "Button"; }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine

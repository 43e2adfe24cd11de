#pragma once
// A pressable control. It is drawn by its object's Image and the Texts below it (its label), in
// the colours the code sets, with the button's state laid over them as toolkits do: a button
// that cannot be pressed is drawn dimmed, and one held down under the pointer darker. Pictures
// on objects below it are not part of its look and keep their colours.
// Both are multiplied over the set colours, so a button the code greys keeps its grey and dims
// further. A button whose colours already say its state (the options that `buttonSwitch` styles:
// the chosen one white and not pressable) turns the dimming off and only darkens while held.
// A press reaches it only while it is pressable and nothing pressable or blocking lies above it.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handlers.h"
#include "engine/Math.h"

namespace engine {

class Button : public Clonable<Button> {
 public:
  /// Whether a press does anything.
  bool interactable = true;
  /// Whether the button is drawn dimmed while it cannot be pressed.
  bool dimWhenNotPressable = true;

  /// Colour multipliers of the two states (alpha kept).
  static constexpr Color kDimmed{0.42f, 0.42f, 0.42f, 1};
  static constexpr Color kHeld{0.72f, 0.72f, 0.72f, 1};

  /// Click listeners run in the order added.
  void onClick(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void clearListeners() { listeners_.clear(); }
  /// What the scene file bound to the button, for scripts and checks ("HitBtnPress", "selectBetCircle(2)").
  std::vector<HandlerSpec> bindings;

  /// Runs the listeners as a press does (each guarded); does nothing when not pressable.
  void press();
  /// Runs the listeners whatever the state (used by the event system after its own checks).
  void click();

  /// Whether a finger or the mouse holds the button down right now (set by the event system).
  [[nodiscard]] bool held() const { return held_; }
  void setHeld(bool held) { held_ = held; }
  /// The multiplier drawn over the button and everything on it for its present state.
  [[nodiscard]] Color stateTint() const;

  std::string typeName() const override { return "Button"; }

 private:
  std::vector<std::function<void()>> listeners_;
  bool held_ = false;
};

}  // namespace engine

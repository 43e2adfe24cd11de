#pragma once
// Routes the pointer to the controls: a press goes to the top-most pressable button (or field)
// under the pointer, and an object marked as a blocker stops presses to whatever lies beneath.
// A press that moves by the drag threshold or more becomes a drag: it clicks nothing and, over a
// scroll view, scrolls it. The pressed button is marked as held until the press ends or drags.

#include <cstdint>

#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {

class World;
class InputField;

class EventSystem {
 public:
  /// Pixels a press may move and still be a click.
  int pixelDragThreshold = 10;

  /// Handles this frame's pointer happenings, keys and typing.
  void process(World& world, const Input& input);

  /// The object a press at `position` reaches: a button, field, scroll view or blocker, or null.
  [[nodiscard]] Object* hitTest(const World& world, Vec2 position) const;
  /// Whether a press at `position` would click this button (pressable, on top, not covered).
  [[nodiscard]] bool wouldPress(const World& world, const Object& button) const;
  /// Centre of an object's rectangle on screen.
  [[nodiscard]] static Vec2 screenCentre(const Object& object);
  [[nodiscard]] static bool contains(const Object& object, Vec2 position);

  [[nodiscard]] InputField* focusedField() const;

  /// The taps that reached a control (a button's click or a field's focus): how many so far and
  /// the last one's object, for telling whether a press did anything. The object is only
  /// compared, never used: it may be gone.
  struct Taps {
    std::uint64_t count = 0;
    const Object* last = nullptr;
  };
  [[nodiscard]] Taps taps() const { return taps_; }

 private:
  void down(World& world, Vec2 p);
  void move(Vec2 p);
  void up(World& world, Vec2 p);
  /// Marks the button under the press, if any, as held down or let go.
  void setHeld(bool held);
  Ref<Object> pressed_;
  Ref<Object> scroll_;
  Vec2 pressAt_, lastAt_;
  bool dragging_ = false;
  Ref<Object> focused_;
  Taps taps_;
};

[[nodiscard]] EventSystem& eventSystem();
void setCurrentEventSystem(EventSystem* system);

}  // namespace engine

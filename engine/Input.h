#pragma once
// What the player did this frame: keys (Escape and the Android back key are one key), the
// primary pointer (mouse or first touch) and every touch with its phase. The backend feeds it;
// controllers read it in their frame steps.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key { Back, Enter, Backspace, Tab };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

/// One pointer happening, in the order the backend saw it.
struct PointerEvent {
  enum class Kind { Down, Move, Up } kind;
  Vec2 position;
};

class Input {
 public:
  /// Starts a frame: clears this frame's presses and moves touch phases on.
  void beginFrame();

  // Fed by the backend (or a test).
  void pressKey(Key key);
  void typeText(const std::string& text);
  void pointerDown(Vec2 position);
  void pointerMove(Vec2 position);
  void pointerUp(Vec2 position);
  void wheel(float delta) { wheel_ += delta; }

  // Read by controllers.
  [[nodiscard]] bool keyDown(Key key) const;
  /// Whether anything asked about `key` this frame: a screen that listens for it (scripts check
  /// that a key they press is heard).
  [[nodiscard]] bool keyAsked(Key key) const;
  /// Primary pointer pressed in this frame.
  [[nodiscard]] bool pointerPressed() const { return pressed_; }
  /// Primary pointer released in this frame.
  [[nodiscard]] bool pointerReleased() const { return released_; }
  [[nodiscard]] bool pointerHeld() const { return held_; }
  /// Position in screen pixels, origin bottom-left.
  [[nodiscard]] Vec2 pointerPosition() const { return position_; }
  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
  [[nodiscard]] const std::string& typedText() const { return typed_; }
  [[nodiscard]] float wheelDelta() const { return wheel_; }

  /// Pointer happenings of this frame, for the event system.
  [[nodiscard]] const std::vector<PointerEvent>& pointerEvents() const { return events_; }

 private:
  std::vector<Key> keys_;
  mutable std::vector<Key> asked_;
  std::string typed_;
  bool pressed_ = false, released_ = false, held_ = false;
  Vec2 position_;
  std::vector<Touch> touches_;
  std::vector<PointerEvent> events_;
  float wheel_ = 0;
};

/// The input of the running engine.
[[nodiscard]] Input& input();
void setCurrentInput(Input* input);

}  // namespace engine

/*
 * Turns the backend's pointer and key calls into state that can be read for one frame. Starting a
 * frame clears what belonged to the last one, while the held flag and pointer position carry over.
 * Each pointer call updates the flags, the ordered event list and touch 0 together.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Current.h"

namespace engine {
Input& input() { return Current<Input>::get(); }
void setCurrentInput(Input* in) { Current<Input>::set(in); }

void Input::beginFrame() {
  keys_.clear();
  asked_.clear();
  typed_.clear();
  events_.clear();
  pressed_ = released_ = false;
  wheel_ = 0;
  // Finished touches go before the rest turn stationary; otherwise they would lose their end phase
  // and stay for good.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
}

void Input::pressKey(Key key) { keys_.push_back(key); }
void Input::typeText(const std::string& text) { typed_ += text; }

bool Input::keyDown(Key key) const {
  // Asking is noted even when the key is not down, once per key and frame.
  if (!keyAsked(key)) asked_.push_back(key);
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool Input::keyAsked(Key key) const { return std::find(asked_.begin(), asked_.end(), key) != asked_.end(); }

void Input::pointerDown(Vec2 p) {
  pressed_ = held_ = true;
  position_ = p;
  events_.push_back({PointerEvent::Kind::Down, p});
  touches_.push_back({0, TouchPhase::Began, p});
}

void Input::pointerMove(Vec2 p) {
  position_ = p;
  events_.push_back({PointerEvent::Kind::Move, p});
  for (auto& t : touches_)
    if (t.id == 0 && t.phase != TouchPhase::Ended) {
      t.position = p;
      // A touch that moves in its first frame still reads as begun, so readers do not miss its
      // start.
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
}

void Input::pointerUp(Vec2 p) {
  released_ = true;
  held_ = false;
  position_ = p;
  events_.push_back({PointerEvent::Kind::Up, p});
  for (auto& t : touches_)
    if (t.id == 0) {
      t.position = p;
      t.phase = TouchPhase::Ended;
    }
}

}  // namespace engine

/*
 * Turns a frame's pointer events, wheel and typing into clicks, scrolling and edits. down()
 * remembers the object hit and the scroll view around it, move() decides whether the press has
 * become a drag, and up() clicks only if there was no drag and the same object is still on top.
 * hitTest() supplies the target throughout by walking the scene in draw order. process() takes the
 * pointer events first, so typing goes to the field focused after them.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <functional>

#include "engine/Current.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

bool takesPresses(const Object& o) {
  return o.blocksPointer || o.get<Button>() || o.get<InputField>() || o.get<ScrollView>();
}

// Draw order is tree order: later roots and later children lie on top.
void walk(Object* o, Vec2 p, bool clipped, Object*& top) {
  // Returning here leaves out the object's whole subtree as well.
  if (!o->alive() || !o->activeSelf() || o->isTemplate()) return;
  if (clipped) return;
  // The walk goes on after a match, so the last one in draw order wins and a child beats the
  // parent it covers.
  if (takesPresses(*o) && EventSystem::contains(*o, p)) top = o;
  // A scroll view (or a clipping panel) shows its content only inside its own rectangle.
  const bool clipsChildren =
      (o->clipsChildren || o->get<ScrollView>() != nullptr) && !EventSystem::contains(*o, p);
  for (Object* c : o->children()) walk(c, p, clipsChildren, top);
}

Object* scrollViewOf(Object* o) {
  for (; o; o = o->parent())
    if (o->get<ScrollView>()) return o;
  return nullptr;
}
}  // namespace

EventSystem& eventSystem() { return Current<EventSystem>::get(); }
void setCurrentEventSystem(EventSystem* s) { Current<EventSystem>::set(s); }

bool EventSystem::contains(const Object& o, Vec2 p) {
  const Vec3 c = o.position();
  const Vec3 s = o.lossyScale();
  // A mirrored object has a negative scale, hence the absolute value: size 200 at scale -0.5 gives
  // a half width of 50.
  const float hw = std::fabs(o.size.x * s.x) / 2, hh = std::fabs(o.size.y * s.y) / 2;
  return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

Vec2 EventSystem::screenCentre(const Object& o) {
  const Vec3 c = o.position();
  return {c.x, c.y};
}

Object* EventSystem::hitTest(const World& world, Vec2 p) const {
  Object* top = nullptr;
  for (Object* root : world.roots()) walk(root, p, false, top);
  return top;
}

bool EventSystem::wouldPress(const World& world, const Object& button) const {
  if (!button.alive() || !button.activeInHierarchy()) return false;
  const Button* b = button.get<Button>();
  const InputField* f = button.get<InputField>();
  if ((!b || !b->interactable) && (!f || !f->interactable)) return false;
  // Panels are hidden by moving them off screen; a finger cannot reach what is not shown.
  const Vec2 at = screenCentre(button);
  const auto& info = platform().info;
  if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(info.screenWidth) ||
      at.y > static_cast<float>(info.screenHeight))
    return false;
  // Anything that takes presses above the centre, even a child of the button, makes this false.
  return hitTest(world, at) == &button;
}

InputField* EventSystem::focusedField() const {
  Object* o = focused_.get();
  if (!o || !o->activeInHierarchy()) return nullptr;
  InputField* f = o->get<InputField>();
  return f && f->focused() ? f : nullptr;
}

void EventSystem::setHeld(bool held) {
  if (Object* o = pressed_.get())
    if (auto* b = o->get<Button>()) b->setHeld(held);
}

void EventSystem::down(World& world, Vec2 p) {
  // Lets go of the previous button before pressed_ is replaced, in case its press had no release.
  setHeld(false);
  Object* hit = hitTest(world, p);
  pressed_ = hit ? hit->ref() : Ref<Object>();
  setHeld(true);
  Object* sv = scrollViewOf(hit);
  scroll_ = sv ? sv->ref() : Ref<Object>();
  pressAt_ = lastAt_ = p;
  dragging_ = false;
  // A press anywhere but the focused field ends its edit.
  if (InputField* f = focusedField(); f && &f->object() != hit) f->endEdit();
}

void EventSystem::move(Vec2 p) {
  if (!pressed_ && !scroll_) return;
  const float dx = p.x - pressAt_.x, dy = p.y - pressAt_.y;
  // A press that has not moved is a tap whatever the threshold, even one of 0 (unknown density).
  const float moved = std::sqrt(dx * dx + dy * dy);
  // With a threshold of 10, a move of (6, 8) measures exactly 10 and starts a drag. The flag then
  // stays set until the next press, so going back to the start does not restore the click.
  if (!dragging_ && moved > 0 && moved >= static_cast<float>(pixelDragThreshold)) {
    dragging_ = true;
    setHeld(false);
  }
  if (dragging_ && scroll_) {
    if (auto* view = scroll_->get<ScrollView>()) {
      // Pointer steps are in screen pixels and are divided by the view's scale: at scale 0.5, a
      // step of 20 in y scrolls by -40. A scale of 0 counts as 1 to avoid dividing by zero.
      const float scale = scroll_->lossyScale().y;
      view->scrollBy(-(p.y - lastAt_.y) / (scale == 0 ? 1 : scale));
    }
  }
  lastAt_ = p;
}

void EventSystem::up(World& world, Vec2 p) {
  // The release point counts as a move too, so a jump reported only on release still becomes a
  // drag.
  move(p);
  Object* target = pressed_.get();
  const bool click = target && !dragging_ && hitTest(world, p) == target;
  setHeld(false);
  pressed_ = {};
  scroll_ = {};
  if (!click) return;
  if (auto* b = target->get<Button>(); b && b->interactable) {
    // Counted before the click, because a listener may destroy the target.
    taps_ = {taps_.count + 1, target};
    b->click();
  } else if (auto* f = target->get<InputField>(); f && f->interactable) {
    taps_ = {taps_.count + 1, target};
    f->setFocused(true);
    focused_ = target->ref();
  }
}

void EventSystem::process(World& world, const Input& in) {
  for (const auto& e : in.pointerEvents()) {
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        down(world, e.position);
        break;
      case PointerEvent::Kind::Move:
        move(e.position);
        break;
      case PointerEvent::Kind::Up:
        up(world, e.position);
        break;
    }
  }
  if (in.wheelDelta() != 0) {
    if (Object* sv = scrollViewOf(hitTest(world, in.pointerPosition())))
      if (auto* view = sv->get<ScrollView>()) view->scrollBy(-in.wheelDelta() * 120);
  }
  if (InputField* f = focusedField()) {
    // Typed text goes in before Enter is handled, so characters arriving in the same frame still
    // reach the field.
    if (!in.typedText().empty()) f->type(in.typedText());
    if (in.keyDown(Key::Backspace)) f->backspace();
    if (in.keyDown(Key::Enter)) f->endEdit();
  }
}

}  // namespace engine

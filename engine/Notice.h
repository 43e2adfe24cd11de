#pragma once
// A short notice over the scene: a dark box with a line or two of text, gone after a few seconds
// of game time (the desktop's stand-in for a share sheet, a link it cannot open, a save that
// fails). It is made of scene objects, so the scene's renderer draws it and it leaves with the
// scene. It takes no presses.
//
// Where it lies: a scene may hold an empty object named "NoticeArea" (a rectangle, no picture)
// where a notice covers nothing; the notice lies centred in it, made smaller when the rectangle is
// smaller than the notice. A scene without one gets the lowest of a column of places across the
// screen's middle, from near the bottom edge upward, that lies clear of every button and field a
// press could reach (the lowest of all when none is); when a control comes under it, it takes the
// lowest free place again.

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class World;

class Notice : public Component {
 public:
  /// Puts a notice up for `seconds`, taking the place of one still showing.
  static Ref<Object> show(World& world, const std::string& text, double seconds = 2.5);

  /// The notice's root (a screen canvas), its box and the box's text.
  static constexpr const char* kObjectName = "Notice";
  static constexpr const char* kBoxName = "NoticeBox";
  static constexpr const char* kTextName = "NoticeText";
  /// The name of a scene's object that says where notices lie.
  static constexpr const char* kAreaName = "NoticeArea";
  /// The box in reference units (2560 x 1440); without an area, the heights of its centre above
  /// the bottom edge that it may take, lowest first, and the least gap it keeps from a control.
  static constexpr float kWidth = 1700, kHeight = 150;
  static constexpr float kLowest = 190, kStep = 10, kClearance = 50;

  /// Follows the area, the screen and the controls, which may change while the notice shows.
  void update() override { place(); }
  std::string typeName() const override { return "Notice"; }

 private:
  void place();
  /// Without an area: keeps the box's place while it is clear, else takes the lowest clear one.
  void placeClearOfControls(Object& box);
  Routine expire(double seconds);

  Ref<Object> box_;
};

}  // namespace engine

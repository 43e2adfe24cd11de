#pragma once
// A short notice over the scene: a dark box with a line or two of text, gone after a few seconds
// of game time (the desktop's stand-in for a share sheet, a link it cannot open, a save that
// fails). It is made of scene objects, so the scene's renderer draws it and it leaves with the
// scene. It takes no presses.
//
// Where it lies: a scene says where a notice covers nothing with empty objects named
// "NoticeArea" (rectangles, no picture), one for each page or panel that needs a place of its own.
// The notice takes the first of them in drawing order that lies on screen and that no panel drawn
// after it covers (a panel's blocker over the area's centre), and fills that rectangle: its text
// wraps and shrinks to fit, so a narrow area gets a notice of more lines. A scene with no such area
// gets a box of its own size at the lowest of a column of places across the screen's middle, from
// near the bottom edge upward, that lies clear of every button and field a press could reach (the
// lowest of all when none is); when a control comes under it, it takes the lowest free place again.
// The place is looked at again every frame, so a panel that opens or a page that turns moves it.

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class World;

class Notice : public Component {
 public:
  /// Puts a notice up for `seconds`, taking the place of one still showing.
  static Ref<Object> show(World& world, const std::string& text, double seconds = 2.5);
  /// The notice area a notice lies in now: the first on screen that no panel covers; null if none.
  [[nodiscard]] static const Object* area(const World& world);

  /// The notice's root (a screen canvas), its box and the box's text.
  static constexpr const char* kObjectName = "Notice";
  static constexpr const char* kBoxName = "NoticeBox";
  static constexpr const char* kTextName = "NoticeText";
  /// The name of a scene's object that says where notices lie.
  static constexpr const char* kAreaName = "NoticeArea";
  /// Without an area: the box in reference units (2560 x 1440), the heights of its centre above
  /// the bottom edge that it may take, lowest first, and the least gap it keeps from a control.
  static constexpr float kWidth = 1700, kHeight = 150;
  static constexpr float kLowest = 190, kStep = 10, kClearance = 50;
  /// The room the text leaves at each side of the box.
  static constexpr float kTextMargin = 50;

  /// Follows the area, the screen and the controls, which may change while the notice shows.
  void update() override { place(); }
  std::string typeName() const override { return "Notice"; }

 private:
  void place();
  /// Without an area: keeps the box's place while it is clear, else takes the lowest clear one.
  void placeClearOfControls(Object& box);
  /// Gives the box and its text a size, in the notice's canvas units.
  void resize(Object& box, Vec2 size);
  Routine expire(double seconds);

  Ref<Object> box_;
};

}  // namespace engine

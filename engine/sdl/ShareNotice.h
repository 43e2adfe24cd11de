#pragma once
// The short notice that the desktop shows in place of a share sheet or a link it cannot open: a
// dark box with a line or two of text over the scene, gone after a few seconds of game time. It
// is made of scene objects, so the scene's renderer draws it and it leaves with the scene.
//
// Where it lies: a scene may hold an empty object named "NoticeArea" (a rectangle, no picture)
// where a notice covers nothing; the notice lies centred in it, made smaller when the rectangle is
// smaller than the notice. Without one it lies at the bottom centre of the screen.

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class World;
}

namespace engine::sdl {

class ShareNotice : public Component {
 public:
  /// Puts a notice up over everything for `seconds`, taking the place of one still showing.
  static Ref<Object> show(World& world, const std::string& text, double seconds = 2.5);

  static constexpr const char* kObjectName = "ShareNotice";
  /// The name of a scene's object that says where notices lie.
  static constexpr const char* kAreaName = "NoticeArea";

  /// Follows the area and the screen, which may change while the notice shows.
  void update() override { place(); }
  std::string typeName() const override { return "ShareNotice"; }

 private:
  void place();
  Routine expire(double seconds);
};

}  // namespace engine::sdl

#pragma once
// The short notice that the desktop shows in place of a share sheet: a dark box with one line
// of text near the bottom of the screen, over the scene, gone after a few seconds of game time.
// It is made of scene objects, so the scene's renderer draws it and it leaves with the scene.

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
  std::string typeName() const override { return "ShareNotice"; }

 private:
  Routine expire(double seconds);
};

}  // namespace engine::sdl

#pragma once
// A text drawn in the last frame that needs more room than its object's rectangle gives it.

#include <string>

namespace engine::sdl {

struct TextOverflow {
  std::string object, text;
  int width = 0, height = 0;        // what the lines need, in screen pixels
  int boxWidth = 0, boxHeight = 0;  // what the rectangle gives (0: not limited)
};

}  // namespace engine::sdl

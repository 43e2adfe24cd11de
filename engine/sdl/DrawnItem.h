#pragma once
// What the last drawing put on the screen: one entry per image or text, in drawing order, so that
// a check can see what covers what as a player would.

#include <cstdint>

namespace engine {
class Object;
}

namespace engine::sdl {

/// A screen rectangle in world units (origin bottom-left), the bounds of what was drawn when
/// it is turned.
struct DrawnBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
};

struct DrawnItem {
  enum class Kind { Image, Text };
  /// The object drawn; valid until the world next changes.
  const Object* object = nullptr;
  Kind kind = Kind::Image;
  /// All of it, and the part left inside its clipping parents (never empty: a wholly clipped one
  /// is not listed).
  DrawnBox whole, visible;
  /// A text's size in pixels as drawn, after any best fit (0 for an image).
  int textPixels = 0;
};

}  // namespace engine::sdl

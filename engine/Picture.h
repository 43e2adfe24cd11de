#pragma once
// Pictures are made by code, as lists of shapes on a canvas of a given size (origin top-left,
// y down, in pixels). The window's renderer turns each into a texture once; the headless
// engine never needs to. Nothing here knows what a picture shows.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Font { Sans, SansBold, Mono, Serif, SerifBold, SansCondensedBold };

struct Shape {
  enum class Kind { Rect, RoundedRect, Ellipse, Polygon, Text, LinearGradient, RadialGradient, Ring } kind;
  Color color;
  Color color2;  // gradients: the far colour
  float x = 0, y = 0, w = 0, h = 0;
  float radius = 0;          // rounded corners; ring thickness
  std::vector<Vec2> points;  // polygon
  std::string text;
  float size = 0;
  Font font = Font::Sans;
  int align = 0;        // -1 left, 0 centre, 1 right (text is centred vertically on y)
  bool turned = false;  // text: drawn upside down, turned half a turn about (x, y)
};

struct PictureSpec {
  int width = 64, height = 64;
  std::vector<Shape> shapes;

  PictureSpec& rect(float x, float y, float w, float h, Color c);
  PictureSpec& roundedRect(float x, float y, float w, float h, float r, Color c);
  PictureSpec& ellipse(float cx, float cy, float rx, float ry, Color c);
  PictureSpec& ring(float cx, float cy, float r, float thickness, Color c);
  PictureSpec& polygon(std::vector<Vec2> points, Color c);
  PictureSpec& text(const std::string& s, float x, float y, float size, Color c, Font font = Font::Sans,
                    int align = 0);
  /// A text turned half a turn about (x, y), as the lower half of a playing card shows it.
  PictureSpec& turnedText(const std::string& s, float x, float y, float size, Color c,
                          Font font = Font::Sans);
  /// Top colour to bottom colour over a rectangle.
  PictureSpec& verticalGradient(float x, float y, float w, float h, Color top, Color bottom);
  PictureSpec& radialGradient(float cx, float cy, float r, Color inner, Color outer);
};

/// Every picture of the app by name.
class PictureLibrary {
 public:
  void add(const std::string& name, PictureSpec spec);
  [[nodiscard]] const PictureSpec* get(const std::string& name) const;
  [[nodiscard]] bool has(const std::string& name) const { return get(name) != nullptr; }
  [[nodiscard]] std::vector<std::string> names() const;
  /// Grows with every picture added (or added again), so a renderer can tell when to look again.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

 private:
  std::map<std::string, PictureSpec> pictures_;
  std::uint64_t revision_ = 0;
};

[[nodiscard]] PictureLibrary& pictures();
void setCurrentPictures(PictureLibrary* library);

}  // namespace engine

#pragma once
// A text label drawn inside its object's rectangle: line breaks kept, size in layout units,
// alignment, optionally a fixed-width font.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Clonable<Text> {
 public:
  std::string text;
  Color color{1, 1, 1, 1};
  float fontSize = 40;
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool bold = false;
  bool monospace = false;
  /// Shrinks the size so the text fits its rectangle.
  bool bestFit = false;
  std::string typeName() const override { return "Text"; }
};

}  // namespace engine

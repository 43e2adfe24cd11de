#pragma once
// Shows a named picture stretched over its object's rectangle, tinted by a colour. The alpha
// is kept exactly as set; drawing clamps it.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Image : public Clonable<Image> {
 public:
  /// Name of a picture in the picture library; empty draws a plain rectangle in the colour.
  std::string picture;
  Color color{1, 1, 1, 1};
  /// Keeps the picture's proportions inside the rectangle.
  bool preserveAspect = false;
  std::string typeName() const override { return "Image"; }
};

}  // namespace engine

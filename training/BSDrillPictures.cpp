/*
 * Draws a centred bold caption over a copy of the app's dark button face and files the results as
 * two pictures.
 */
#include "training/BSDrillPictures.h"

#include <string>

namespace {
engine::PictureSpec labelled(const engine::PictureSpec& face, const std::string& label) {
  engine::PictureSpec p = face;
  p.text(label, static_cast<float>(p.width) / 2, static_cast<float>(p.height) / 2, 56, {1, 1, 1, 1},
         engine::Font::SansBold);
  return p;
}
}  // namespace

void registerBSDrillPictures(engine::PictureLibrary& library) {
  const engine::PictureSpec* face = library.get("button_dark");
  // Without the base face, neither picture is added.
  if (!face) return;
  library.add("drill_back", labelled(*face, "Back"));
  library.add("drill_close", labelled(*face, "Close"));
}

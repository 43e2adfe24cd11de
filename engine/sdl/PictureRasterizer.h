#pragma once
// Paints a picture's shape list into pixels at a chosen scale, with smooth edges: every edge
// pixel is covered in proportion to how far its centre lies inside the shape. Shapes are laid
// on in order, each over the ones before.
//
// How the shapes read (coordinates in the picture's own pixels, origin top-left, y down):
// a ring's radius is the middle of its band; a radial gradient fills the disc of its radius,
// inner colour at the centre to outer colour at the rim; a text is centred vertically on its y
// by the height of its capitals, so rows of texts share a baseline, and may hold line breaks; a
// turned text is the same text turned half a turn about its anchor point.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Picture.h"

namespace engine::sdl {

class FontLibrary;

/// Pixels with straight (not premultiplied) alpha, 0xAARRGGBB, row by row from the top.
struct RasterImage {
  int width = 0, height = 0;
  /// Clear pixels round the picture on each side (counted in width and height).
  int padding = 0;
  std::vector<std::uint32_t> pixels;
  [[nodiscard]] std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

class PictureRasterizer {
 public:
  /// Text shapes are written with `fonts`; without fonts they are left out.
  explicit PictureRasterizer(FontLibrary* fonts) : fonts_(fonts) {}

  /// The picture at `scale` pixels per picture pixel (at least 1 x 1, at most 4096 on a side),
  /// with `padding` clear pixels round it, so that its edges stay soft when it is drawn turned.
  [[nodiscard]] RasterImage rasterize(const PictureSpec& spec, float scale, int padding = 0) const;

  /// The largest side a picture is painted at.
  static constexpr int kMaxSide = 4096;
  /// The pixels a side of `length` picture pixels takes painted at 2^power (without padding).
  [[nodiscard]] static int paintedSide(const PictureSpec& spec, int length, int power);

  /// Raise it whenever a change to the painting code changes what it paints: paintings kept
  /// between runs are told apart by it.
  static constexpr int kVersion = 1;
  /// Names what paints a picture's pixels: this code's version, SDL_ttf's and FreeType's, and the
  /// font files in `fontDirectory` (their sizes and times).
  [[nodiscard]] static std::string drawingVersion(const std::string& fontDirectory);

 private:
  FontLibrary* fonts_;
};

}  // namespace engine::sdl

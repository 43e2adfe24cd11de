/*
 * Paints small pictures and checks chosen pixels, or counts inked ones, against positions worked
 * out from the shapes' own numbers. Every test builds a PictureSpec, passes it to a
 * PictureRasterizer and reads the RasterImage that comes back. The tests that write text give the
 * painter a FontLibrary, declared before it so that it outlives it; the others pass null, as their
 * pictures hold no text.
 */
#include "engine/sdl/PictureRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/sdl/FontLibrary.h"

namespace {
using engine::PictureSpec;
using engine::sdl::PictureRasterizer;
using engine::sdl::RasterImage;

// A pixel is packed as alpha, red, green, blue from the top byte down: 0xff0000ff is opaque blue,
// alpha 255.
unsigned alphaAt(const RasterImage& image, int x, int y) { return image.at(x, y) >> 24; }
unsigned rgbAt(const RasterImage& image, int x, int y) { return image.at(x, y) & 0xffffffu; }

TEST(PictureRasterizerTest, ThePictureIsPaintedAtItsScale) {
  const PictureRasterizer painter(nullptr);
  PictureSpec spec{40, 30, {}};
  spec.rect(0, 0, 40, 30, {1, 0, 0, 1});
  // At 0.25 the height is 7.5, so the picture must be 8 pixels high: sizes round up.
  for (float scale : {0.25f, 1.0f, 2.0f}) {
    const RasterImage image = painter.rasterize(spec, scale);
    EXPECT_EQ(image.width, static_cast<int>(std::ceil(40 * scale)));
    EXPECT_EQ(image.height, static_cast<int>(std::ceil(30 * scale)));
    EXPECT_EQ(image.at(0, 0), 0xffff0000u) << "a rectangle on pixel edges is fully covered, corners too";
  }
  // Twice 3000 would be 6000 pixels wide; the width must stop at kMaxSide.
  const RasterImage huge = painter.rasterize(PictureSpec{3000, 100, {}}, 2);
  EXPECT_EQ(huge.width, PictureRasterizer::kMaxSide);
}

TEST(PictureRasterizerTest, ShapesHaveSoftEdgesAndLieOverEachOtherInOrder) {
  const PictureRasterizer painter(nullptr);
  PictureSpec spec{64, 64, {}};
  spec.ellipse(32, 32, 29.6f, 29.6f, {0, 0, 1, 1}).ring(32, 32, 20, 4, {1, 1, 1, 1});
  const RasterImage image = painter.rasterize(spec, 1);
  EXPECT_EQ(image.at(32, 32), 0xff0000ffu) << "the disc's centre, inside the ring";
  EXPECT_EQ(image.at(52, 32), 0xffffffffu) << "on the ring's middle line, over the disc";
  EXPECT_EQ(alphaAt(image, 0, 0), 0u) << "outside the disc";
  // Along a row through the rim the cover falls from full to none over about a pixel.
  int partial = 0;
  // The rim lies at 32 + 29.6 = 61.6, so pixel 61 is covered in part and pixel 62 is clear.
  for (int x = 58; x < 64; ++x) {
    const unsigned a = alphaAt(image, x, 32);
    if (a > 0 && a < 255) ++partial;
  }
  EXPECT_GE(partial, 1);
  EXPECT_LE(partial, 2);
  EXPECT_EQ(alphaAt(image, 62, 32), 0u);
  EXPECT_EQ(rgbAt(image, 62, 32), 0x0000ffu)
      << "clear pixels take their neighbours' colour, for clean filtering";
}

TEST(PictureRasterizerTest, PolygonsRoundedRectanglesAndGradientsCoverWhatTheySay) {
  const PictureRasterizer painter(nullptr);
  PictureSpec spec{100, 100, {}};
  spec.roundedRect(0, 0, 100, 50, 20, {0, 1, 0, 1})
      .polygon({{0, 60}, {100, 60}, {50, 100}}, {1, 0, 0, 1})
      .verticalGradient(80, 0, 20, 40, {0, 0, 0, 1}, {1, 1, 1, 1})
      .radialGradient(20, 80, 10, {1, 1, 1, 1}, {0, 0, 1, 1});
  const RasterImage image = painter.rasterize(spec, 1);
  // The corner's circle is centred on (20, 20); pixel (1, 1) is about 26 away, beyond the radius
  // of 20.
  EXPECT_EQ(alphaAt(image, 1, 1), 0u) << "a rounded corner";
  EXPECT_EQ(image.at(50, 25), 0xff00ff00u);
  EXPECT_EQ(image.at(50, 70), 0xffff0000u) << "inside the triangle";
  EXPECT_EQ(alphaAt(image, 95, 90), 0u) << "beside the triangle";
  EXPECT_LT(rgbAt(image, 90, 0) & 0xff, 0x10u) << "gradient top";
  EXPECT_GT(rgbAt(image, 90, 39) & 0xff, 0xf0u) << "gradient bottom";
  EXPECT_GT((image.at(20, 80) >> 16) & 0xff, 0xe0u) << "radial centre";
  // 8 of the radius's 10 from the centre, so little red is left. The red triangle lies beneath,
  // which the opaque gradient must hide.
  EXPECT_LT((image.at(28, 80) >> 16) & 0xff, 0x40u) << "near the rim the outer colour";
}

TEST(PictureRasterizerTest, TextsAreWrittenCentredOnTheirPoint) {
  engine::sdl::FontLibrary fonts("/usr/share/fonts/truetype/dejavu");
  const PictureRasterizer painter(&fonts);
  PictureSpec spec{200, 100, {}};
  spec.text("H", 100, 50, 60, {1, 1, 1, 1}, engine::Font::SansBold);
  const RasterImage image = painter.rasterize(spec, 1);
  // Each bound starts past the opposite side, so the first inked pixel sets all four, and right
  // stays -1 when there is no ink.
  int left = 200, right = -1, top = 100, bottom = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (alphaAt(image, x, y) > 128)
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
  ASSERT_GE(right, 0) << "some ink";
  EXPECT_NEAR((left + right) / 2.0, 100, 3);
  EXPECT_NEAR((top + bottom) / 2.0, 50, 3);
  EXPECT_NEAR(bottom - top, 44, 6) << "a capital is about 0.73 of the size";
}

TEST(PictureRasterizerTest, ATurnedTextIsTheTextHalfATurnAboutItsPoint) {
  engine::sdl::FontLibrary fonts("/usr/share/fonts/truetype/dejavu");
  const PictureRasterizer painter(&fonts);
  // "L" has its foot at the bottom right of its stem; turned, the foot is at the top left.
  PictureSpec upright{120, 120, {}}, turned{120, 120, {}};
  upright.text("L", 60, 60, 80, {1, 1, 1, 1}, engine::Font::SansBold);
  turned.turnedText("L", 60, 60, 80, {1, 1, 1, 1}, engine::Font::SansBold);
  const RasterImage a = painter.rasterize(upright, 1), b = painter.rasterize(turned, 1);
  int inkA = 0, matched = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) {
      if (alphaAt(a, x, y) <= 128) continue;
      ++inkA;
      // Pixels 0 to 119 mirror about 60 as 119 - x: pixel 60 pairs with 59.
      if (alphaAt(b, 119 - x, 119 - y) > 128) ++matched;
    }
  ASSERT_GT(inkA, 500);
  // The spare 5 percent leaves room for edge pixels that fall on the other side of 128 once
  // turned.
  EXPECT_GT(matched, inkA * 95 / 100) << "every inked pixel has its mirror through the centre";
  auto inkIn = [](const RasterImage& image, int x0, int y0) {  // a 30 x 30 square
    int n = 0;
    for (int y = y0; y < y0 + 30; ++y)
      for (int x = x0; x < x0 + 30; ++x) n += alphaAt(image, x, y) > 128 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(inkIn(a, 65, 30), 0) << "upright: nothing above the foot on the right";
  // This square mirrors to x 25 to 54, y 60 to 89, where the upright letter has its stem.
  EXPECT_GT(inkIn(b, 65, 30), 200) << "turned: the stem is on the right";
}

}  // namespace

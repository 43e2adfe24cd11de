// Pictures painted ahead on worker threads: the same pixels the main thread would paint, each
// painting done once and handed over once, the nearest size standing in, and a prompt stop with
// work left. The suite runs under ThreadSanitizer too.

#include "engine/sdl/PicturePreparer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "support/TempFolder.h"

namespace {
using engine::PictureSpec;
using engine::sdl::PicturePreparer;
using engine::sdl::RasterImage;
using Key = PicturePreparer::Key;

const std::string kFonts = "/usr/share/fonts/truetype/dejavu";
constexpr int kPadding = 1;

// Shapes of every kind, texts among them (each worker writes with fonts of its own).
std::vector<PictureSpec> pictures() {
  std::vector<PictureSpec> out;
  for (int i = 0; i < 12; ++i) {
    PictureSpec p{120 + 10 * i, 90, {}};
    p.roundedRect(0, 0, p.width, 90, 12, {0.1f * (i % 10), 0.5f, 0.2f, 1})
        .ellipse(40, 45, 30, 20, {1, 1, 1, 0.5f})
        .ring(80, 45, 25, 4, {0, 0, 0, 1})
        .polygon({{0, 0}, {60, 10}, {30, 80}}, {0.9f, 0.1f, 0.1f, 0.8f})
        .radialGradient(100, 40, 30, {1, 1, 0, 1}, {1, 1, 0, 0})
        .text(std::to_string(i) + " A\u2660", 60, 45, 36, {0, 0, 0, 1},
              i % 2 ? engine::Font::SansBold : engine::Font::Serif);
    out.push_back(p);
  }
  return out;
}

RasterImage paintedHere(const PictureSpec& spec, int power) {
  engine::sdl::FontLibrary fonts(kFonts);
  return engine::sdl::PictureRasterizer(&fonts).rasterize(spec, std::ldexp(1.0f, power), kPadding);
}

TEST(PicturePreparerThreaded, WorkersPaintWhatTheMainThreadWouldAndHandEachOverOnce) {
  const auto specs = pictures();
  PicturePreparer preparer(kFonts, 3, kPadding);
  for (int power : {-1, 0, 1})
    for (std::size_t i = 0; i < specs.size(); ++i)
      preparer.prepare({"p" + std::to_string(i), i, power}, specs[i]);
  preparer.waitUntilIdle();
  EXPECT_EQ(preparer.pending(), 0u);
  for (int power : {-1, 0, 1})
    for (std::size_t i = 0; i < specs.size(); ++i) {
      const Key key{"p" + std::to_string(i), i, power};
      const auto image = preparer.take(key);
      ASSERT_TRUE(image) << key.name << " at " << power;
      const RasterImage expected = paintedHere(specs[i], power);
      EXPECT_EQ(image->width, expected.width);
      EXPECT_EQ(image->pixels, expected.pixels) << key.name << " at " << power;
      EXPECT_FALSE(preparer.take(key)) << "handed over once";
    }
}

// Long enough to paint (2000 x 2000 pixels at power 1) to keep a worker busy while a test acts.
PictureSpec big() {
  PictureSpec p{1000, 1000, {}};
  return p.ring(500, 500, 450, 40, {1, 1, 1, 1});
}

TEST(PicturePreparerThreaded, ThePaintingAskedForNowIsDoneHereWhenNoWorkerHasBegunIt) {
  const auto specs = pictures();
  PicturePreparer preparer(kFonts, 1, kPadding);
  // The one worker is busy with a large picture while the one asked for waits in the queue.
  preparer.prepare({"big", 0, 1}, big());
  const Key asked{"p0", 0, 0};
  preparer.prepare(asked, specs[0]);
  // Painted here without fonts, it shows no text: the worker's painting would.
  const engine::sdl::PictureRasterizer withoutFonts(nullptr);
  const RasterImage now = preparer.paintNow(asked, specs[0], withoutFonts);
  EXPECT_EQ(now.pixels, withoutFonts.rasterize(specs[0], 1, kPadding).pixels);
  preparer.waitUntilIdle();
  EXPECT_FALSE(preparer.take(asked)) << "not painted twice";
  // A painting the workers finished is handed over instead.
  preparer.prepare({"p1", 1, 0}, specs[1]);
  preparer.waitUntilIdle();
  EXPECT_EQ(preparer.paintNow({"p1", 1, 0}, specs[1], withoutFonts).pixels, paintedHere(specs[1], 0).pixels);
  // Asked twice, a painting is done once.
  const Key again{"again", 7, 0};
  preparer.prepare(again, specs[0]);
  preparer.prepare(again, specs[0]);
  preparer.waitUntilIdle();
  EXPECT_TRUE(preparer.take(again));
  EXPECT_FALSE(preparer.take(again));
}

TEST(PicturePreparerThreaded, TheNearestPowerStandsInAndOtherShapesNever) {
  const auto specs = pictures();
  PicturePreparer preparer(kFonts, 2, kPadding);
  for (int power : {-2, 0}) preparer.prepare({"card", 1, power}, specs[0]);
  preparer.prepare({"card", 2, -1}, specs[1]);  // the same name with other shapes
  preparer.waitUntilIdle();
  const auto tie = preparer.takeNearest({"card", 1, -1});
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->first, 0) << "the larger on a tie";
  const auto left = preparer.takeNearest({"card", 1, 1});
  ASSERT_TRUE(left);
  EXPECT_EQ(left->first, -2);
  EXPECT_FALSE(preparer.takeNearest({"card", 1, 1})) << "the painting of other shapes never stands in";
  preparer.discardUnused();
  EXPECT_FALSE(preparer.take({"card", 2, -1}));
}

TEST(PicturePreparerThreaded, ItStopsPromptlyWithWorkLeft) {
  // A hundred paintings would take two workers far longer than the two they hold.
  const auto begun = std::chrono::steady_clock::now();
  {
    PicturePreparer preparer(kFonts, 2, kPadding);
    for (int i = 0; i < 100; ++i) preparer.prepare({"big", static_cast<std::uint64_t>(i), 1}, big());
  }
  const auto stopped = std::chrono::steady_clock::now() - begun;
  const auto one = std::chrono::steady_clock::now();
  (void)engine::sdl::PictureRasterizer(nullptr).rasterize(big(), 2, kPadding);
  EXPECT_LT(stopped, 10 * (std::chrono::steady_clock::now() - one));
}

// With a disk cache: what is painted is kept, what is kept is read back instead of painted (a
// painting of other shapes under the same key shows that), a painting only to be kept stays on
// disk, and the first screen's paintings come from the cache alone.
TEST(PicturePreparerThreaded, WithACacheAPaintingIsKeptOnceAndReadBackInsteadOfPainted) {
  testing_support::TempFolder dir;
  auto cache = std::make_shared<engine::sdl::PictureCache>(dir.root / "pictures", "v", 1 << 26);
  const auto specs = pictures();
  const Key kept{"kept", 1, 0}, stored{"stored", 2, -1}, never{"never", 3, 0};
  {
    PicturePreparer preparer(kFonts, 2, kPadding, cache);
    preparer.prepare(kept, specs[0]);
    preparer.store(stored, specs[1]);
    preparer.waitUntilIdle();
    ASSERT_TRUE(preparer.take(kept));
    EXPECT_FALSE(preparer.take(stored)) << "kept on disk only";
    EXPECT_TRUE(cache->has(kept));
    EXPECT_TRUE(cache->has(stored));
  }
  PicturePreparer preparer(kFonts, 2, kPadding, cache);
  preparer.prepare(kept, specs[5]);
  preparer.recall(stored);
  preparer.recall(never);
  preparer.waitUntilIdle();
  const auto again = preparer.take(kept);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixels, paintedHere(specs[0], 0).pixels) << "read back, not painted from the shapes given";
  const auto recalled = preparer.take(stored);
  ASSERT_TRUE(recalled);
  EXPECT_EQ(recalled->pixels, paintedHere(specs[1], -1).pixels);
  EXPECT_FALSE(preparer.take(never)) << "not in the cache, and no shapes to paint it from";
  preparer.store(kept, specs[0]);
  preparer.waitUntilIdle();
  EXPECT_FALSE(preparer.take(kept)) << "kept already: nothing to do";
}

TEST(PicturePreparerThreaded, AForgottenPaintingIsNotHandedOverAndLargeOnesAreAllDone) {
  const auto specs = pictures();
  PicturePreparer preparer(kFonts, 2, kPadding);
  // Four paintings of 80 MB while painting, beyond the bound the workers share: one at a time.
  for (int i = 0; i < 4; ++i) preparer.prepare({"big", static_cast<std::uint64_t>(i), 1}, big());
  const Key waiting{"p0", 0, 0};
  preparer.prepare(waiting, specs[0]);
  preparer.forget(waiting);
  preparer.waitUntilIdle();
  EXPECT_FALSE(preparer.take(waiting));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(preparer.take({"big", static_cast<std::uint64_t>(i), 1})) << i;
}

}  // namespace

// Paintings kept on disk between runs: read back as they were painted, told apart by picture,
// shapes, size and drawing code, bounded in size with the least recently used going first, and
// an entry that cannot be read back whole (cut short, a byte changed, another key's, left by an
// older drawing code) ignored, removed and painted again. The folder may go at any time.

#include "engine/sdl/PictureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using engine::sdl::PaintingKey;
using engine::sdl::PictureCache;
using engine::sdl::RasterImage;

/// Rows of a few colours, with clear and half-clear pixels: long runs and single pixels.
RasterImage painting(int width, int height, std::uint32_t seed) {
  RasterImage image;
  image.width = width;
  image.height = height;
  image.padding = 1;
  // Every row is the same. At width 61, columns 0 to 19 are clear, columns 21, 28, 35, 42, 49 and
  // 56 each hold a value of their own, and the rest share one half-clear colour.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels.push_back(x < width / 3 ? 0u : x % 7 == 0 ? seed * 2654435761u + x : 0x80ff0000u + seed);
  return image;
}

std::vector<fs::path> entries(const fs::path& folder) {
  std::vector<fs::path> out;
  // With an error code passed, a folder that is not there gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".paint") out.push_back(e.path());
  return out;
}

TEST(PictureCacheTest, APaintingIsReadBackAsItWasPaintedAndOnlyForItsOwnKey) {
  testing_support::TempFolder dir;
  // The bound of 1 MiB is far above the 61 x 40 x 4 = 9760 bytes of pixels, so nothing here goes
  // for want of room.
  PictureCache cache(dir.root / "pictures", "painting 1", 1 << 20);
  const PaintingKey key{"card_12", 0xfeed, -1};
  const RasterImage image = painting(61, 40, 3);
  EXPECT_FALSE(cache.has(key));
  EXPECT_FALSE(cache.load(key)) << "nothing yet, and no folder";
  cache.save(key, image);
  EXPECT_TRUE(cache.has(key));
  const auto back = cache.load(key);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 61);
  EXPECT_EQ(back->height, 40);
  EXPECT_EQ(back->padding, 1);
  EXPECT_EQ(back->pixels, image.pixels);

  // Each of these differs from the saved key in one field alone: the name, the fingerprint or the
  // power.
  for (const PaintingKey& other : {PaintingKey{"card_13", 0xfeed, -1}, PaintingKey{"card_12", 0xbeef, -1},
                                   PaintingKey{"card_12", 0xfeed, 0}})
    EXPECT_FALSE(cache.load(other)) << other.name << " " << other.fingerprint << " " << other.power;
  PictureCache newerCode(dir.root / "pictures", "painting 2", 1 << 20);
  EXPECT_FALSE(newerCode.load(key)) << "another drawing code paints afresh";
  EXPECT_TRUE(cache.load(key)) << "and leaves the older entry alone";
}

TEST(PictureCacheTest, AnEntryThatCannotBeReadBackWholeIsRemovedAndPaintedAgain) {
  testing_support::TempFolder dir;
  const fs::path folder = dir.root / "pictures";
  const PaintingKey key{"chart", 7, 0};
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
      {"one byte changed", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
      {"the checksum changed", [](std::string& b) { b.back() ^= 1; }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"another file's bytes", [](std::string& b) { b = "not a painting at all"; }},
      {"longer", [](std::string& b) { b += "more"; }},
  };
  for (const Case& c : cases) {
    PictureCache cache(folder, "v", 1 << 20);
    cache.save(key, painting(30, 20, 1));
    ASSERT_EQ(entries(folder).size(), 1u);
    // front() on an empty list is undefined, so the count above has to stop the test and not just
    // report.
    const fs::path file = entries(folder).front();
    std::string bytes;
    {
      // The inner block closes the reader before the file is written again, and binary mode keeps
      // line ends from being translated.
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    c.damage(bytes);
    // The unnamed stream is flushed and closed at the end of this statement, so load meets the
    // whole of the damaged bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // The load has to come before the check for the file, as it is the load that removes the
    // entry.
    EXPECT_FALSE(cache.load(key)) << c.what;
    EXPECT_FALSE(fs::exists(file)) << c.what << ": removed";
    cache.save(key, painting(30, 20, 1));
    EXPECT_TRUE(cache.load(key)) << c.what << ": painted again";
    fs::remove_all(folder);
  }
}

TEST(PictureCacheTest, TheFolderStaysWithinItsBoundLettingTheLeastRecentlyUsedGo) {
  testing_support::TempFolder dir;
  const fs::path folder = dir.root / "pictures";
  // Each painting of distinct pixels takes a little over 8 kB on disk.
  const std::uint64_t bound = 40 * 1024;
  PictureCache cache(folder, "v", bound);
  const auto key = [](int i) { return PaintingKey{"p" + std::to_string(i), 1, 0}; };
  // Neighbouring pixels differ by 7, so there are no runs of equal pixels to shorten. Only the
  // size and padding of painting() are kept.
  auto distinct = [](int seed) {
    RasterImage image = painting(32, 32, static_cast<std::uint32_t>(seed));
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
      image.pixels[i] = static_cast<std::uint32_t>(i * 7 + seed);
    return image;
  };
  // Four paintings come to a little over 32 kB and fit into the 40960 bytes; a fifth takes the sum
  // past the bound.
  for (int i = 0; i < 4; ++i) {
    cache.save(key(i), distinct(i));
    // Apart in time, as the order of use is told by the files' times.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Loading renews the entry's time, so the order of use becomes 1, 2, 3, 0. Without this step
  // painting 0 would be the first to go when number 4 is saved.
  ASSERT_TRUE(cache.load(key(0))) << "the oldest, used now";
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (int i = 4; i < 6; ++i) {
    cache.save(key(i), distinct(i));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_LE(cache.bytes(), bound);
  // The files themselves are added up too, so a wrong count kept by the cache cannot pass unseen.
  std::uint64_t onDisk = 0;
  for (const fs::path& f : entries(folder)) onDisk += fs::file_size(f);
  EXPECT_LE(onDisk, bound);
  EXPECT_TRUE(cache.has(key(0))) << "used lately, so kept";
  EXPECT_FALSE(cache.has(key(1))) << "the least recently used went first";
  EXPECT_TRUE(cache.has(key(5))) << "the newest stays";
}

TEST(PictureCacheTest, TheFolderMayBeRemovedAnyTimeAndNotesLiveBesideThePaintings) {
  testing_support::TempFolder dir;
  const fs::path folder = dir.root / "pictures";
  PictureCache cache(folder, "v", 1 << 20);
  const PaintingKey key{"felt", 1, 1};
  cache.save(key, painting(16, 16, 2));
  cache.writeNote("shown.txt", "what was shown\n");
  EXPECT_EQ(cache.readNote("shown.txt"), "what was shown\n");
  // The same cache object stays in use, so a painting or note it remembered without looking at the
  // folder would show below.
  fs::remove_all(folder);
  EXPECT_FALSE(cache.load(key));
  EXPECT_EQ(cache.readNote("shown.txt"), "");
  cache.save(key, painting(16, 16, 2));
  EXPECT_TRUE(cache.load(key)) << "the folder is made again";
  EXPECT_EQ(entries(folder).size(), 1u) << "no part-written files are left";
}

}  // namespace

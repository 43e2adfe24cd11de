// The app's own pictures, painted ahead on worker threads and kept on disk between runs, look
// exactly as the headless program paints them when first drawn: the table, a strategy chart and
// an index chart, card faces and chips at the sizes the table draws them, turned and mirrored,
// with the cache empty, filled, and damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AppPictures.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlBackend.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "table/StrategyChartPictures.h"
#include "table/TablePictures.h"

namespace {
namespace fs = std::filesystem;
using engine::sdl::RasterImage;

// These match the pictures kScene draws, name for name. The fixture puts only these into the
// engine's library, so a picture added to the scene must be added here as well.
const char* kPictures[] = {"table_layout", "Chart_H17_DAS_Surr", "Top22_H17", "card_0",  "card_51",
                           "card_back",    "chip_25",            "chip_half", "felt",    "panel",
                           "button",       "deal_on",            "badge_win", "total_box"};

// At their own size, at about half of it and past twice it (2560 x 1440 is the reference size).
const char* kScene = R"(<scene name="Pictures" width="2560" height="1440">
  <object name="Canvas" canvas="true">
    <object name="Table" w="2560" h="1440"><image picture="table_layout"/></object>
    <object name="Chart" x="-700" y="100" w="700" h="1400"><image picture="Chart_H17_DAS_Surr"/></object>
    <object name="Index" x="500" y="300" w="1051" h="735" rotation="8"><image picture="Top22_H17"/></object>
    <object name="Ace" x="100" y="-300" w="200" h="280" scale="0.85"><image picture="card_0"/></object>
    <object name="King" x="250" y="-300" w="200" h="280" rotation="-15"><image picture="card_51"/></object>
    <object name="Back" x="400" y="-300" w="200" h="280" sx="-1"><image picture="card_back"/></object>
    <object name="Chip" x="700" y="-400" w="90" h="90"><image picture="chip_25"/></object>
    <object name="Half" x="820" y="-400" w="60" h="60"><image picture="chip_half"/></object>
    <object name="Felt" x="1000" y="-500" w="600" h="300"><image picture="felt" color="1,1,1,0.5"/></object>
    <object name="Panel" x="-1000" y="-500" w="500" h="300"><image picture="panel"/></object>
    <object name="Button" x="-500" y="-600" w="400" h="120"><image picture="button"/></object>
    <object name="Deal" x="0" y="-600" w="300" h="110"><image picture="deal_on"/></object>
    <object name="Win" x="1000" y="0" w="180" h="80" rotation="30"><image picture="badge_win"/></object>
    <object name="Total" x="1100" y="-200" w="120" h="70"><image picture="total_box"/></object>
  </object>
</scene>)";

class PaintedAheadTest : public testing_support::EngineFixture {
 protected:
  // The three register calls fill a local library, and only the pictures named in kPictures are
  // copied from it into the engine's own.
  PaintedAheadTest() {
    // The last argument 0 keeps a video driver already chosen in the environment. It has to be set
    // before a test creates its first Backend.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::PictureLibrary all;
    registerAppPictures(all);
    registerTablePictures(all);
    registerStrategyChartPictures(all);
    for (const char* name : kPictures) {
      EXPECT_TRUE(all.has(name)) << name;
      // EXPECT_TRUE does not stop the constructor, so the name is asked for again before the
      // result of get is dereferenced.
      if (all.has(name)) engine->pictureLibrary.add(name, *all.get(name));
    }
    fs::create_directories(out);
  }

  // The picture goes out to a PNG file and is read back, so the comparisons are between decoded
  // files, and each file stays in the output folder to be looked at after a failure.
  RasterImage shot(engine::sdl::Backend& backend, const std::string& name) {
    const std::string file = (out / name).string();
    EXPECT_TRUE(backend.screenshot(file));
    return engine::sdl::readPng(file);
  }

  testing_support::TempFolder data{"bjt-painted-ahead"};
  const fs::path out = fs::path(BJT_TEST_OUTPUT_DIR) / "painted_ahead";
};

TEST_F(PaintedAheadTest, TheAppsPicturesThroughTheCacheLookAsPaintedWhenFirstDrawn) {
  ASSERT_TRUE(loadSceneText(kScene));
  // The only frame run in this test. All four screenshots are taken after it, so differences
  // between them come from the pictures and not from the scene moving on.
  run->frame();
  RasterImage painted;
  {
    // The reference is made without preparePictures or a cache folder. The block ends this backend
    // before the next one is created.
    engine::sdl::Backend backend(*engine, {.headless = true});
    painted = shot(backend, "first_drawn.png");
  }
  // Stops here if the shot has the wrong size; an empty reference could otherwise equal an equally
  // empty picture later on.
  ASSERT_EQ(painted.width, 2560);
  const fs::path cache = data.root / "pictures";
  // Each call makes a new backend, so only the cache folder carries over from one pass to the
  // next. The order inside matters: draw first, then wait for the workers, then take the shot,
  // which could otherwise come before the prepared pictures are ready.
  auto throughTheCache = [&](const std::string& name) {
    engine::sdl::Backend backend(
        *engine, {.headless = true, .preparePictures = true, .pictureCacheDirectory = cache.string()});
    backend.draw();
    backend.waitForPreparedPictures();
    return shot(backend, name).pixels;
  };
  // The passes depend on their order: this one starts with no entries and leaves them for the
  // next. Comparing inside EXPECT_TRUE keeps pixel values out of a failure message.
  EXPECT_TRUE(throughTheCache("empty_cache.png") == painted.pixels) << "painted by the workers";
  EXPECT_TRUE(throughTheCache("filled_cache.png") == painted.pixels) << "read back";
  for (const auto& e : fs::directory_iterator(cache))
    if (e.path().extension() == ".paint") {
      // Half of each entry: cut short.
      const auto size = fs::file_size(e.path());
      // An entry of 1000 bytes keeps its first 500, so its name and beginning still look right and
      // only its end is gone.
      fs::resize_file(e.path(), size / 2);
    }
  // Passes only if a cut entry is neither drawn as it is nor allowed to stop the picture from
  // appearing.
  EXPECT_TRUE(throughTheCache("damaged_cache.png") == painted.pixels) << "painted again";
}

}  // namespace

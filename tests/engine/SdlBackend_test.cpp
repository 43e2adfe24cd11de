/*
 * Draws small scenes through the SDL backend and judges them mostly by pixels read back from its
 * screenshots, and also by its texture sizes, its lists of drawn and overflowing texts, and the
 * log. The fixture registers two marked pictures with the engine; a test then loads a scene,
 * usually steps a frame so that the scene settles, and lets the backend draw. shoot writes a PNG
 * and reads it again, and colourAt turns a world point into a pixel of it. Headless backends use a
 * screen of 2560 x 1440, where one layout unit is one pixel; the window is half that size. The
 * last two tests need no scene.
 */
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Notice.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlShell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {
using engine::sdl::RasterImage;

// A red square whose top-left quarter is blue, and a white bar whose right end is blue: they
// show which way up, which way round and which way turned a picture lands on the screen.
engine::PictureSpec marked() {
  // Later rectangles paint over earlier ones, so the blue must come second. The picture is 100
  // pixels wide but mostly shown at 200, which makes the backend paint it at a size other than its
  // own.
  engine::PictureSpec p{100, 100, {}};
  return p.rect(0, 0, 100, 100, {1, 0, 0, 1}).rect(0, 0, 50, 50, {0, 0, 1, 1});
}
engine::PictureSpec bar() {
  // The blue covers x 150 to 200, the last quarter of the length.
  engine::PictureSpec p{200, 50, {}};
  return p.rect(0, 0, 200, 50, {1, 1, 1, 1}).rect(150, 0, 50, 50, {0, 0, 1, 1});
}

// Object centres in world pixels are the canvas centre (1280, 720) plus x, y.
const char* kScene = R"(<scene name="Check" width="2560" height="1440">
  <object name="Canvas" canvas="true">
    <object name="Marked" x="-800" y="300" w="200" h="200"><image picture="marked"/></object>
    <object name="Mirrored" x="-400" y="300" w="200" h="200" sx="-1"><image picture="marked"/></object>
    <object name="Plain" x="0" y="300" w="200" h="200"><image picture="" color="0,1,0,1"/></object>
    <object name="Tinted" x="400" y="300" w="200" h="200"><image picture="marked" color="0.5,1,1,1"/></object>
    <object name="Unknown" x="800" y="300" w="200" h="200"><image picture="nope"/></object>
    <object name="Hidden" x="-800" y="-300" w="200" h="200" active="false"><image picture=""/></object>
    <object name="Turned" x="-400" y="-300" w="400" h="100" rotation="90"><image picture="bar"/></object>
    <object name="Label" x="400" y="-300" w="800" h="200"><text size="120" color="1,1,1,1">Hello</text></object>
    <object name="Fitted" x="0" y="-550" w="400" h="100">
      <text size="200" bestFit="true" color="1,1,1,1">A long label that must shrink</text>
    </object>
    <object name="View" x="800" y="-300" w="300" h="200">
      <scroll/>
      <object name="Content"><object name="Item" w="300" h="600"><image picture="" color="1,1,0,1"/></object></object>
    </object>
    <object name="Spill" x="-1100" y="550" w="200" h="60"><text size="60">Too long for its box</text></object>
    <object name="Clipped" x="-1100" y="-550" w="200" h="100" clip="true">
      <object name="Tall" w="200" h="300"><image picture="" color="0,1,1,1"/></object>
    </object>
  </object>
</scene>)";

class SdlBackendTest : public testing_support::EngineFixture {
 protected:
  SdlBackendTest() {
    // The final 0 leaves a driver already chosen in the environment alone. Both variables have to
    // be set before a test builds its backend, since SDL reads them when it starts up.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::create_directories(dir);
    // Registered before any scene is loaded, so "marked" and "bar" are known wherever a scene
    // names them, while "nope" stays unknown.
    engine->pictureLibrary.add("marked", marked());
    engine->pictureLibrary.add("bar", bar());
  }

  // Draws the scene into a PNG and returns it as read back from disk. No draw call is needed
  // beforehand, since the screenshot draws by itself.
  RasterImage shoot(engine::sdl::Backend& backend, const std::string& name) {
    const std::string path = dir + "/" + name;
    // A file left by an earlier run would otherwise pass for the new screenshot.
    std::filesystem::remove(path);
    EXPECT_TRUE(backend.screenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    return engine::sdl::readPng(path);
  }

  /// The scene as a headless backend without painters draws it, each picture painted when first
  /// drawn.
  RasterImage paintedWhenFirstDrawn() {
    // The backend lives only for this call, so none of its textures reach the backend a test
    // builds next. The returned image is the reference the other ways of painting are compared
    // with.
    engine::sdl::Backend backend(*engine, {.headless = true});
    return shoot(backend, "first_use.png");
  }

  /// The colour (0xRRGGBB) at a world point of a 1440-pixel-high screen.
  static unsigned colourAt(const RasterImage& image, float x, float y) {
    // World y runs up from the bottom while image rows run down from the top: y 1070 on a screen
    // 1440 high is row 1440 - 1 - 1070 = 369. The height comes from the image, so the window's
    // smaller screenshots work too. The mask drops the byte above the red.
    return image.at(static_cast<int>(x), image.height - 1 - static_cast<int>(y)) & 0xffffffu;
  }

  // A folder per test: tests run side by side, and several write a screenshot of one name.
  const std::string dir = std::string(BJT_TEST_OUTPUT_DIR) + "/sdl/" +
                          testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(SdlBackendTest, AScreenshotShowsPicturesTheRightWayUpRoundAndTurned) {
  engine::sdl::Backend backend(*engine, {.headless = true});
  // Building the backend has already set the screen size, before any scene is loaded.
  EXPECT_EQ(engine->platformServices.info.screenWidth, 2560);
  EXPECT_EQ(engine->platformServices.info.screenHeight, 1440);
  ASSERT_TRUE(loadSceneText(kScene));
  run->frame();
  backend.draw();
  const RasterImage shot = shoot(backend, "scene.png");
  ASSERT_EQ(shot.width, 2560);
  ASSERT_EQ(shot.height, 1440);

  // A point in world pixels and the exact colour expected there.
  struct Case {
    const char* what;
    float x, y;
    unsigned colour;
  };
  // Marked, for example, has its centre at (1280 - 800, 720 + 300) = (480, 1020) and is 200 wide,
  // so (430, 1070) falls in its top-left quarter and (530, 970) in its bottom-right one. Turned is
  // 400 x 100 round (880, 420); after a quarter turn it covers x 830 to 930 and y 220 to 620, so
  // (1030, 420) is empty although the unturned bar would reach it. The tint halves full red to
  // 0x80. Clipped ends at y 220, so its taller child must not show at y 260.
  const Case cases[] = {
      {"top-left quarter of the picture", 430, 1070, 0x0000ff},
      {"bottom-right quarter", 530, 970, 0xff0000},
      {"mirrored: the blue quarter at the top right", 930, 1070, 0x0000ff},
      {"mirrored: red at the top left", 830, 1070, 0xff0000},
      {"no picture: a plain rectangle", 1280, 1020, 0x00ff00},
      {"tinted by its colour", 1730, 970, 0x800000},
      {"an unknown picture is magenta", 2080, 1020, 0xff00ff},
      {"an inactive object is not drawn", 480, 420, 0x000000},
      {"turned a quarter counter-clockwise: the blue end on top", 880, 570, 0x0000ff},
      {"turned: the white end below", 880, 270, 0xffffff},
      {"turned: nothing to the side", 1030, 420, 0x000000},
      {"inside the scroll view", 2080, 420, 0xffff00},
      {"the scroll view's content is clipped to it", 2080, 290, 0x000000},
      {"inside a clipping panel", 180, 170, 0x00ffff},
      {"a clipping panel's child is cut at its edge", 180, 260, 0x000000},
  };
  for (const Case& c : cases) EXPECT_EQ(colourAt(shot, c.x, c.y), c.colour) << c.what;

  // The loops run over Label's box, x 1280 to 2080 and y 320 to 520. ink counts only fully white
  // pixels and so leaves out softened glyph edges; stray counts anything not black in the leftmost
  // 120 columns.
  int ink = 0, stray = 0;
  for (int y = 320; y < 520; ++y)
    for (int x = 1280; x < 2080; ++x) {
      if (colourAt(shot, static_cast<float>(x), static_cast<float>(y)) == 0xffffff) ++ink;
      if (x < 1400 && colourAt(shot, static_cast<float>(x), static_cast<float>(y)) != 0) ++stray;
    }
  EXPECT_GT(ink, 2000) << "the text is drawn";
  EXPECT_EQ(stray, 0) << "the centred text keeps clear of its box's left end";

  // The best-fit label shrinks into its box, x 1080..1480 and y 120..220.
  int inside = 0, outside = 0;
  // The area reaches beyond the box on every side to catch spilled ink, but stays clear of its
  // neighbours: Turned ends at x 930 and Label begins at y 320.
  for (int y = 90; y < 300; ++y)
    for (int x = 950; x < 1610; ++x) {
      const bool lit = colourAt(shot, static_cast<float>(x), static_cast<float>(y)) != 0;
      const bool inBox = x >= 1080 && x < 1480 && y >= 120 && y < 220;
      (inBox ? inside : outside) += lit ? 1 : 0;
    }
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(outside, 0);

  (void)shoot(backend, "again.png");
  // The scene has been drawn three times by now, so a report made at each drawing would count more
  // than once.
  int reports = 0;
  for (const auto& line : logs.texts())
    if (line.find("'nope'") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1) << "an unknown picture is reported once";
  // A text larger than its box is reported once; a best-fit text shrinks instead.
  int spills = 0;
  for (const auto& line : logs.texts())
    if (line.find("'Canvas/Spill' does not fit its box") != std::string::npos) ++spills;
  EXPECT_EQ(spills, 1);
  EXPECT_FALSE(logs.contains("'Canvas/Fitted' does not fit"));
}

TEST_F(SdlBackendTest, APictureRegisteredAgainUnderItsNameIsPaintedAfresh) {
  engine::sdl::Backend backend(*engine, {.headless = true});
  ASSERT_TRUE(loadSceneText(kScene));
  // The point lies in the red quarter. This first shot also makes the backend hold a texture for
  // "marked", which the second registration must replace.
  EXPECT_EQ(colourAt(shoot(backend, "before.png"), 530, 970), 0xff0000u);
  // The new picture differs in size as well as colour, and it is stretched over the same object.
  engine->pictureLibrary.add("marked", engine::PictureSpec{10, 10, {}}.rect(0, 0, 10, 10, {0, 1, 0, 1}));
  EXPECT_EQ(colourAt(shoot(backend, "after.png"), 530, 970), 0x00ff00u);
}

TEST_F(SdlBackendTest, PicturesPaintedAheadShowAsPaintedOnFirstUseOnceTheirSizeIsReady) {
  ASSERT_TRUE(loadSceneText(kScene));
  run->frame();
  // Taken first, with a backend that is gone before the next one is built.
  const RasterImage paintedOnFirstUse = paintedWhenFirstDrawn();
  engine::sdl::Backend backend(*engine, {.headless = true, .preparePictures = true});
  // The first drawing asks for every picture at its own size on this screen; "marked" is shown
  // at twice its size, so the nearest painting stands in until that one is ready.
  backend.draw();
  // Waits for the paintings asked for by the first drawing, so that the comparison does not depend
  // on how quickly they are made.
  backend.waitForPreparedPictures();
  backend.draw();
  // Compares every pixel, so even a slight difference in scaling between the two ways of painting
  // would fail.
  EXPECT_EQ(shoot(backend, "ahead.png").pixels, paintedOnFirstUse.pixels);
}

// What the window's loop tells a still screen by: the drawing changes with what shows, and with
// nothing else.
TEST_F(SdlBackendTest, TheDrawingChangesWithWhatShowsAndOnlyWithThat) {
  // draw returns whether this drawing differs from the one before it. The first has nothing to
  // compare with and counts as changed.
  engine::sdl::Backend backend(*engine, {.headless = true});
  ASSERT_TRUE(loadSceneText(kScene));
  run->frame();
  EXPECT_TRUE(backend.draw()) << "the first drawing";
  EXPECT_FALSE(backend.draw()) << "drawn again";
  run->frames(3);
  EXPECT_FALSE(backend.draw()) << "frames that change nothing";

  // Looks objects up through findAny because Hidden is inactive and must be found too.
  auto object = [](const char* name) { return engine::world().findAny(name); };
  // A change to make in the scene or the picture library, and whether the next drawing must differ
  // because of it.
  struct Case {
    const char* what;
    std::function<void()> change;
    bool shows;
  };
  // The cases run in order on one scene and build on each other. Setting Tinted's alpha to 0.5 at
  // the end changes nothing only because the fade has already set it, and Spill's second move goes
  // unseen only because the first took it off the screen. Reordering or removing a case can change
  // what a later one must expect.
  const Case cases[] = {
      {"an object moves", [&] { object("Marked")->localPosition.x += 1; }, true},
      {"it is scaled", [&] { object("Marked")->localScale.y = 1.5f; }, true},
      {"it turns", [&] { object("Turned")->localRotation = {45}; }, true},
      {"it fades", [&] { object("Tinted")->get<engine::Image>()->color.a = 0.5f; }, true},
      {"it is switched off", [&] { object("Plain")->setActive(false); }, true},
      {"another picture is shown", [&] { object("Marked")->get<engine::Image>()->picture = "bar"; }, true},
      {"a picture shown is registered again",
       [&] {
         // By now "bar" is shown by Marked as well as by Turned. No object changes here, only the
         // picture behind the name.
         engine->pictureLibrary.add("bar",
                                    engine::PictureSpec{200, 50, {}}.rect(0, 0, 200, 50, {0, 1, 0, 1}));
       },
       true},
      {"a text changes", [&] { object("Label")->get<engine::Text>()->text = "Hi"; }, true},
      {"a text changes colour",
       [&] {
         object("Label")->get<engine::Text>()->color = {1, 0, 0, 1};
       },
       true},
      {"a list scrolls", [&] { object("View")->get<engine::ScrollView>()->setVerticalNormalizedPosition(0); },
       true},
      {"a clipping panel moves", [&] { object("Clipped")->localPosition.y += 10; }, true},
      {"a hidden object moves", [&] { object("Hidden")->localPosition.x += 50; }, false},
      {"a text moves off the screen", [&] { object("Spill")->localPosition.x -= 5000; }, true},
      {"and further off", [&] { object("Spill")->localPosition.x -= 100; }, false},
      {"a picture not shown is registered", [&] { engine->pictureLibrary.add("unused", marked()); }, false},
      {"a colour set to what it was", [&] { object("Tinted")->get<engine::Image>()->color.a = 0.5f; }, false},
  };
  for (const Case& c : cases) {
    c.change();
    // A frame runs between the change and the drawing, so the engine can carry the change through
    // before it is compared.
    run->frame();
    EXPECT_EQ(backend.draw(), c.shows) << c.what;
    // The second drawing shows that a change is reported once and that the new state then counts
    // as still.
    EXPECT_FALSE(backend.draw()) << c.what << ", drawn again";
  }
}

TEST_F(SdlBackendTest, TheWindowRestsOnAStillScreenAndKeepsItsRateWhileSomethingMoves) {
  engine::sdl::Backend backend(*engine, {.headless = false});
  ASSERT_TRUE(loadSceneText(kScene));
  // Measures the real time the loop takes, with a clock that never jumps when the system time is
  // set. Eight frames on a still screen rest seven times, about 0.7 s, which leaves a tenth of a
  // second of slack against the bound of 0.6 s.
  auto secondsFor = [&](int frames) {
    const auto begun = std::chrono::steady_clock::now();
    backend.runLoop(frames);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  };
  // The first frame draws; each later one finds nothing changed and rests a tenth of a second.
  EXPECT_GE(secondsFor(8), 0.6) << "a still screen rests";
  // The routine looks at this on each pass, so it goes on moving the object for as long as this is
  // true.
  bool moving = true;
  engine::Object* marked = engine::world().findAny("Marked");
  // A coroutine that captures reads its captures through the lambda object, so the lambda is kept
  // in a named variable that stays alive while the loop runs the routine.
  auto slide = [&]() -> engine::Routine {
    while (moving) {
      marked->localPosition.x += 1;
      // Hands control back until the next fixed step; without it the loop would spin forever and
      // no frame would be drawn.
      co_await engine::nextFixedStep();
    }
  };
  (void)slide();
  // If each of the 30 frames rested a tenth of a second they would take 3 s; the bound is 70
  // percent of that, 2.1 s.
  EXPECT_LT(secondsFor(30), 30 * 0.1 * 0.7) << "an animation keeps the display's rate";
  moving = false;
}

TEST_F(SdlBackendTest, PaintingsKeptOnDiskShowAsPaintedOnFirstUseAndADamagedOneIsPaintedAgain) {
  ASSERT_TRUE(loadSceneText(kScene));
  run->frame();
  const RasterImage paintedOnFirstUse = paintedWhenFirstDrawn();
  const std::filesystem::path cache = dir + "/cache";
  // Starts from an empty cache, so that the first shot below has to paint and cannot read results
  // of an earlier run.
  std::filesystem::remove_all(cache);
  // Each call builds a new backend and destroys it at the end, so nothing but the folder on disk
  // carries over from one shot to the next.
  auto shotThroughTheCache = [&](const std::string& name) {
    engine::sdl::Backend backend(
        *engine, {.headless = true, .preparePictures = true, .pictureCacheDirectory = cache.string()});
    backend.draw();
    backend.waitForPreparedPictures();
    return shoot(backend, name).pixels;
  };
  EXPECT_EQ(shotThroughTheCache("painted.png"), paintedOnFirstUse.pixels) << "painted and kept";
  std::vector<std::filesystem::path> kept;
  // Collects the paintings only, so that the damage done below leaves other files in the folder as
  // they are.
  for (const auto& e : std::filesystem::directory_iterator(cache))
    if (e.path().extension() == ".paint") kept.push_back(e.path());
  EXPECT_GE(kept.size(), 3u) << "marked at its own size and twice it, bar";
  // Reads the note straight from the folder, after the backend that wrote it is gone.
  EXPECT_NE(engine::sdl::PictureCache(cache, "", 0).readNote("shown.txt").find("marked"), std::string::npos)
      << "what the scene drew is noted";
  EXPECT_EQ(shotThroughTheCache("read_back.png"), paintedOnFirstUse.pixels) << "read back";
  // Truncating leaves each file under its name with just the seven bytes of "damaged", so the next
  // backend finds the entry but cannot use its content.
  for (const auto& file : kept) std::ofstream(file, std::ios::binary | std::ios::trunc) << "damaged";
  EXPECT_EQ(shotThroughTheCache("painted_again.png"), paintedOnFirstUse.pixels) << "painted again";
  // Each damaged entry read back is painted and kept again; those not read wait until they are.
  int whole = 0;
  for (const auto& file : kept)
    whole += std::filesystem::exists(file) && std::filesystem::file_size(file) > 100 ? 1 : 0;
  // A damaged file has 7 bytes, so one above 100 must have been written again. Not every file has
  // to be: an entry the last run did not read stays damaged.
  EXPECT_GE(whole, 2);
}

TEST_F(SdlBackendTest, TexturesOfPicturesAndTextsNotDrawnLatelyGoPastTheirBounds) {
  // Sheets of 4 MB and long labels of about 0.6 MB, shown one after the other, beyond bounds of
  // 12 MB and 2 MB.
  for (int i = 0; i < 6; ++i)
    engine->pictureLibrary.add("sheet" + std::to_string(i), engine::PictureSpec{1000, 1000, {}}.rect(
                                                                0, 0, 1000, 1000, {0.2f * i, 0.5f, 0.5f, 1}));
  // A sheet of 1000 x 1000 is counted as 1002 x 1002 pixels of 4 bytes, 4,016,016 bytes. Three of
  // them fit the picture bound of 12,582,912 bytes and a fourth does not.
  constexpr std::uint64_t kSheet = 1002ull * 1002 * 4, kPictures = 12ull << 20, kTexts = 2ull << 20;
  engine::sdl::Backend backend(
      *engine, {.headless = true, .pictureTextureBudget = kPictures, .textTextureBudget = kTexts});
  ASSERT_TRUE(loadSceneText(R"(<scene name="Sheets" width="2560" height="1440">
    <object name="Canvas" canvas="true">
      <object name="Sheet" w="1000" h="1000"><image picture="sheet0"/></object>
      <object name="Label" y="-600" w="2500" h="200"><text size="100"></text></object>
    </object>
  </scene>)"));
  auto* image = engine::world().findAny("Sheet")->get<engine::Image>();
  auto* label = engine::world().findAny("Label")->get<engine::Text>();
  // Six sheets take turns, about 24 MB together, so a sheet is out of use for five rounds before
  // it returns. Every label is a new text, which makes the text textures grow unless old ones are
  // dropped.
  for (int i = 0; i < 20; ++i) {
    image->picture = "sheet" + std::to_string(i % 6);
    label->text = "Label number " + std::to_string(i) + " is written long and wide";
    run->frame();
    backend.draw();
    // The bound may be passed by the one sheet just added, and by no more.
    EXPECT_LE(backend.pictureTextureBytes(), kPictures + kSheet) << i;
    // The allowance of 1 MiB is room for one label of about 0.6 MB.
    EXPECT_LE(backend.textTextureBytes(), kTexts + (1ull << 20)) << i;
  }
  // Without this, a backend that threw away every texture after each drawing would pass the checks
  // above.
  EXPECT_GE(backend.pictureTextureBytes(), 2 * kSheet) << "the ones drawn lately stay";
  EXPECT_GT(backend.textTextureBytes(), 0u);
  // The last round has i = 19, and 19 % 6 = 1 shows sheet1, whose colour 0.2, 0.5, 0.5 becomes
  // 0x33, 0x80, 0x80.
  EXPECT_EQ(colourAt(shoot(backend, "sheets.png"), 1280, 720), 0x338080u) << "the sheet shown is drawn";
}

TEST_F(SdlBackendTest, WhatLiesOffTheScreenIsNotDrawnButItsTextIsStillChecked) {
  engine::sdl::Backend backend(*engine, {.headless = true});
  // FarLeft has its centre at x 1280 - 3000, left of the screen. Beyond would be on the screen at
  // x 1580 to 1780, but its clipping parent ends at 1330, so nothing of it can show. FarUp lies
  // above the top edge with a word too long for its box.
  ASSERT_TRUE(loadSceneText(R"(<scene name="Away" width="2560" height="1440">
    <object name="Canvas" canvas="true">
      <object name="FarLeft" x="-3000" w="200" h="200"><image picture="marked"/></object>
      <object name="Clipped" x="0" y="0" w="100" h="100" clip="true">
        <object name="Beyond" x="400" w="200" h="200"><image picture="bar"/></object>
      </object>
      <object name="FarUp" y="2000" w="150" h="80"><text size="60">Unbreakable</text></object>
    </object>
  </scene>)"));
  run->frame();
  (void)shoot(backend, "away.png");
  // Zero bytes mean that no texture was made at all, neither for the object off the screen nor for
  // the one clipped away.
  EXPECT_EQ(backend.pictureTextureBytes(), 0u) << "no picture is painted for nothing";
  EXPECT_EQ(backend.textTextureBytes(), 0u);
  ASSERT_EQ(backend.textOverflows().size(), 1u);
  // The text is measured although it is never drawn, so a label that does not fit is found
  // wherever it lies.
  EXPECT_EQ(backend.textOverflows().front().object, "FarUp");
}

TEST_F(SdlBackendTest, TheWindowDrawsSharesToTheClipboardWithANoticeAndPlaysSounds) {
  engine::sdl::Backend backend(*engine, {.headless = false});
  // The window is half as wide and half as high as the headless screen.
  EXPECT_EQ(engine->platformServices.info.screenWidth, 1280);
  EXPECT_EQ(engine->platformServices.info.screenHeight, 720);
  ASSERT_TRUE(loadSceneText(kScene));
  // The object Plain, centred at (1280, 1020) in the layout, should therefore show its green at
  // (640, 510).
  run->frame();
  // The canvas scales the 2560 x 1440 layout by a half.
  EXPECT_EQ(colourAt(shoot(backend, "window.png"), 640, 510), 0x00ff00u);

  auto shell = backend.desktopShell();
  ASSERT_TRUE(shell);
  // Sharing on the desktop raises a notice object. The checks below bracket its life: still there
  // after 2.4 s of engine time, gone after 2.6 s.
  shell->share("Blackjack Trelvana", "I won!", "Share via");
  EXPECT_TRUE(engine::find(engine::Notice::kObjectName));
  run->seconds(2.4);
  EXPECT_TRUE(engine::find(engine::Notice::kObjectName));
  run->seconds(0.2);
  EXPECT_FALSE(engine::find(engine::Notice::kObjectName));
  shell->quit();
  EXPECT_TRUE(engine->quitRequested());

  auto audio = backend.audioOut();
  ASSERT_TRUE(audio);
  // 2205 samples at 22050 a second last a tenth of a second.
  engine::AudioClip clip{"tone", 22050, std::vector<float>(2205, 0.25f)};
  // All 40 start with no frame between them, so they overlap. No result is checked here or for the
  // clip without samples below; both calls just have to return.
  for (int i = 0; i < 40; ++i) audio->playOneShot(clip, 0.5f);  // more voices than channels
  audio->playOneShot(engine::AudioClip{"empty", 44100, {}}, 1);
}

// Three grey buttons with white labels: left pressable, middle not, right an option that
// buttonSwitch marked chosen (not pressable, and white by its own colours).
const char* kButtons = R"(<scene name="Buttons" width="2560" height="1440">
  <object name="Canvas" canvas="true">
    <object name="Live" x="-600" y="0" w="300" h="200"><image picture="" color="0.6,0.6,0.6,1"/><button/>
      <object name="LiveLabel" y="60" w="300" h="60"><text size="40" color="1,1,1,1">ON</text></object>
    </object>
    <object name="Dead" x="0" y="0" w="300" h="200"><image picture="" color="0.6,0.6,0.6,1"/><button interactable="false"/>
      <object name="DeadLabel" y="60" w="300" h="60"><text size="40" color="1,1,1,1">OFF</text></object>
      <object name="LyingOnIt" y="-60" w="100" h="40"><image picture="" color="0,1,0,1"/></object>
    </object>
    <object name="Chosen" x="600" y="0" w="300" h="200"><image picture=""/><button interactable="false"/></object>
  </object>
</scene>)";

TEST_F(SdlBackendTest, ButtonsShowWhetherTheyCanBePressedAndWhetherTheyAreHeld) {
  engine::sdl::Backend backend(*engine, {.headless = true});
  ASSERT_TRUE(loadSceneText(kButtons));
  // Set before the first frame, so this button keeps its colours although, like Dead, it is not
  // interactable.
  engine::require<engine::Button>("Chosen")->dimWhenNotPressable = false;
  run->frame();
  // Takes the red byte out of 0xRRGGBB; the shift binds tighter than the mask.
  auto red = [](unsigned c) { return c >> 16 & 0xff; };
  const RasterImage idle = shoot(backend, "buttons.png");
  // Both points avoid what lies on the buttons: the labels cover y 750 to 810 and LyingOnIt covers
  // y 640 to 680, so y 700 shows the plain background.
  const unsigned live = red(colourAt(idle, 680, 700)), dead = red(colourAt(idle, 1280, 700));
  // 0.6 of 255 is 153, or 0x99.
  EXPECT_EQ(live, 0x99u) << "a pressable button keeps the colour the code set";
  EXPECT_LT(dead, live * 3 / 4) << "one that cannot be pressed is dimmed";
  EXPECT_LT(red(colourAt(idle, 1280, 780)), 0xffu * 3 / 4) << "its label dims with it";
  // LyingOnIt is a child of the dimmed button just as the label is, yet it keeps its full green:
  // dimming reaches a button's text but not another picture upon it.
  EXPECT_EQ(colourAt(idle, 1280, 660), 0x00ff00u) << "a picture lying on it is not part of its look";
  EXPECT_EQ(red(colourAt(idle, 1880, 700)), 0xffu) << "a chosen option keeps its own colours";

  // The pointer goes down on Live and stays down, because no release is sent until after the next
  // screenshot.
  run->frameWith([](engine::Input& in) { in.pointerDown({680, 700}); });
  const unsigned held = red(colourAt(shoot(backend, "held.png"), 680, 700));
  EXPECT_LT(held, live);
  EXPECT_GT(held, dead) << "held is darker than idle but not as dark as dimmed";
  run->frameWith([](engine::Input& in) { in.pointerUp({680, 700}); });
  // Exactly the idle value again, so being held leaves nothing behind in the button's colour.
  EXPECT_EQ(red(colourAt(shoot(backend, "released.png"), 680, 700)), live);
}

TEST_F(SdlBackendTest, ATextThatDoesNotFitItsBoxIsReportedNotCut) {
  engine::sdl::Backend backend(*engine, {.headless = true});
  // TooWide holds one word that cannot be broken and is wider than its 150 pixels. TooTall can
  // break between its words, but two lines at size 40 need more than its height of 60. Fitted asks
  // for size 80 in a box only 40 high and must shrink instead of being reported.
  ASSERT_TRUE(loadSceneText(R"(<scene name="Texts" width="2560" height="1440">
    <object name="Canvas" canvas="true">
      <object name="Fits" x="-600" w="400" h="80"><text size="40">Fits well</text></object>
      <object name="TooWide" y="200" w="150" h="80"><text size="40">Unbreakable</text></object>
      <object name="TooTall" y="-200" w="160" h="60"><text size="40">Two words</text></object>
      <object name="Fitted" x="600" w="150" h="40"><text size="80" bestFit="true">Shrinks</text></object>
    </object>
  </scene>)"));
  run->frame();
  const RasterImage shot = shoot(backend, "overflow.png");
  std::vector<std::string> names;
  for (const auto& o : backend.textOverflows()) names.push_back(o.object);
  // The names come in the scene's order, which is why front() below is TooWide.
  EXPECT_EQ(names, (std::vector<std::string>{"TooWide", "TooTall"}));
  // A copy, because a later drawing makes the list anew.
  const auto wide = backend.textOverflows().front();
  EXPECT_GT(wide.width, wide.boxWidth);
  EXPECT_EQ(wide.boxWidth, 150);
  int spilled = 0;  // the long word is drawn whole, past its box's sides (x 1205..1355)
  // Row 920 runs through the middle of TooWide, whose centre is at y 720 + 200. The columns
  // scanned all lie left of its box.
  for (int x = 1100; x < 1205; ++x) spilled += colourAt(shot, static_cast<float>(x), 920) != 0 ? 1 : 0;
  EXPECT_GT(spilled, 0);

  (void)shoot(backend, "overflow_again.png");
  // Two and not four: each drawing replaces the list and does not add to it.
  EXPECT_EQ(backend.textOverflows().size(), 2u) << "every drawing lists them";
  int warnings = 0;
  for (const auto& line : logs.texts(engine::LogLevel::Warning))
    if (line.find("'Canvas/TooWide'") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1) << "but each is logged once";

  // The drawing lists each text at the size it is drawn at, after a best fit.
  std::map<std::string, int> sizes;
  for (const auto& item : backend.drawnItems()) sizes[item.object->name()] = item.textPixels;
  // One layout unit is one pixel on this screen, so the size of 40 is drawn unchanged.
  EXPECT_EQ(sizes["Fits"], 40);
  EXPECT_GT(sizes["Fitted"], 10);
  EXPECT_LT(sizes["Fitted"], 40) << "shrunk to its box";
}

TEST(SdlShellTest, TheClipboardGetsTheSubjectALineBreakAndTheText) {
  using engine::sdl::SdlShell;
  // The line break belongs between two parts only: with either of them empty, the other stands
  // alone and no stray break is left.
  EXPECT_EQ(SdlShell::clipboardText("Subject", "Text"), "Subject\nText");
  EXPECT_EQ(SdlShell::clipboardText("", "Text"), "Text");
  EXPECT_EQ(SdlShell::clipboardText("Subject", ""), "Subject");
}

TEST(SdlBackendDataTest, TheUserDataFolderComesWithoutItsTrailingSlash) {
  const std::string home = std::string(BJT_TEST_OUTPUT_DIR) + "/xdg";
  std::filesystem::create_directories(home);
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied before the variable is changed, since the pointer from getenv need not stay valid after
  // setenv. Later the pointer is only tested for null, which tells an unset variable from an empty
  // one.
  const std::string saved = old ? old : "";
  // The final 1 overwrites a value already there, unlike the driver settings above, because the
  // check needs this very folder.
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  const std::string dir = engine::sdl::Backend::userDataDirectory();
  // Puts the environment back as it was, unset if it was unset, so that later tests in the same
  // process are not sent to the test folder.
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  // The whole path is compared, so a slash left at its end would fail the test.
  EXPECT_EQ(dir, home + "/Trelvana/BlackjackTrelvana");
}

}  // namespace

// The real window: under a virtual X server the program opens its window and synthetic mouse
// clicks, where the buttons are drawn, press Play and play a round; a capture of the window at the
// end shows the table as a headless run of the same round draws it. The same run measures the
// frames of the table, the first one above all, which paints nothing when the pictures were
// prepared ahead.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "app/App.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineFixture.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {
namespace fs = std::filesystem;
using engine::sdl::RasterImage;
using testing_support::onDisplay;
using testing_support::VirtualDisplay;

constexpr int kWidth = 1280, kHeight = 720;

// Frames of the table may take this long at most in an optimised build, twice as long under the
// address sanitizer; a build without optimisation only reports them.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kLongestTableFrameMs = 100;
#elif defined(__OPTIMIZE__)
constexpr double kLongestTableFrameMs = 50;
#else
constexpr double kLongestTableFrameMs = 0;
#endif

/// Mean difference per channel (0..255) of `window` from `reference` (2 x its size, averaged).
double meanDifference(const RasterImage& window, const RasterImage& reference) {
  if (window.width * 2 != reference.width || window.height * 2 != reference.height) return 255;
  double total = 0;
  for (int y = 0; y < window.height; ++y)
    for (int x = 0; x < window.width; ++x)
      for (int shift : {16, 8, 0}) {
        double r = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) r += (reference.at(2 * x + dx, 2 * y + dy) >> shift) & 0xff;
        total += std::fabs(r / 4 - ((window.at(x, y) >> shift) & 0xff));
      }
  return total / (3.0 * window.width * window.height);
}

// One press of a player's round: the handler of the button, its number, and the time to wait after.
struct Press {
  int scene;
  const char* handler;
  std::optional<int> argument;
  int secondsAfter;
};
// From the start menu to the table, past the first start's gesture notice, a $25 bet, the deal, a
// stand and the settlement.
const Press kRound[] = {{0, "PlayButtonPress", {}, 2},
                        {3, "GestureFeatureBtnPress", 1, 1},
                        {3, "chipButtonPress", 25, 1},
                        {3, "betsReadyBtnPress", {}, 5},
                        {3, "StandBtnPress", {}, 8}};

class WindowRunTest : public testing_support::EngineFixture {
 protected:
  /// Where the button bound to the press sits in a window of kWidth x kHeight, in window pixels
  /// from its top-left, as the scene lays it out.
  std::pair<int, int> placeInWindow(const Press& press) {
    auto& info = engine->platformServices.info;
    if (engine->sceneManager.sceneCount() == 0) {
      info.screenWidth = kWidth;
      info.screenHeight = kHeight;
      info.dataDirectory = data.root.string();
      app::setUp(*engine, app::defaultScenesDirectory());
      EXPECT_TRUE(engine->sceneManager.loadNow(0));
    }
    if (engine->sceneManager.activeBuildIndex() != press.scene) {
      EXPECT_TRUE(engine->sceneManager.loadNow(press.scene));
    }
    for (const auto& o : engine->world.objects())
      if (const auto* b = o->get<engine::Button>(); b && !o->isTemplate())
        for (const auto& spec : b->bindings)
          if (spec.name == press.handler && spec.argument == press.argument) {
            const engine::Vec2 at = engine::EventSystem::screenCentre(*o);
            return {static_cast<int>(std::lround(at.x)), kHeight - static_cast<int>(std::lround(at.y))};
          }
    ADD_FAILURE() << "no button for " << press.handler;
    return {0, 0};
  }

  testing_support::TempFolder data{"bjt-window"};
};

TEST_F(WindowRunTest, ARoundPlayedWithTheMouseInTheWindowHasNoLongFrame) {
  VirtualDisplay x;
  if (x.display().empty()) GTEST_SKIP() << "no X server can start here (Xvfb; scripts/setup installs it)";
  int status = 0;
  onDisplay(x.display(), "xdotool version", status);
  ASSERT_EQ(status, 0) << "xdotool is missing: scripts/setup installs it";

  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "window_run";
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  // The headless run of the same round draws what the window should show at the end.
  std::string script = "shot start.png\n";
  for (const Press& p : kRound)
    script += std::string("click ") + p.handler + (p.argument ? " " + std::to_string(*p.argument) : "") +
              "\nwait " + std::to_string(p.secondsAfter) + "\n";
  std::ofstream(folder / "script.txt") << script << "shot end.png\n";
  const auto headless =
      testing_support::runCommandLine(folder, "--headless --data-dir headless --seed 1 --script script.txt");
  ASSERT_EQ(headless.exitCode, 0) << headless.err;

  testing_support::StartedProgram program(
      folder, {"--data-dir", "data", "--seed", "1", "--frame-times", "--screenshot", "window.png"},
      // The window's own stack (D-Bus, the GL driver) keeps memory to the end, which a leak
      // checker would call ours; the headless runs keep the check.
      {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER", "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_TRUE(program.started());
  const std::string window = onDisplay(
      x.display(), "timeout 60 xdotool search --sync --onlyvisible --name '^Blackjack Trelvana$'", status);
  ASSERT_EQ(status, 0) << "the window did not show: " << window;
  const std::string windowId = window.substr(0, window.find('\n'));
  // As a player would, a moment after the window shows.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  for (const Press& p : kRound) {
    const auto [px, py] = placeInWindow(p);
    const std::string click = onDisplay(x.display(),
                                        "xdotool mousemove --window " + windowId + " " + std::to_string(px) +
                                            " " + std::to_string(py) + " click 1",
                                        status);
    ASSERT_EQ(status, 0) << click;
    std::this_thread::sleep_for(std::chrono::seconds(p.secondsAfter));
  }
  program.signal(SIGTERM);
  const auto o = program.wait(std::chrono::seconds(30));
  ASSERT_EQ(o.exitCode, 128 + SIGTERM) << o.err;

  const RasterImage capture = engine::sdl::readPng((folder / "window.png").string());
  ASSERT_EQ(capture.width, kWidth);
  ASSERT_EQ(capture.height, kHeight);
  const double fromEnd = meanDifference(capture, engine::sdl::readPng((folder / "end.png").string()));
  const double fromStart = meanDifference(capture, engine::sdl::readPng((folder / "start.png").string()));
  EXPECT_LT(fromEnd, 6) << "the window does not show the table as the headless run draws it";
  EXPECT_GT(fromStart, 4 * fromEnd);

  // "frames of ScenePlayMode: N, first X ms, longest Y ms (frame K); before presenting: first X ms,
  // longest Y ms (frame K)". Presenting is the graphics driver's drawing: on a virtual X server
  // all in software, and as slow as the machine is busy, so the bound holds the app's own part.
  const std::string line = "frames of ScenePlayMode: ";
  const auto at = o.out.find(line);
  ASSERT_NE(at, std::string::npos) << o.out;
  int frames = 0;
  double first = 0, longest = 0, ownFirst = 0, ownLongest = 0;
  ASSERT_EQ(
      std::sscanf(
          o.out.c_str() + at + line.size(),
          "%d, first %lf ms, longest %lf ms (frame %*d); before presenting: first %lf ms, longest %lf ms",
          &frames, &first, &longest, &ownFirst, &ownLongest),
      5)
      << o.out;
  std::cout << "[ window   ] " << o.out.substr(at, o.out.find('\n', at) - at) << "\n";
  RecordProperty("table_first_frame_ms", std::to_string(first));
  RecordProperty("table_longest_frame_ms", std::to_string(longest));
  RecordProperty("table_longest_frame_before_presenting_ms", std::to_string(ownLongest));
  EXPECT_GT(frames, 300) << "the table was shown for the whole round";
  if (kLongestTableFrameMs > 0) {
    EXPECT_LE(ownLongest, kLongestTableFrameMs) << o.out;
  }
}

}  // namespace

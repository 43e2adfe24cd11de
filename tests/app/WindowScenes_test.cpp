// Every scene in the real window, measured as a phone's budget asks: under a virtual X server the
// program opens at 1280 x 720 and at 2560 x 1440 and is walked, with mouse clicks where the
// buttons are drawn and the back key, through every scene: a strategy chart and an index chart,
// the three drills, a simulation, a round at the table. It prints, per scene, the first and the
// longest frame (the app's part, before presenting, and the whole); per still screen, the CPU the
// whole process takes and its resident memory; the launch to the first shown frame, with an empty
// picture cache and again with a full one; the resident memory after every scene, and the peak.
//
// The goals: no frame's app part over 16 ms, the first frame shown within 150 ms of the launch,
// a still screen next to free, 150 MB resident at most after every scene. Frames are held to them
// in the run with a filled picture cache, as every run after the first has. The test fails only
// past twice a goal, so that a busy machine does not fail it, and only in an optimised build
// without sanitizers (elsewhere it only reports). It takes minutes, so it runs when
// BJT_WINDOW_SCENES is set, as the stage scripts/test.d/40-window-scenes does.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "engine/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineFixture.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {
namespace fs = std::filesystem;
using testing_support::onDisplay;
using testing_support::VirtualDisplay;
using Clock = std::chrono::steady_clock;

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool kChecked = true;
#else
constexpr bool kChecked = false;
#endif

// The goals; a figure fails at twice its goal.
constexpr double kFrameGoalMs = 16, kLaunchGoalMs = 150, kResidentGoalMb = 150, kStillCpuGoalPercent = 1;
// How long a still screen is watched: the start menu as long as the goal asks, the others briefly.
constexpr double kLongStillSeconds = 10, kStillSeconds = 2;

// One step of the walk: a script step played in the window and in a headless shadow of it (which
// knows where the buttons are), the seconds to let it settle, and, for a still screen to watch,
// its name; `until` names a button the shadow waits for when the step ends on the clock of a
// worker thread.
struct Step {
  const char* line;
  double secondsAfter;
  const char* still = nullptr;
  const char* until = nullptr;
  bool onlyWhenShown = false;  // skipped when its button is not there
};
const Step kWalk[] = {
    {"click TrainButtonPress", 1, "training menu"},
    {"click StartBasicStrategyPress", 1},
    {"click BasicStrategyChartsPress", 1},
    {"click ViewChartButtonPress", 1, "strategy chart"},
    {"click BackButtonPress", 1},
    {"click BackButtonPress", 1},
    {"click StandardDrillPress", 1},
    {"click settingsNextBtnPress", 1},
    {"click handTypesBtnPress 0", 1, "basic-strategy drill"},
    {"click backBtnPress", 1},
    {"click BackButtonPress", 1},
    {"click StartCountingPress", 1},
    {"click DeckCountdownDrillPress", 1, "deck countdown drill"},
    {"click backBtnPress", 1},
    {"click CountingDrillPress", 1, "keeping-count drill"},
    {"click backBtnPress", 1},
    {"click IndexChartsGuidePress", 1},
    {"click IndexChartBtnPress 3", 1},
    {"click FullChartBtnPress 1", 1, "index chart"},
    {"click IndexChartCloseBtnPress", 1},
    {"key escape", 1},
    {"key escape", 1},
    {"key escape", 1},
    {"click SimulateButtonPress", 1, "simulator"},
    {"click runSimButtonPress", 4, "simulation results", "clearResultsPress"},
    {"key escape", 1},
    {"key escape", 1},
    {"click PlayButtonPress", 2, "table"},
    // The gesture notice shows at the first start only.
    {"click GestureFeatureBtnPress 1", 1, nullptr, nullptr, true},
    {"click chipButtonPress 25", 1},
    {"click betsReadyBtnPress", 5},
    {"click StandBtnPress", 8, "table after a round"},
};

/// CPU time of every thread of process `pid` so far, in seconds (the scheduler's own count, finer
/// than the clock ticks of /proc/PID/stat).
double cpuSeconds(pid_t pid) {
  double total = 0;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    long long onCpu = 0;
    if (in >> onCpu) total += static_cast<double>(onCpu) / 1e9;
  }
  return total;
}

/// A "VmRSS"-style line of /proc/PID/status, in MB.
double statusMb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
  return 0;
}

struct SceneFrames {
  int frames = 0;
  double first = 0, longest = 0, ownFirst = 0, ownLongest = 0;
};

/// The program's --frame-times lines, by scene in the order first shown.
std::vector<std::pair<std::string, SceneFrames>> frameTimesOf(const std::string& out) {
  std::vector<std::pair<std::string, SceneFrames>> scenes;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("frames of ", 0) != 0) continue;
    const auto colon = line.find(':');
    SceneFrames f;
    if (std::sscanf(line.c_str() + colon + 1,
                    " %d, first %lf ms, longest %lf ms (frame %*d); before presenting: first %lf ms, longest "
                    "%lf ms",
                    &f.frames, &f.first, &f.longest, &f.ownFirst, &f.ownLongest) == 5)
      scenes.emplace_back(line.substr(10, colon - 10), f);
  }
  return scenes;
}

struct StillScreen {
  std::string name;
  double cpuPercent = 0, residentMb = 0;
};

struct Launch {
  double shownMs = -1;  // from starting the process to the first frame on screen
  std::string out, err;
  int exitCode = -1;
};

class WindowScenesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    if (!std::getenv("BJT_WINDOW_SCENES"))
      GTEST_SKIP() << "takes minutes: run by scripts/test.d/40-window-scenes (BJT_WINDOW_SCENES=1)";
  }

  /// The shadow: the same app headless on a screen of the window's size, from the same seed and
  /// the save files in `saved`.
  void startShadow(int width, int height, const fs::path& saved) {
    replaceEngine();
    engine::random::seed(1);
    auto& info = engine->platformServices.info;
    info.screenWidth = width;
    info.screenHeight = height;
    const fs::path data = shadowData.root / std::to_string(shadowRuns++);
    fs::create_directories(data);
    for (const auto& file : fs::directory_iterator(saved))
      if (file.is_regular_file()) fs::copy_file(file.path(), data / file.path().filename());
    info.dataDirectory = data.string();
    app::setUp(*engine, app::defaultScenesDirectory());
    ASSERT_TRUE(engine->sceneManager.loadNow(0));
    script = std::make_unique<engine::ScriptRunner>(*engine, *run, nullptr, shadowMessages);
  }

  /// Where the first live button bound to `handler` (and `argument`) is drawn, in window pixels
  /// from the top-left.
  std::optional<std::pair<int, int>> placeOf(const std::string& handler, std::optional<int> argument) {
    const int height = engine->platformServices.info.screenHeight;
    for (const auto& o : engine->world.objects())
      if (const auto* b = o->get<engine::Button>();
          b && o->alive() && !o->isTemplate() && o->activeInHierarchy())
        for (const auto& spec : b->bindings)
          if (spec.name == handler && spec.argument == argument) {
            const engine::Vec2 at = engine::EventSystem::screenCentre(*o);
            return std::pair{static_cast<int>(std::lround(at.x)),
                             height - static_cast<int>(std::lround(at.y))};
          }
    return std::nullopt;
  }

  bool liveButton(const std::string& handler) { return placeOf(handler, std::nullopt).has_value(); }

  /// Plays `step` in the window, then in the shadow.
  void play(const std::string& display, const std::string& windowId, const Step& step) {
    std::istringstream words(step.line);
    std::string verb, name;
    words >> verb >> name;
    std::optional<int> argument;
    if (int n = 0; words >> n) argument = n;
    int status = 0;
    std::string command;
    if (verb == "click") {
      const auto at = placeOf(name, argument);
      if (!at && step.onlyWhenShown) return;
      ASSERT_TRUE(at) << "no button for " << step.line;
      command = "xdotool mousemove --window " + windowId + " " + std::to_string(at->first) + " " +
                std::to_string(at->second) + " click 1";
    } else {
      command = "xdotool key Escape";
    }
    const std::string said = onDisplay(display, command, status);
    ASSERT_EQ(status, 0) << said;
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(step.secondsAfter * 1000)));
    ASSERT_TRUE(script->step(step.line)) << shadowMessages.str();
    run->seconds(step.secondsAfter);
    for (int frame = 0; step.until && !liveButton(step.until) && frame < 3000; ++frame) {
      run->frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  /// The process's CPU share over `seconds` of a still screen.
  static StillScreen watchStill(pid_t pid, const std::string& name, double seconds) {
    const double before = cpuSeconds(pid);
    const auto begun = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    const double elapsed = std::chrono::duration<double>(Clock::now() - begun).count();
    return {name, 100 * (cpuSeconds(pid) - before) / elapsed, statusMb(pid, "VmRSS")};
  }

  /// Starts the window in `folder` (its data and picture cache in folder/data) and waits for its
  /// first shown frame.
  static std::unique_ptr<testing_support::StartedProgram> launch(const fs::path& folder,
                                                                 const std::string& display, int width,
                                                                 int height, Launch& l) {
    fs::remove(folder / "out.txt");
    const auto begun = Clock::now();
    auto program = std::make_unique<testing_support::StartedProgram>(
        folder,
        std::vector<std::string>{"--data-dir", "data", "--seed", "1", "--frame-times", "--window-size",
                                 std::to_string(width) + "x" + std::to_string(height)},
        std::vector<std::string>{"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER",
                                 "ASAN_OPTIONS=detect_leaks=0"});
    const auto deadline = begun + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
      if (testing_support::readText(folder / "out.txt").find("first frame shown") != std::string::npos) {
        l.shownMs = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return program;
  }

  static void stop(testing_support::StartedProgram& program, Launch& l) {
    program.signal(SIGTERM);
    const auto o = program.wait(std::chrono::seconds(30));
    l.out = o.out;
    l.err = o.err;
    l.exitCode = o.exitCode;
  }

  struct Run {
    Launch launch;
    std::vector<std::pair<std::string, SceneFrames>> scenes;
    std::vector<StillScreen> stills;
    double peakMb = 0, residentMb = 0;  // after every scene
  };
  /// Launches the window in `folder` and walks it through every scene; with `watch` it also
  /// watches the still screens.
  Run walk(const fs::path& folder, const std::string& display, int width, int height, bool watch);
  void measure(int width, int height);

  testing_support::TempFolder shadowData{"bjt-window-scenes"};
  int shadowRuns = 0;
  std::ostringstream shadowMessages;
  std::unique_ptr<engine::ScriptRunner> script;
};

WindowScenesTest::Run WindowScenesTest::walk(const fs::path& folder, const std::string& display, int width,
                                             int height, bool watch) {
  Run r;
  // The shadow starts from what the window saved, so that both show the same screens.
  startShadow(width, height, folder / "data");
  auto program = launch(folder, display, width, height, r.launch);
  EXPECT_GE(r.launch.shownMs, 0) << "the window showed no frame";
  const pid_t pid = program->pid();
  int status = 0;
  const std::string window = onDisplay(
      display, "timeout 60 xdotool search --sync --onlyvisible --name '^Blackjack Trelvana$'", status);
  EXPECT_EQ(status, 0) << "the window did not show: " << window;
  if (status != 0 || r.launch.shownMs < 0) return r;
  const std::string windowId = window.substr(0, window.find('\n'));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  if (watch) r.stills.push_back(watchStill(pid, "start menu", kLongStillSeconds));
  for (const Step& step : kWalk) {
    play(display, windowId, step);
    if (HasFatalFailure()) return r;
    if (watch && step.still) r.stills.push_back(watchStill(pid, step.still, kStillSeconds));
  }
  r.peakMb = statusMb(pid, "VmHWM");
  r.residentMb = statusMb(pid, "VmRSS");
  stop(*program, r.launch);
  EXPECT_EQ(r.launch.exitCode, 128 + SIGTERM) << r.launch.err;
  r.scenes = frameTimesOf(r.launch.out);
  EXPECT_EQ(r.scenes.size(), std::size(app::kScenes)) << "every scene was shown\n" << r.launch.out;
  return r;
}

void WindowScenesTest::measure(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  VirtualDisplay x(width, height);
  if (x.display().empty()) GTEST_SKIP() << "no X server can start here (Xvfb; scripts/setup installs it)";
  int status = 0;
  onDisplay(x.display(), "xdotool version", status);
  ASSERT_EQ(status, 0) << "xdotool is missing: scripts/setup installs it";
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / ("window_scenes_" + size);
  fs::remove_all(folder);
  fs::create_directories(folder / "data");

  // The first run paints every picture; the second finds them in the cache the first left, as
  // every run after a first one does, and is the one the goals hold for.
  const Run first = walk(folder, x.display(), width, height, false);
  if (HasFatalFailure()) return;
  const Run again = walk(folder, x.display(), width, height, true);
  if (HasFatalFailure()) return;

  auto line = [&](const std::string& text) { std::cout << "[ " << size << " ] " << text << "\n"; };
  char buffer[256];
  std::snprintf(buffer, sizeof buffer,
                "launch to first shown frame: %.0f ms with an empty picture cache, %.0f ms with it filled",
                first.launch.shownMs, again.launch.shownMs);
  line(buffer);
  line("scene                  first: app  whole   longest: app  whole (ms): empty cache | filled");
  for (std::size_t i = 0; i < again.scenes.size(); ++i) {
    const auto& [name, f] = again.scenes[i];
    SceneFrames cold;
    for (const auto& [n, c] : first.scenes)
      if (n == name) cold = c;
    std::snprintf(buffer, sizeof buffer, "%-20s %6.1f %6.1f %8.1f %6.1f  |  %6.1f %6.1f %8.1f %6.1f",
                  name.c_str(), cold.ownFirst, cold.first, cold.ownLongest, cold.longest, f.ownFirst, f.first,
                  f.ownLongest, f.longest);
    line(buffer);
  }
  line("still screen           CPU (% of a core)   resident (MB)");
  for (const StillScreen& s : again.stills) {
    std::snprintf(buffer, sizeof buffer, "%-22s %10.1f %20.0f", s.name.c_str(), s.cpuPercent, s.residentMb);
    line(buffer);
  }
  std::snprintf(buffer, sizeof buffer,
                "resident after every scene: %.0f MB with an empty picture cache, %.0f MB with it filled; "
                "peak %.0f MB and %.0f MB",
                first.residentMb, again.residentMb, first.peakMb, again.peakMb);
  line(buffer);

  if (!kChecked) return;
  for (const auto& [name, f] : again.scenes) EXPECT_LE(f.ownLongest, 2 * kFrameGoalMs) << name;
  for (const Run* r : {&first, &again}) {
    EXPECT_LE(r->launch.shownMs, 2 * kLaunchGoalMs);
    EXPECT_LE(r->residentMb, 2 * kResidentGoalMb);
  }
  ASSERT_FALSE(again.stills.empty());
  EXPECT_LE(again.stills.front().cpuPercent, 2 * kStillCpuGoalPercent) << "the still start menu";
}

TEST_F(WindowScenesTest, EverySceneAt1280x720) { measure(1280, 720); }
TEST_F(WindowScenesTest, EverySceneAt2560x1440) { measure(2560, 1440); }

}  // namespace

// Blackjack Trelvana on the desktop: a window, or a headless run for scripts and screenshots.
//
// Exit codes: 0 done; 1 the run went wrong (a script step, a screenshot, no window can open);
// 2 the command line is wrong; 128 + N stopped by signal N (SIGINT, SIGTERM), as a quit.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/App.h"
#include "engine/DesktopRewardedVideo.h"
#include "engine/FrameTimes.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/ParseNumber.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/sdl/SdlBackend.h"

namespace {
constexpr const char* kProgram = "blackjack-trelvana";
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: blackjack-trelvana [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR]\n"
    "                          [--seed N] [--script FILE] [--scenes DIR] [--frame-times]\n"
    "                          [--window-size WxH]\n"
    "  --headless         no window: a 2560 x 1440 screen drawn offscreen, 0.02 s of game time a frame\n"
    "  --frames N         stop after N frames\n"
    "  --screenshot FILE  write a PNG of the screen at the end\n"
    "  --data-dir DIR     keep the save file in DIR\n"
    "  --seed N           seed the random generator, so a run repeats\n"
    "  --script FILE      play the steps in FILE (with --headless; see README.md)\n"
    "  --scenes DIR       read the scene files from DIR\n"
    "  --frame-times      print how long frames took, scene by scene, at the end\n"
    "  --window-size WxH  open the window W x H pixels large (1280x720 unless given)\n";

struct Arguments {
  bool headless = false, frameTimes = false, help = false;
  int frames = -1;
  int windowWidth = 1280, windowHeight = 720;
  std::string screenshot, dataDir, script, scenesDir = app::defaultScenesDirectory();
  // Optional because 0 is a seed like the others, so no number is free to mean unseeded.
  std::optional<std::uint64_t> seed;
};

// An option with a value: what it takes (for messages) and how it keeps a good one.
struct ValueOption {
  const char* name;
  const char* takes;
  // Stores the value and returns whether it is acceptable; on false, parse builds its message from
  // `takes`.
  std::function<bool(std::string_view)> keep;
};

/// "WxH" with both sides from 1 to 16384.
bool keepSize(std::string_view v, int& width, int& height) {
  const auto x = v.find('x');
  if (x == std::string_view::npos) return false;
  const auto w = engine::parseNumber<int>(v.substr(0, x)), h = engine::parseNumber<int>(v.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return false;
  width = *w, height = *h;
  return true;
}

// The returned function refers to `field`, so it must not outlive it. An empty text is stored as
// well before it is refused, but main then stops on the problem.
std::function<bool(std::string_view)> keepText(std::string& field) {
  return [&field](std::string_view v) {
    field = v;
    return !v.empty();
  };
}

/// The command line's problem, or "" when it is good.
std::string parse(int argc, char** argv, Arguments& a) {
  const ValueOption options[] = {
      {"--frames", "a whole number of frames, 0 or more",
       [&](std::string_view v) {
         const auto n = engine::parseNumber<int>(v);
         a.frames = n.value_or(-1);
         return n && *n >= 0;
       }},
      {"--seed", "a whole number from 0 to 18446744073709551615",
       [&](std::string_view v) {
         a.seed = engine::parseNumber<std::uint64_t>(v);
         return a.seed.has_value();
       }},
      {"--window-size", "a size in pixels such as 1280x720",
       [&](std::string_view v) { return keepSize(v, a.windowWidth, a.windowHeight); }},
      {"--screenshot", "a file name", keepText(a.screenshot)},
      {"--data-dir", "a folder", keepText(a.dataDir)},
      {"--script", "a file name", keepText(a.script)},
      {"--scenes", "a folder", keepText(a.scenesDir)},
  };
  const std::pair<const char*, bool*> flags[] = {
      {"--headless", &a.headless}, {"--frame-times", &a.frameTimes}, {"--help", &a.help}, {"-h", &a.help}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    bool* flag = nullptr;
    for (const auto& [name, field] : flags)
      if (arg == name) flag = field;
    if (flag) {
      *flag = true;
      continue;
    }
    const ValueOption* option = nullptr;
    for (const ValueOption& o : options)
      if (arg == o.name) option = &o;
    if (!option) return "unknown option " + engine::quoted(arg);
    if (i + 1 >= argc) return std::string(arg) + " needs " + option->takes;
    const std::string_view value = argv[++i];
    if (!option->keep(value))
      return std::string(arg) + " takes " + option->takes + ", not " + engine::quoted(value);
  }
  // A script is played frame by frame on the headless clock; the window keeps real time.
  if (!a.headless && !a.script.empty()) return "--script plays only in a headless run: add --headless";
  return "";
}

int usageError(const std::string& problem) {
  std::cerr << kProgram << ": " << problem << "\n" << kUsage;
  return kUsageError;
}

/// The script's text; else why there is none, and whether that is the command line's fault (a
/// folder, no such file) or the script's own (too large), which fails as its steps do.
struct ScriptFile {
  std::optional<std::string> text;
  std::string problem;
  bool usage = true;
};
ScriptFile readScript(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    return {std::nullopt, "the script " + engine::quoted(path) + " is a folder, not a file of steps"};
  std::ifstream in(path, std::ios::binary);
  std::optional<std::string> text;
  if (in) text = engine::readScriptText(in);
  if (!in.is_open() || in.bad()) return {std::nullopt, "cannot read the script " + engine::quoted(path)};
  if (!text) return {std::nullopt, std::string("script: ") + engine::kScriptTooLarge, false};
  return {std::move(text), "", false};
}

int stoppedBy(int signal) {
  std::cerr << kProgram << ": stopped by " << strsignal(signal) << "\n";
  // SIGINT is 2 and gives 130; SIGTERM is 15 and gives 143.
  return 128 + signal;
}
}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  Arguments args;
  if (const std::string problem = parse(argc, argv, args); !problem.empty()) return usageError(problem);
  if (args.help) {
    std::cout << kUsage;
    return 0;
  }
  std::string scriptText;
  if (!args.script.empty()) {
    ScriptFile script = readScript(args.script);
    if (!script.text && script.usage) return usageError(script.problem);
    if (!script.text) {
      std::cerr << script.problem << "\n";
      return 1;
    }
    scriptText = std::move(*script.text);
  }
  if (args.seed) engine::random::seed(*args.seed);
#if defined(__GLIBC__)
  // The window's paintings and textures are large and come and go: each is given memory of its
  // own, which goes back to the system when it is let go (glibc would otherwise serve later ones
  // from its heap and keep what they leave).
  if (!args.headless) mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  engine::sdl::Backend::stopOnSignals();

  engine::Platform platform;
  platform.info.packageId = app::kPackageId;
  platform.info.dataDirectory =
      args.dataDir.empty() ? engine::sdl::Backend::userDataDirectory() : args.dataDir;
  // Paintings of pictures are kept beside the save file, so that later runs need not paint them.
  const std::string pictureCache =
      platform.info.dataDirectory.empty() ? "" : platform.info.dataDirectory + "/" + app::kPictureCacheFolder;
  engine::Engine engine(std::move(platform));
  engine::sdl::Backend backend(engine, engine::sdl::Options{.headless = args.headless,
                                                            .width = args.windowWidth,
                                                            .height = args.windowHeight,
                                                            .title = app::kTitle,
                                                            .preparePictures = !args.headless,
                                                            .pictureCacheDirectory = pictureCache});
  if (!args.headless && !backend.windowProblem().empty()) {
    std::cerr << kProgram << ": no window can open here: " << backend.windowProblem()
              << "; run with --headless to play without one\n";
    return 1;
  }
  auto& services = engine.platformServices;
  services.audio = backend.audioOut();
  if (args.headless) {
    services.shell = std::make_shared<engine::RecordingShell>(&std::cout, &engine);
    services.ads = std::make_shared<engine::ScriptedRewardedVideo>(&std::cout);
  } else {
    services.shell = backend.desktopShell();
    services.ads = std::make_shared<engine::DesktopRewardedVideo>();
  }
  if (!services.audio) services.audio = std::make_shared<engine::RecordingAudio>();

  app::setUp(engine, args.scenesDir);
  if (!engine.sceneManager.loadNow(0)) return 1;

  engine::FrameTimes frameTimes;
  frameTimes.launched = started;
  frameTimes.echo = &std::cout;
  engine::FrameTimes* times = args.frameTimes ? &frameTimes : nullptr;
  int status = 0;
  if (!args.headless) {
    backend.runLoop(args.frames, times);
  } else {
    engine::HeadlessRunner runner(engine);
    runner.frameTimes = times;
    if (!args.script.empty()) {
      engine::ScriptRunner script(
          engine, runner, [&](const std::string& f) { return backend.screenshot(f); }, std::cerr, &std::cout);
      if (!script.run(scriptText)) status = 1;
    }
    if (args.frames > 0) runner.frames(args.frames);
  }
  if (!args.screenshot.empty() && !backend.screenshot(args.screenshot)) {
    std::cerr << kProgram << ": cannot write screenshot " << engine::quoted(args.screenshot) << "\n";
    status = 1;
  }
  if (times) frameTimes.report(std::cout);
  if (const int signal = engine::Engine::stopSignal()) return stoppedBy(signal);
  return status;
}

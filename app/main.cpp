// Blackjack Trelvana on the desktop: a window, or a headless run for scripts and screenshots.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/App.h"
#include "engine/DesktopRewardedVideo.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/sdl/SdlBackend.h"

namespace {
struct Arguments {
  bool headless = false;
  int frames = -1;
  std::string screenshot, dataDir, script, scenesDir = app::defaultScenesDirectory();
  bool seeded = false;
  unsigned long long seed = 0;
};

void usage() {
  std::cerr << "usage: blackjack-trelvana [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR]\n"
               "                          [--seed N] [--script FILE] [--scenes DIR]\n";
}

bool parse(int argc, char** argv, Arguments& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      a.headless = true;
    } else if (arg == "--frames" && value(v)) {
      a.frames = std::atoi(v.c_str());
    } else if (arg == "--screenshot" && value(v)) {
      a.screenshot = v;
    } else if (arg == "--data-dir" && value(v)) {
      a.dataDir = v;
    } else if (arg == "--seed" && value(v)) {
      a.seeded = true;
      a.seed = std::strtoull(v.c_str(), nullptr, 10);
    } else if (arg == "--script" && value(v)) {
      a.script = v;
    } else if (arg == "--scenes" && value(v)) {
      a.scenesDir = v;
    } else {
      return false;
    }
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse(argc, argv, args)) {
    usage();
    return 2;
  }
  if (args.seeded) engine::random::seed(args.seed);

  engine::Platform platform;
  platform.info.packageId = app::kPackageId;
  platform.info.dataDirectory =
      args.dataDir.empty() ? engine::sdl::Backend::userDataDirectory() : args.dataDir;
  engine::Engine engine(std::move(platform));
  engine::sdl::Backend backend(engine, engine::sdl::Options{.headless = args.headless, .title = app::kTitle});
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

  if (!args.headless) {
    backend.runLoop();
    return 0;
  }

  engine::HeadlessRunner runner(engine);
  int status = 0;
  if (!args.script.empty()) {
    std::ifstream in(args.script);
    if (!in) {
      std::cerr << "cannot read script " << args.script << "\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::ScriptRunner script(
        engine, runner, [&](const std::string& f) { return backend.screenshot(f); }, std::cerr);
    if (!script.run(text.str())) status = 1;
  }
  if (args.frames > 0) runner.frames(args.frames);
  if (!args.screenshot.empty() && !backend.screenshot(args.screenshot)) {
    std::cerr << "cannot write screenshot " << args.screenshot << "\n";
    status = 1;
  }
  return status;
}

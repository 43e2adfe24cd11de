// The first drawn frame of the table, opened from the start menu: the frame that builds the
// scene and draws it, with every picture painted when it is first drawn and with the pictures
// painted ahead on worker threads while the start menu shows (as the window does). Drawn by the
// software renderer into a 2560 x 1440 offscreen screen.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/sdl/SdlBackend.h"

namespace {

// The app on the start menu, its first frame drawn.
struct OnTheStartMenu {
  OnTheStartMenu(const std::filesystem::path& data, bool prepared)
      : engine(platform(data)), backend(engine, {.headless = true, .preparePictures = prepared}) {
    app::setUp(engine, app::defaultScenesDirectory());
    engine.sceneManager.loadNow(0);
    runner.frame();
    backend.draw();
  }
  static engine::Platform platform(const std::filesystem::path& data) {
    engine::Platform p;
    p.info.dataDirectory = data.string();
    p.shell = std::make_shared<engine::RecordingShell>();
    p.ads = std::make_shared<engine::ScriptedRewardedVideo>();
    p.audio = std::make_shared<engine::RecordingAudio>();
    return p;
  }
  engine::Engine engine;
  engine::sdl::Backend backend;
  engine::HeadlessRunner runner{engine};
};

void BM_FirstTableFrame(benchmark::State& state) {
  engine::log::setEcho(false);
  const bool prepared = state.range(0) != 0;
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("bjt-table-frame-" + std::to_string(getpid()));
  std::unique_ptr<OnTheStartMenu> app;
  for (auto _ : state) {
    state.PauseTiming();
    app.reset();
    std::filesystem::remove_all(data);
    app = std::make_unique<OnTheStartMenu>(data, prepared);
    // A player takes a moment to press Play.
    app->backend.waitForPreparedPictures();
    app->engine.sceneManager.requestLoad(3);
    state.ResumeTiming();
    app->runner.frame();
    app->backend.draw();
  }
  app.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_FirstTableFrame)
    ->ArgName("prepared")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
}  // namespace

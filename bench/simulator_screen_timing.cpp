// Times the simulator screen headless through a 250,000-shoe run of 8 decks at 90 %: the longest
// frame of the main thread while the run goes, the run's playing time and its time from the run
// button to the results on screen; then leaving mid-run: the frame of the back key, which stops
// the run and joins its threads.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/App.h"
#include "core/AppController.h"
#include "engine/Engine.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "simulator/SimulationController.h"

namespace {
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Needs the simulator scene to be loaded, since the result is dereferenced at once.
SimulationController& screen() { return *engine::find("SimulationController")->get<SimulationController>(); }

// Starts a run the way a player does, by filling in the three fields and pressing the button, so
// the screen's own input handling is part of it.
void startDeepRun(engine::HeadlessRunner& runner) {
  const std::pair<const char*, const char*> inputs[] = {
      {"ShoesToRunInput", "250000"}, {"DecksToUseInput", "8"}, {"DeckPenetrationInput", "90"}};
  for (const auto& [name, text] : inputs)
    engine::world().findAny(name)->get<engine::InputField>()->setText(text);
  engine::world().findAny("runSimButton")->get<engine::Button>()->press();
  // This frame ends before either caller starts its clock, so it is in none of the frame times.
  runner.frame();
}
}  // namespace

int main() {
  engine::log::setEcho(false);
  const auto data = std::filesystem::temp_directory_path() / "bjt-screen-timing";
  std::filesystem::create_directories(data);
  // Filled in completely before it is moved into the engine below; the recording and scripted
  // services stand in for sound, shell and videos.
  engine::Platform platform;
  platform.info.dataDirectory = data.string();
  platform.audio = std::make_shared<engine::RecordingAudio>();
  platform.shell = std::make_shared<engine::RecordingShell>();
  platform.ads = std::make_shared<engine::ScriptedRewardedVideo>();
  engine::Engine engine(std::move(platform));
  app::setUp(engine, app::defaultScenesDirectory());
  engine::HeadlessRunner runner(engine);
  // The start menu is loaded before the simulator, build index 2; a failure of either ends the
  // program with 1.
  if (!engine.sceneManager.loadNow(0) || !engine.sceneManager.loadNow(2)) return 1;
  runner.frame();

  startDeepRun(runner);
  const Clock::time_point pressed = Clock::now();
  double longest = 0;
  long frames = 0;
  while (!screen().showingResults) {
    // Each frame is timed by itself and the longest kept, so a single stall shows instead of
    // vanishing in an average.
    const Clock::time_point start = Clock::now();
    runner.frame();
    longest = std::max(longest, secondsSince(start));
    ++frames;
  }
  const double toResults = secondsSince(pressed);
  // Seconds become milliseconds here: a longest frame of 0.004 s prints as 4 ms.
  std::cout << "run of 250,000 shoes, 8 decks, 90 %: played in " << screen().currentRun()->results().simTime
            << ", " << toResults
            << " s from the run button to the results (with the engines' 0.3 s of pauses)\n"
            << frames << " frames while it ran, the longest " << longest * 1000 << " ms\n";

  screen().clearResultsPress();
  // The second run is played only to 30 % so that the back key meets a run still going.
  startDeepRun(runner);
  while (screen().currentRun()->progress() < 30) runner.frame();
  const Clock::time_point leaving = Clock::now();
  runner.frameWith([](engine::Input& in) { in.pressKey(engine::Key::Back); });
  std::cout << "back key at " << 30 << " % progress: the frame that left took "
            << secondsSince(leaving) * 1000 << " ms; now on scene " << engine.sceneManager.activeBuildIndex()
            << "\n";
  AppController::resetForNewRun();
  // Success means that the back key led to the start menu, scene 0.
  return engine.sceneManager.activeBuildIndex() == 0 ? 0 : 1;
}

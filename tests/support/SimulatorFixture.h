#pragma once
// The simulator screen on a headless engine: the app's controllers and pictures, a small start
// scene holding the app-wide state object and the sound service over a temporary data folder,
// then SceneSimulator loaded and past its first frame. Runs are made quick and repeatable.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/AppController.h"
#include "core/SaveFileCodec.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "simulator/SimulationController.h"
#include "support/AppStart.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace testing_support {

inline constexpr int kSimulatorScene = 2;

class SimulatorFixture : public EngineFixture {
 protected:
  SimulatorFixture() {
    AppController::resetForNewRun();
    engine->platformServices.files = folder.files;
    engine->platformServices.info.dataDirectory = "/appdata";
    folder.files->createDirectory("/appdata");
    EXPECT_TRUE(startAppWithStateAndSound(*engine));
    openSimulator();
  }
  ~SimulatorFixture() override {
    run.reset();
    engine.reset();
    AppController::resetForNewRun();
  }

  /// Loads the simulator and runs its first frame; runs pause 1 ms between engines and use fixed
  /// seeds.
  void openSimulator() {
    ASSERT_TRUE(engine->sceneManager.loadNow(kSimulatorScene));
    EXPECT_EQ(engine->sceneManager.problems(), std::vector<std::string>{});
    sim().runOptions.engineGap = std::chrono::milliseconds(1);
    sim().runOptions.seeds = std::array<std::uint64_t, 4>{11, 12, 13, 14};
    run->frame();
  }

  [[nodiscard]] static SimulationController& sim() {
    auto* controller = engine::find("SimulationController")->get<SimulationController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  [[nodiscard]] static engine::Ref<engine::Object> named(const std::string& name) {
    return engine::world().findAny(name) ? engine::world().findAny(name)->ref()
                                         : engine::Ref<engine::Object>();
  }
  [[nodiscard]] static engine::Button& button(const std::string& name) {
    return *named(name)->get<engine::Button>();
  }
  [[nodiscard]] static std::string textOf(const std::string& name) {
    const auto* t = named(name)->getInChildren<engine::Text>();
    return t ? t->text : std::string();
  }
  /// Chosen in an option group: not pressable, drawn white.
  [[nodiscard]] static bool chosen(const std::string& name) {
    const engine::Button& b = button(name);
    const auto* image = b.object().get<engine::Image>();
    return !b.interactable && image && image->color.r == 1.0f;
  }

  /// Types into one of the five inputs as the player does (the edit ends).
  static void type(const std::string& field, const std::string& text) {
    auto* f = named(field)->get<engine::InputField>();
    f->setText(text);
    f->endEdit();
  }
  /// Presses a button the way a click reaches it, then lets a frame pass.
  void press(const std::string& name) {
    button(name).press();
    run->frame();
  }
  /// Frames until the run's results are on screen (a few seconds at most).
  void waitForResults() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!sim().showingResults && std::chrono::steady_clock::now() < until) run->frame();
    ASSERT_TRUE(sim().showingResults);
  }
  [[nodiscard]] static bool onScreen(const std::string& name) {
    const engine::Vec3 p = named(name)->localPosition;
    return p.x == 0 && p.y == 0 && named(name)->activeSelf();
  }
  [[nodiscard]] AppStats savedStats() {
    SaveFileCodec::Decoded d =
        SaveFileCodec::decode(folder.files->readFile("/appdata/bj_trelvana_data_v1.dat"));
    EXPECT_TRUE(d) << d.failure;
    return d.stats.value_or(AppStats{});
  }
  /// The clips played since the last call.
  std::vector<std::string> takeClips() {
    std::vector<std::string> clips = audio->played;
    audio->played.clear();
    return clips;
  }

  TempFolder folder{"bjt-sim"};
};

}  // namespace testing_support

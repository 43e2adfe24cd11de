#pragma once
// The app as the program sets it up, on a headless engine: every controller and scene file,
// the start menu opened, a data folder of its own, and a stand-in table scene so that every
// start-menu button has somewhere to go. Buttons are pressed as a player would, through the
// event system, so a covered or hidden button is not pressed.

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/App.h"
#include "core/AppController.h"
#include "core/SoundController.h"
#include "core/StartMenuController.h"
#include "engine/Script.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace testing_support {

class StartMenuFixture : public EngineFixture {
 protected:
  StartMenuFixture() {
    AppController::resetForNewRun();
    engine->platformServices.info.dataDirectory = dataFolder.string();
    app::setUp(*engine, app::defaultScenesDirectory());
    engine->sceneManager.addText(3, "ScenePlayMode",
                                 "<scene name='ScenePlayMode'><object name='Table'/></scene>");
  }
  ~StartMenuFixture() override { engine.reset(); }

  /// Builds the start menu; its first frame step runs with the next frame.
  void openStartMenu() { ASSERT_TRUE(engine->sceneManager.loadNow(0)); }

  /// One script step ("press soundButton", "key escape", "wait 1"); false when it could not
  /// be carried out, with the reason in `scriptMessages`.
  bool step(const std::string& line) { return script.step(line); }

  [[nodiscard]] StartMenuController& menu() const {
    return *engine::world().find("StartMenuController")->get<StartMenuController>();
  }
  [[nodiscard]] static AppController& app() { return *AppController::app; }
  [[nodiscard]] int sceneIndex() const { return engine->sceneManager.activeBuildIndex(); }

  TempFolder folder{"bjt-startmenu"};
  std::filesystem::path& dataFolder = folder.root;
  std::ostringstream scriptMessages;
  engine::ScriptRunner script{*engine, *run, nullptr, scriptMessages};
};

}  // namespace testing_support

#pragma once
// A drill's scene on a headless engine: the app's controllers, pictures and scenes, a small
// start scene holding the app-wide state object and the sound service, then the drill's scene
// loaded and past its first frame. Saves go to a temporary folder, so a restart reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "core/AppController.h"
#include "core/cards/CardId.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace testing_support {

class DrillFixture : public EngineFixture {
 protected:
  DrillFixture() {
    AppController::resetForNewRun();
    startApp();
  }
  ~DrillFixture() override {
    run.reset();
    engine.reset();
    AppController::resetForNewRun();
  }

  void startApp() {
    engine->platformServices.files = folder.files;
    engine->platformServices.info.dataDirectory = "/appdata";
    folder.files->createDirectory("/appdata");
    app::setUp(*engine, app::defaultScenesDirectory());
    engine->sceneManager.addText(
        0, "SceneStartMenu",
        "<scene><object name='AppController'><component type='AppController'/></object>"
        "<object name='SoundController'><component type='SoundController'/></object>"
        "</scene>");
    EXPECT_TRUE(engine->sceneManager.loadNow(0));
  }

  /// Ends this engine and starts another over the same files: the app's next run.
  void restart() {
    replaceEngine();
    AppController::resetForNewRun();
    startApp();
  }

  /// Loads a scene by build index and runs its first frame.
  void open(int buildIndex) {
    ASSERT_TRUE(engine->sceneManager.loadNow(buildIndex));
    EXPECT_EQ(engine->sceneManager.problems(), std::vector<std::string>{});
    run->frame();
  }

  /// Presses a button as a player would: it must be on screen and pressable.
  static void tap(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->object().activeInHierarchy()) << button->object().name() << " is hidden";
    ASSERT_TRUE(button->interactable) << button->object().name() << " cannot be pressed";
    button->press();
  }
  static bool pressable(const engine::Ref<engine::Button>& button) {
    return button && button->interactable && button->object().activeInHierarchy();
  }
  static bool shown(const engine::Ref<engine::Object>& object) {
    return object && object->activeInHierarchy();
  }

  /// Clips played since the last call.
  std::vector<std::string> takeSounds() {
    std::vector<std::string> out = audio->played;
    audio->played.clear();
    return out;
  }
  static bool has(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }

  /// Scene objects with a tag, and the pictures they show.
  static std::vector<std::string> picturesWithTag(const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& o : engine::findWithTag(tag))
      if (auto* image = o->get<engine::Image>()) out.push_back(image->picture);
    return out;
  }

  TempFolder folder{"bjt-drill"};
};

/// A card of deck `deck` by rank ('2'..'9', 'T', 'J', 'Q', 'K', 'A') and suit 0..3.
inline CardId cardOf(char rank, int suit = 0, int deck = 0) {
  const std::string ranks = "23456789TJQKA";
  return deck * 100 + suit * 13 + static_cast<int>(ranks.find(rank));
}

}  // namespace testing_support

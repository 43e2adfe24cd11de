#pragma once
// A drill's scene on a headless engine, as the table's fixture sets up the app (its controllers,
// pictures and scenes, a start scene holding the app-wide state object and the sound service),
// with saves going to a temporary folder so that a restart reads them back.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace testing_support {

/// The save file's folder, made before the app starts.
struct DrillFiles {
  DrillFiles() { folder.files->createDirectory("/appdata"); }
  TempFolder folder{"bjt-drill"};
};

class DrillFixture : private DrillFiles, public TableFixture {
 protected:
  DrillFixture() : TableFixture(folder.files) {}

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
  /// One script step ("click dealBtnPress", "press startBtn"): a press goes through the event
  /// system, so a covered or hidden button fails the test.
  void step(const std::string& line) {
    scriptMessages.str("");
    ASSERT_TRUE(engine::ScriptRunner(*engine, *run, nullptr, scriptMessages).step(line))
        << line << ": " << scriptMessages.str();
  }
  void steps(const std::string& line, int times) {
    for (int i = 0; i < times; ++i) step(line);
  }
  /// Frames until `object` shows, for at most `seconds` of game time.
  void runUntilShown(const engine::Ref<engine::Object>& object, double seconds = 60) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02) && !shown(object); ++i) run->frame();
    ASSERT_TRUE(shown(object)) << (object ? object->name() : "a missing object") << " did not show";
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

  /// The pictures of the scene objects with a tag.
  static std::vector<std::string> picturesWithTag(const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& o : engine::findWithTag(tag))
      if (auto* image = o->get<engine::Image>()) out.push_back(image->picture);
    return out;
  }

  std::ostringstream scriptMessages;
};

}  // namespace testing_support

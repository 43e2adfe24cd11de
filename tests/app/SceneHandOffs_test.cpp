// The values scenes hand each other through the app-wide state, and the ways back to the start
// menu: into the training menu and back, the simulator's back button and the back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StartMenuFixture.h"
#include "engine/World.h"
#include "training/TrainingMenuController.h"

namespace {
using Strings = std::vector<std::string>;

class SceneHandOffsTest : public testing_support::StartMenuFixture {
 protected:
  SceneHandOffsTest() {
    openStartMenu();
    run->frame();
  }
  void press(const std::string& name) { ASSERT_TRUE(step("press " + name)) << scriptMessages.str(); }
  /// Opens the training menu as the table does, asking for a page.
  void openTrainingMenu(const std::string& page) {
    app().trainingMenuToDisplay = page;
    ASSERT_TRUE(engine->sceneManager.loadNow(1));
    run->frame();
    audio->played.clear();
  }
  [[nodiscard]] TrainingMenuController& training() const {
    return *engine::world().find("TrainingMenuController")->get<TrainingMenuController>();
  }
};

TEST_F(SceneHandOffsTest, TrainOpensTheTrainingTypesAndBackComesHome) {
  press("TrainButton");
  ASSERT_EQ(sceneIndex(), 1);
  run->frame();
  EXPECT_EQ(training().menu, "types");
  EXPECT_EQ(app().trainingMenuToDisplay, "types");
  press("BackButton");
  EXPECT_EQ(sceneIndex(), 0);
  EXPECT_EQ(app().GameMode, "StartMenu");
}

TEST_F(SceneHandOffsTest, TrainingScenesLeaveTheGameModeAsTheyFoundIt) {
  app().GameMode = "PlayMode";
  openTrainingMenu("cardcounting");
  run->frames(3);
  EXPECT_EQ(app().GameMode, "PlayMode");
}

TEST_F(SceneHandOffsTest, BackKeyLeavesTheTrainingMenuAndTheSimulatorForTheStartMenu) {
  for (int scene : {1, 2}) {
    ASSERT_TRUE(engine->sceneManager.loadNow(scene));
    run->frame();
    ASSERT_TRUE(step("key escape"));
    EXPECT_EQ(sceneIndex(), 0) << scene;
  }
}

TEST_F(SceneHandOffsTest, SimulatorBackButtonComesHome) {
  press("SimulateButton");
  ASSERT_EQ(sceneIndex(), 2);
  press("backButton");
  EXPECT_EQ(sceneIndex(), 0);
}
}  // namespace

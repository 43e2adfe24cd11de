#pragma once
// The app as the program sets it up, opened on the training menu with a chosen hand-off page.
// The drills' scenes are stand-ins here, so each launch has a scene to go to. Buttons are
// pressed through the event system, as a player would, so a hidden or covered one fails the step.

#include <string>
#include <vector>

#include "core/StartMenuFixture.h"
#include "engine/World.h"
#include "training/IndexFlashCardController.h"
#include "training/TrainingMenuController.h"

namespace testing_support {

class TrainingMenuFixture : public StartMenuFixture {
 protected:
  using Strings = std::vector<std::string>;
  static constexpr engine::Vec3 kMenuHidden{-800, -800, 0};
  static constexpr engine::Vec3 kChartHidden{-1000, -1000, 0};

  TrainingMenuFixture() {
    for (const auto& [index, name] :
         {std::pair{4, "SceneDeckCountdown"}, {5, "SceneKeepingCount"}, {6, "SceneBSDrill"}})
      engine->sceneManager.addText(index, name,
                                   std::string("<scene name='") + name + "'><object name='Drill'/></scene>");
    openStartMenu();
    run->frame();
  }

  /// Opens the training menu as a scene that hands over `page` does; its first frame step has run.
  void openTrainingMenu(const std::string& page = "types") {
    app().trainingMenuToDisplay = page;
    ASSERT_TRUE(engine->sceneManager.loadNow(1));
    run->frame();
    audio->played.clear();
  }

  /// Script steps ("click StartCountingPress", "press BackButton", "wait 1"), each of which must work.
  void steps(const Strings& lines) {
    for (const auto& line : lines) ASSERT_TRUE(step(line)) << line << ": " << scriptMessages.str();
  }

  /// Runs fixed steps until the page slide has ended.
  void finishSlide() {
    for (int i = 0; i < 40 && menu().pageTransitioning; ++i) run->frame();
  }

  [[nodiscard]] TrainingMenuController& menu() const {
    return *engine::world().find("TrainingMenuController")->get<TrainingMenuController>();
  }
  [[nodiscard]] IndexFlashCardController& flashCards() const {
    return *engine::world().find("IndexFlashCardController")->get<IndexFlashCardController>();
  }

  /// A moved panel is on screen when it sits at its parent's origin.
  [[nodiscard]] static bool placed(const engine::Ref<engine::Object>& panel) {
    return panel->activeInHierarchy() && panel->localPosition == engine::Vec3{0, 0, 0};
  }
  [[nodiscard]] static bool hiddenAt(const engine::Ref<engine::Object>& panel, engine::Vec3 world) {
    return panel->position() == world;
  }
};

}  // namespace testing_support

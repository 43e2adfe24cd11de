#include "training/TrainingMenuController.h"

#include "core/AppController.h"
#include "core/SoundController.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace {
constexpr int kSceneStartMenu = 0;
constexpr int kScenePlayMode = 3;
}  // namespace

void TrainingMenuController::publishHandlers(engine::HandlerTable& t) {
  t.add("PracticePress", [this] { PracticePress(); });
  t.add("BasicStrategyPress", [this] { BasicStrategyPress(); });
  t.add("backButtonPress", [this] { backButtonPress(); });
}

void TrainingMenuController::awake() { pageTitle = engine::require<engine::Text>("PageTitle"); }

void TrainingMenuController::start() {
  // Read only: the value stays for the next visit.
  const std::string& asked = AppController::app->trainingMenuToDisplay;
  if (asked == "types") {
    openPage = "types";
    pageTitle->text = "Choose your training";
  } else if (asked == "basicstrategy") {
    openPage = "basicstrategy";
    pageTitle->text = "Basic Strategy";
  } else {
    openPage = "cardcounting";
    pageTitle->text = "Card Counting";
  }
}

void TrainingMenuController::update() {
  if (engine::input().keyDown(engine::Key::Back)) engine::loadScene(kSceneStartMenu);
}

void TrainingMenuController::PracticePress() {
  SoundController::soundController->PlayClip("button");
  AppController::app->playModeSetting = PlayModeCCTraining;
  engine::loadScene(kScenePlayMode);
}

void TrainingMenuController::BasicStrategyPress() {
  SoundController::soundController->PlayClip("button");
  AppController::app->playModeSetting = PlayModeBSTraining;
  engine::loadScene(kScenePlayMode);
}

void TrainingMenuController::backButtonPress() {
  SoundController::soundController->PlayClip("button");
  engine::loadScene(kSceneStartMenu);
}

#include "simulator/SimulationController.h"

#include "core/SoundController.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace {
constexpr int kSceneStartMenu = 0;
}  // namespace

void SimulationController::publishHandlers(engine::HandlerTable& t) {
  t.add("backButtonPress", [this] { backButtonPress(); });
}

void SimulationController::update() {
  if (engine::input().keyDown(engine::Key::Back)) engine::loadScene(kSceneStartMenu);
}

void SimulationController::backButtonPress() {
  SoundController::soundController->PlayClip("button");
  engine::loadScene(kSceneStartMenu);
}

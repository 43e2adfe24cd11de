#pragma once
// The app put together on a test's engine: every controller, picture and scene, and in place of
// the start menu a scene that holds only the app-wide state object and the sound service.

#include "app/App.h"
#include "engine/Engine.h"

namespace testing_support {

/// Sets the app up on `engine` and loads the small start scene; false when it does not load.
inline bool startAppWithStateAndSound(engine::Engine& engine) {
  app::setUp(engine, app::defaultScenesDirectory());
  engine.sceneManager.addText(0, "SceneStartMenu",
                              "<scene><object name='AppController'><component type='AppController'/></object>"
                              "<object name='SoundController'><component type='SoundController'/></object>"
                              "</scene>");
  return engine.sceneManager.loadNow(0);
}

}  // namespace testing_support

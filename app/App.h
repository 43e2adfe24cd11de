#pragma once
// Puts the app together on an engine: every controller type, every picture and clip made at
// start-up, and the scenes by build index.

#include <string>

#include "engine/Engine.h"

namespace app {

/// Build indexes and names of the scenes.
struct SceneInfo {
  int buildIndex;
  const char* name;
};
inline constexpr SceneInfo kScenes[] = {
    {0, "SceneStartMenu"},     {1, "SceneTrainingMenu"}, {2, "SceneSimulator"}, {3, "ScenePlayMode"},
    {4, "SceneDeckCountdown"}, {5, "SceneKeepingCount"}, {6, "SceneBSDrill"}};

/// The app's package identifier (its data folders on a device are named after it).
inline constexpr const char* kPackageId = "com.trelvana.blackjack";
inline constexpr const char* kTitle = "Blackjack Trelvana";
/// The folder in the data folder where the window keeps paintings of pictures between runs (safe
/// to delete).
inline constexpr const char* kPictureCacheFolder = "pictures";

/// The folder of scene files and resources the program was built with.
[[nodiscard]] std::string defaultScenesDirectory();

/// Registers controllers, pictures and the scenes whose files exist in `scenesDir`; text
/// resources are read from there too.
void setUp(engine::Engine& engine, const std::string& scenesDir);

}  // namespace app

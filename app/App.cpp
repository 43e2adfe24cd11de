/*
 * Fills the engine's controller registry and picture library, gives it a source of text resources
 * and lists its scenes, all of which must be in place before the first scene is loaded.
 */
#include "app/App.h"

#include <filesystem>

#include "core/AppPictures.h"
#include "core/CoreComponents.h"
#include "core/StartMenuPictures.h"
#include "simulator/SimulatorComponents.h"
#include "table/StrategyChartPictures.h"
#include "table/TableComponents.h"
#include "table/TablePictures.h"
#include "training/BSDrillPictures.h"
#include "training/TrainingComponents.h"

namespace app {

std::string defaultScenesDirectory() { return BJT_SCENES_DIR; }

void setUp(engine::Engine& engine, const std::string& scenesDir) {
  registerAppPictures(engine.pictureLibrary);
  registerCoreComponents(engine.registry);
  registerTableComponents(engine.registry);
  registerTablePictures(engine.pictureLibrary);
  registerStrategyChartPictures(engine.pictureLibrary);
  registerTrainingComponents(engine.registry);
  registerBSDrillPictures(engine.pictureLibrary);
  registerSimulatorComponents(engine.registry);
  registerStartMenuPictures(engine.pictureLibrary);
  // A resource source that the platform already brought is kept.
  if (!engine.platformServices.resources)
    engine.platformServices.resources = std::make_shared<engine::FolderResources>(scenesDir);
  for (const auto& scene : kScenes) {
    const std::string file = scenesDir + "/" + scene.name + ".xml";
    // A scene without a file is skipped silently and its build index stays unlisted; index 2 needs
    // scenesDir/SceneSimulator.xml.
    if (std::filesystem::exists(file)) engine.sceneManager.add(scene.buildIndex, scene.name, file);
  }
}

}  // namespace app

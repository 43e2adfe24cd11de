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
  if (!engine.platformServices.resources)
    engine.platformServices.resources = std::make_shared<engine::FolderResources>(scenesDir);
  for (const auto& scene : kScenes) {
    const std::string file = scenesDir + "/" + scene.name + ".xml";
    if (std::filesystem::exists(file)) engine.sceneManager.add(scene.buildIndex, scene.name, file);
  }
  // Where a player goes next, likeliest first, so that the window paints those pictures ahead:
  // from the start menu to the table, the training menu or the simulator; from the training menu
  // back, to a practice table or a drill; from the table back to a menu; from a drill back.
  engine.sceneManager.setLikelyNext(0, {3, 1, 2});
  engine.sceneManager.setLikelyNext(1, {0, 3, 6, 4, 5});
  engine.sceneManager.setLikelyNext(2, {0});
  engine.sceneManager.setLikelyNext(3, {0, 1});
  for (int drill : {4, 5, 6}) engine.sceneManager.setLikelyNext(drill, {1});
}

}  // namespace app

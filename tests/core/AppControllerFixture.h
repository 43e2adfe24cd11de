#pragma once
// A fresh run of the app's state object on a headless engine: a rooted file system over a
// temporary folder (device paths such as /storage/emulated/0 live inside it), the platform's data
// directory at /appdata, and a small start-menu scene that holds the AppController object.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/AppController.h"
#include "core/CoreComponents.h"
#include "core/SaveFileCodec.h"
#include "engine/Platform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

inline const std::string kStartScene =
    "<scene name='SceneStartMenu'>"
    "<object name='AppController'><component type='AppController'/></object>"
    "<object name='Title'/>"
    "</scene>";

inline const std::string kSaveFile = "/appdata/bj_trelvana_data_v1.dat";
inline const std::string kOldFile = "/appdata/bj_trelvana_data.dat";

class AppControllerFixture : public EngineFixture {
 protected:
  AppControllerFixture() {
    AppController::resetForNewRun();
    prepareEngine();
  }
  ~AppControllerFixture() override {
    AppController::resetForNewRun();
    run.reset();
    engine.reset();
  }

  /// Points the current engine at the test's files and registers the core controllers.
  void prepareEngine() {
    engine->platformServices.files = files;
    engine->platformServices.info.dataDirectory = "/appdata";
    registerCoreComponents(engine->registry);
  }

  /// Ends this engine and starts another over the same files: the app's next run.
  void restart() {
    replaceEngine();
    AppController::resetForNewRun();
    prepareEngine();
  }

  /// Loads the start menu and gives the live instance.
  AppController& startApp() {
    EXPECT_TRUE(loadSceneText(kStartScene));
    EXPECT_NE(AppController::app, nullptr);
    return *AppController::app;
  }

  void put(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    files->createDirectory(engine::FileSystem::parentDirectory(path));
    files->writeFile(path, bytes);
  }
  void makeDirectory(const std::string& path) { files->createDirectory(path); }
  [[nodiscard]] bool exists(const std::string& path) { return files->fileExists(path); }
  [[nodiscard]] std::vector<std::uint8_t> bytesOf(const std::string& path) { return files->readFile(path); }
  /// The record a file holds; fails the test when it is unreadable.
  [[nodiscard]] AppStats statsIn(const std::string& path) {
    SaveFileCodec::Decoded d = SaveFileCodec::decode(bytesOf(path));
    EXPECT_TRUE(d) << path << ": " << d.failure;
    return d.stats.value_or(AppStats{});
  }
  /// Every file left under the root, as absolute paths of the rooted file system.
  [[nodiscard]] std::vector<std::string> allFiles() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
      if (e.is_regular_file()) out.push_back("/" + std::filesystem::relative(e.path(), root).string());
    std::sort(out.begin(), out.end());
    return out;
  }

  TempFolder folder{"bjt-app"};
  std::filesystem::path& root = folder.root;
  std::shared_ptr<engine::RootedFileSystem>& files = folder.files;
};

}  // namespace testing_support

// The candidate data directories on a device and on the desktop, with fake device paths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppController.h"
#include "core/SaveFileCodec.h"
#include "tests/core/AppControllerFixture.h"
#include "tests/support/SaveFileFixtures.h"

namespace {
using testing_support::AppControllerFixture;

// Constants in one file are initialised in the order they are defined, so kId must stay above
// kApp, and both above the paths made from them.
const std::string kId = "com.trelvana.blackjack";
const std::string kApp = "/Android/data/" + kId;
const std::string kMain = "/storage/emulated/0" + kApp + "/files";
const std::string kPrivate = "/data/data/" + kId + "/files";
const std::string kCard0 = "/storage/sdcard0" + kApp + "/files";
const std::string kCard1 = "/storage/sdcard1" + kApp + "/files";
const std::string kMount = "/mnt/sdcard" + kApp + "/files";

class DataDirectoriesTest : public AppControllerFixture {
 protected:
  // Sets only what the platform reports and creates no folder; a test makes those itself. Call it
  // before anything asks for the candidates, because the list is kept for the rest of the run.
  void onDevice(const std::string& dataDirectory) {
    engine->platformServices.info.deviceBuild = true;
    engine->platformServices.info.packageId = kId;
    engine->platformServices.info.dataDirectory = dataDirectory;
  }
};

// One row: the folders that exist beforehand and what the platform reports, then the expected
// results. A result left out of a row is expected to be empty. `logged` holds only the beginnings
// of the expected lines, in order.
struct DirectoryCase {
  const char* name;
  std::vector<std::string> directories = {};
  std::string dataDirectory = {};
  bool deviceBuild = true;
  bool readOnly = false;
  std::string internal = {};
  std::string external = {};
  std::vector<std::string> list = {};
  std::vector<std::string> logged = {};
};

TEST_F(DataDirectoriesTest, CandidatesOutcomes) {
  const std::vector<DirectoryCase> cases = {
      {.name = "the app's folder on the main storage, also the platform's: listed once",
       .directories = {kMain},
       .dataDirectory = kMain,
       .internal = kMain,
       .list = {kMain}},
      {.name = "a missing files folder under the app's folder is created, then tested",
       .directories = {"/storage/emulated/0" + kApp},
       .dataDirectory = "/data/user/0/" + kId + "/files",
       .internal = kMain,
       .list = {kMain, "/data/user/0/" + kId + "/files"},
       .logged = {"creating directory: " + kMain}},
      {.name = "no app folder on the main storage: the private folder",
       .directories = {"/storage/emulated/0/Android/data", "/data/data/" + kId},
       .dataDirectory = kPrivate,
       .internal = kPrivate,
       .list = {kPrivate},
       .logged = {"creating directory: " + kPrivate}},
      {.name = "removable cards in order: sdcard0 without its parent is passed over for sdcard1",
       .directories = {kMain, "/storage/sdcard1" + kApp, kMount},
       .dataDirectory = kMain,
       .internal = kMain,
       .external = kCard1,
       .list = {kMain, kCard1},
       .logged = {"creating directory: " + kCard1}},
      {.name = "sdcard0 first when it is there",
       .directories = {kCard0, kCard1},
       .dataDirectory = "/platform",
       .external = kCard0,
       .list = {kCard0, "/platform"}},
      {.name = "only the mount point's card",
       .directories = {kMount},
       .dataDirectory = "",
       .external = kMount,
       .list = {kMount}},
      {.name = "storage that takes no writes is left out with a warning",
       .directories = {kMain},
       .dataDirectory = "/appdata",
       .readOnly = true,
       .list = {"/appdata"},
       .logged = {"persistent data path not writable: " + kMain}},
      {.name = "a files folder that cannot be created is left out with an error",
       .directories = {"/data/data/" + kId},
       .dataDirectory = "",
       .readOnly = true,
       .logged = {"creating directory: " + kPrivate, "data directory " + kPrivate}},
      {.name = "nothing usable and no platform directory: no candidate",
       .directories = {},
       .dataDirectory = ""},
      {.name = "the desktop: the platform's directory alone, not probed, even when device paths exist",
       .directories = {kMain},
       .dataDirectory = "/appdata",
       .deviceBuild = false,
       .internal = "/appdata",
       .list = {"/appdata"}},
  };
  for (const DirectoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Folders left from an earlier row, including those the code under test created, would count
    // as candidates in this one, so the tree is emptied. Writing is turned on again before the
    // row's folders are made, and the row's own read-only setting comes after them.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    files->readOnly = false;
    // Drops the list kept from the row before; otherwise each row would get the first row's
    // answer.
    AppController::resetForNewRun();
    logs.clear();
    for (const std::string& d : c.directories) makeDirectory(d);
    files->readOnly = c.readOnly;
    engine->platformServices.info.deviceBuild = c.deviceBuild;
    engine->platformServices.info.packageId = kId;
    engine->platformServices.info.dataDirectory = c.dataDirectory;

    EXPECT_EQ(AppController::persistentDataPaths(), c.list);
    EXPECT_EQ(AppController::persistentDataPathInternal(), c.internal);
    EXPECT_EQ(AppController::persistentDataPathExternal(), c.external);
    // The single path is the head of the list, so it is not always the internal one: in the
    // sdcard0 row it is kCard0, which stands before "/platform".
    EXPECT_EQ(AppController::persistentDataPath(), c.list.empty() ? "" : c.list.front());
    // Read after all four calls, so a call that probed and logged a second time would show as
    // extra lines.
    std::vector<std::string> lines = logs.texts();
    EXPECT_EQ(lines.size(), c.logged.size()) << ::testing::PrintToString(lines);
    // A wrong count does not end the row, so the loop is bounded by the shorter list. rfind(text,
    // 0) can match at position 0 only, which makes it a starts-with test; the rest of the line is
    // not checked.
    for (std::size_t i = 0; i < std::min(lines.size(), c.logged.size()); ++i)
      EXPECT_EQ(lines[i].rfind(c.logged[i], 0), 0u) << lines[i];
    // The write test leaves no probe file behind.
    EXPECT_TRUE(allFiles().empty()) << ::testing::PrintToString(allFiles());
  }
}

TEST_F(DataDirectoriesTest, TheListIsMadeOnceARun) {
  onDevice("");
  makeDirectory(kMain);
  EXPECT_EQ(AppController::persistentDataPaths(), std::vector<std::string>{kMain});
  // The card appears after the list was made, so it stays unknown until resetForNewRun() lets the
  // folders be looked at again.
  makeDirectory(kCard0);
  EXPECT_EQ(AppController::persistentDataPaths(), std::vector<std::string>{kMain});
  AppController::resetForNewRun();
  EXPECT_EQ(AppController::persistentDataPaths(), (std::vector<std::string>{kMain, kCard0}));
}

// The file lies in the second candidate. Reading has to search past kMain, and saving has to go
// back to the card; a copy in kMain would be found first on the next start and hide the newer one.
TEST_F(DataDirectoriesTest, TheFileIsReadAndSavedInTheFirstCandidateThatHoldsIt) {
  onDevice(kMain);
  makeDirectory(kMain);
  makeDirectory(kCard0);
  const std::string onCard = kCard0 + "/bj_trelvana_data_v1.dat";
  AppStats stats = fixtures::firstStartStats();
  stats.currentChipStack = 640;
  put(onCard, SaveFileCodec::encode(stats));

  // An empty name gives nothing, although the candidate folders themselves exist.
  EXPECT_EQ(AppController::GetPersistentFile(""), std::nullopt);
  EXPECT_EQ(AppController::GetPersistentFile("bj_trelvana_data_v1.dat"), onCard);
  EXPECT_TRUE(AppController::FileExists(kCard0, "bj_trelvana_data_v1.dat"));
  EXPECT_FALSE(AppController::FileExists(kMain, "bj_trelvana_data_v1.dat"));
  // A folder that does not exist counts as one that lacks the file, not as an error.
  EXPECT_FALSE(AppController::FileExists("/nowhere", "bj_trelvana_data_v1.dat"));

  AppController& app = startApp();
  EXPECT_EQ(app.currentChipStack, 640);
  app.currentChipStack = 700;
  app.saveStats();
  EXPECT_EQ(statsIn(onCard).currentChipStack, 700);
  EXPECT_FALSE(exists(kMain + "/bj_trelvana_data_v1.dat"));
}

TEST_F(DataDirectoriesTest, WithNoFileAnywhereTheFirstSaveGoesToTheFirstCandidate) {
  onDevice("/data/user/0/" + kId + "/files");
  makeDirectory(kMain);
  makeDirectory(kCard0);
  AppController& app = startApp();
  app.saveStats();
  // allFiles() is compared whole, so this also shows that the card got no copy and that no probe
  // file was left.
  EXPECT_EQ(allFiles(), std::vector<std::string>{kMain + "/bj_trelvana_data_v1.dat"});
}

}  // namespace

// The load at start-up, the move from the old file and the save, on a rooted file system.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/AppController.h"
#include "core/SaveFileCodec.h"
#include "engine/Notice.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "tests/core/AppControllerFixture.h"
#include "tests/support/NrbfBuilder.h"
#include "tests/support/SaveFileFixtures.h"

namespace {
using testing_support::AppControllerFixture;
using testing_support::kOldFile;
using testing_support::kSaveFile;
using Bytes = std::vector<std::uint8_t>;

// Encodes with the app's own codec, so the tests can compare a file's bytes or its decoded record
// with what was put there.
Bytes fileOf(AppStats stats) { return SaveFileCodec::encode(stats); }

// Takes the record by value, so the caller's copy keeps its version. The tests pass 1.3f for a
// file of the running version; everyFieldSet() unchanged counts as an older one, which brings the
// "User just updated" line.
AppStats withVersion(AppStats s, float version) {
  s.appVersion = version;
  return s;
}

// What the old app left: every member set, so a member taken that should not be shows.
AppStats oldStats() {
  AppStats s = fixtures::everyFieldSet();
  // Differs from the 17.3 of everyFieldSet(), so the bankroll after a start tells which file it
  // came from. The half is exact in a float, and so is the sum with the 500 bonus, 3250.5, which
  // lets the checks use plain equality.
  s.currentChipStack = 2750.5f;
  return s;
}

// A save file cut off in the middle of its statistics, as a stopped write of the old app left it.
Bytes cutFile() {
  Bytes b = fileOf(fixtures::everyFieldSet());
  // Must stay below the full encoded length: resize() would pad a shorter vector with zeros
  // instead of cutting it.
  b.resize(900);
  return b;
}
const Bytes kNotASaveFile = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};

// A current file with only three members: everything else must read as zero, false or absent.
Bytes fileWithThreeMembers() {
  using namespace nrbf;
  // Built record by record, as the encoder starts from a whole AppStats. The ids 1, 2 and 3 stand
  // for the record, its library and the string and must differ from one another. The library name
  // is arbitrary, and the file must load all the same.
  return Builder()
      .header()
      .library(2, "Another build")
      .classRecord(
          1, "AppStats",
          {single("appVersion", 1.3f), single("currentChipStack", 1500.0f), string("GameSpeed", 3, "Fast")})
      .end()
      .bytes();
}

AppStats withBrokenRamps() {
  AppStats s = withVersion(fixtures::everyFieldSet(), 1.3f);
  // Nine entries, one more than the eight a ramp must have. The other ramp is removed, so one
  // record covers both the wrong length and the absent member, and each must give its own warning.
  s.CCTrainingSetupOptions->BetRamp = std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7};
  s.CCTrainingSetupOptions->BetRampMultiplier.reset();
  return s;
}

// True when `wanted` appear in `lines` in this order (each as a part of a line).
bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  // The search goes on behind the last match, so one line cannot serve two wanted texts, and other
  // lines may lie between. With lines A, B, C the wanted A, C is found; C, A is not, because
  // nothing is left after C. An empty `wanted` gives true.
  auto at = lines.begin();
  for (const std::string& w : wanted) {
    at = std::find_if(at, lines.end(), [&](const std::string& l) { return l.find(w) != std::string::npos; });
    if (at == lines.end()) return false;
    ++at;
  }
  return true;
}

class SaveFileTest : public AppControllerFixture {};

// What a start must have done to a file: Unchanged compares every byte with what was put there,
// while Written decodes the file and compares its bankroll.
enum class After { Absent, Unchanged, Written };

// One start of the app: the files and disk state it finds, then what must hold afterwards. The
// cases use designated initialisers, which C++ accepts only in the order of declaration, so a new
// member's place here fixes its place in each case. Members without a default are to be given by
// every case.
struct StartCase {
  const char* name;
  // Must be set when currentAfter is Unchanged, as the check dereferences it; the same goes for
  // `old` and oldAfter.
  std::optional<Bytes> current = {};
  std::optional<Bytes> old = {};
  std::string dataDirectory = "/appdata";
  bool failDeletes = false;
  bool readOnly = false;
  float chips;
  float appVersion;
  bool gestureNotice;
  bool bonusPanel;
  After currentAfter;
  After oldAfter;
  // Read only when currentAfter is Written. It is the bankroll on disk, which differs from `chips`
  // by the 500 bonus after a move from the old file.
  float chipsInFile = 0;
  std::vector<std::string> logged = {};
  std::vector<std::string> notLogged = {};
  // Runs last, with the disk failures switched off again, so a save made here can reach the disk
  // unless the case has no data directory.
  std::function<void(AppController&)> more = {};
};

// Each row is a separate run of the app over an emptied root. The common checks come first and the
// row's own `more` after them, since `more` may save and so change files and log.
TEST_F(SaveFileTest, StartUpOutcomes) {
  const AppStats old = oldStats();
  const std::vector<StartCase> cases = {
      {.name = "first start: the defaults, version 1.3, the gesture notice, no file until a save",
       .chips = 1000,
       .appVersion = 1.3f,
       .gestureNotice = true,
       .bonusPanel = false,
       .currentAfter = After::Absent,
       .oldAfter = After::Absent,
       .notLogged = {"User just updated"},
       .more =
           [&](AppController& app) {
             EXPECT_TRUE(app.startMenuSound);
             EXPECT_FALSE(app.hasDisplayedRateGame);
             EXPECT_EQ(app.trainingMenuToDisplay, "types");
             EXPECT_FALSE(app.GameMode);
             EXPECT_EQ(app.playModeSetting, PlayModeNormal);
             EXPECT_TRUE(app.allowAdForChips);
             EXPECT_FALSE(app.alreadyStartedKeepingCountDrill);
             app.saveStats();
             // The loop has emptied the root and this row puts no file, so /appdata does not exist
             // until this save makes it.
             EXPECT_TRUE(logs.contains("creating directory: /appdata"));
             EXPECT_EQ(statsIn(kSaveFile), fixtures::firstStartStats());
           }},
      {.name = "current file of an older version: all 27 members taken, the version replaced",
       .current = fileOf(fixtures::everyFieldSet()),
       .chips = 17.3f,
       .appVersion = 1.3f,
       .gestureNotice = true,
       .bonusPanel = false,
       .currentAfter = After::Unchanged,
       .oldAfter = After::Absent,
       .logged = {"User just updated"},
       .more =
           [&](AppController& app) {
             app.saveStats();
             // Compares the whole record, so a member dropped on loading or on saving shows up
             // here, and the version is the one difference allowed.
             EXPECT_EQ(statsIn(kSaveFile), withVersion(fixtures::everyFieldSet(), 1.3f));
           }},
      {.name = "current file of this version: no gesture notice",
       .current = fileOf(withVersion(fixtures::everyFieldSet(), 1.3f)),
       .chips = 17.3f,
       .appVersion = 1.3f,
       .gestureNotice = false,
       .bonusPanel = false,
       .currentAfter = After::Unchanged,
       .oldAfter = After::Absent,
       .notLogged = {"User just updated"}},
      {.name = "current file lacking most members: zero and false, not the defaults; new nested records",
       .current = fileWithThreeMembers(),
       .chips = 1500,
       .appVersion = 1.3f,
       .gestureNotice = false,
       .bonusPanel = false,
       .currentAfter = After::Unchanged,
       .oldAfter = After::Absent,
       .notLogged = {"not 8 long"},
       .more =
           [&](AppController& app) {
             EXPECT_EQ(app.GameSpeed, "Fast");
             // A readable file counts as complete: an absent number is 0, not the default. A start
             // without a current file gives 3 for this same member, as the row for the old file
             // checks.
             EXPECT_EQ(app.KeepingCount_speed, 0);
             EXPECT_EQ(app.KeepingCount_hands, 0);
             EXPECT_EQ(app.KeepingCount_pause, 0);
             EXPECT_FALSE(app.KeepingCount_askTC);
             EXPECT_FALSE(app.BSStandard_MultiDeck || app.BSStandard_H17 || app.BSStandard_DAS);
             EXPECT_FALSE(app.AutoBet || app.AskInsurance || app.GameSound);
             EXPECT_EQ(app.playModeStats, PlayModeStats{});
             // The file has no nested records, so fresh ones are made with their default ramps.
             // That is why this row must not log the "not 8 long" warning.
             EXPECT_EQ(app.CCTrainingSetupOptions, CCTrainingSetupOptions{});
           }},
      {.name = "current and old file: the old one is neither read nor deleted",
       .current = fileOf(withVersion(fixtures::everyFieldSet(), 1.3f)),
       .old = fileOf(old),
       .chips = 17.3f,
       .appVersion = 1.3f,
       .gestureNotice = false,
       .bonusPanel = false,
       .currentAfter = After::Unchanged,
       .oldAfter = After::Unchanged,
       .notLogged = {"Copied over", "Removed old data file"}},
      {.name = "only the old file: five members moved, +500 in memory only, the old file removed",
       .old = fileOf(old),
       .chips = 2750.5f + 500,
       .appVersion = 1.3f,
       .gestureNotice = true,
       .bonusPanel = true,
       .currentAfter = After::Written,
       .oldAfter = After::Absent,
       .chipsInFile = 2750.5f,
       .logged = {"Removed old data file", "Copied over old stats to new data file"},
       .more =
           [&](AppController& app) {
             // These four and the bankroll are the five members that move.
             EXPECT_EQ(app.totalSimulations, old.totalSimulations);
             EXPECT_EQ(app.appLaunches, old.totalAppLaunches);
             EXPECT_EQ(app.totalGameLaunches, old.totalGameLaunches);
             EXPECT_EQ(app.adsForChips, old.adsForChips);
             // From here on the values must be the defaults and not those of the old file, which
             // has every member set.
             EXPECT_TRUE(app.AutoBet && app.AskInsurance && app.HandTotalDisplay && app.GameSound);
             EXPECT_EQ(app.GameSpeed, "Normal");
             EXPECT_EQ(app.TableImage, 0);
             EXPECT_EQ(app.BSGamePlayBestStreak, 0);
             EXPECT_EQ(app.playModeStats, PlayModeStats{});
             EXPECT_EQ(app.CCTrainingSetupOptions, CCTrainingSetupOptions{});
             EXPECT_EQ(app.KeepingCount_speed, 3);
             // The new file carries the running version and not the old file's, so a later start
             // does not take the player for an updated one.
             EXPECT_EQ(statsIn(kSaveFile).appVersion, 1.3f);
           }},
      {.name = "old file unreadable: kept for the next start; no bonus, no panel, nothing saved",
       .old = kNotASaveFile,
       .chips = 1000,
       .appVersion = 1.3f,
       .gestureNotice = true,
       .bonusPanel = false,
       .currentAfter = After::Absent,
       .oldAfter = After::Unchanged,
       .logged = {"Could not read old data file /appdata/bj_trelvana_data.dat"},
       .notLogged = {"Copied over"}},
      {.name = "old file that cannot be deleted: the move completes and the failure is logged",
       .old = fileOf(old),
       .failDeletes = true,
       .chips = 2750.5f + 500,
       .appVersion = 1.3f,
       .gestureNotice = true,
       .bonusPanel = true,
       .currentAfter = After::Written,
       .oldAfter = After::Unchanged,
       .chipsInFile = 2750.5f,
       .logged = {"Error deleting old data file", "Copied over old stats to new data file"}},
      {.name = "old file on a disk that takes no writes: nothing saved, the old file kept for the next start",
       .old = fileOf(old),
       .readOnly = true,
       .chips = 2750.5f + 500,
       .appVersion = 1.3f,
       .gestureNotice = true,
       .bonusPanel = true,
       .currentAfter = After::Absent,
       .oldAfter = After::Unchanged,
       .logged = {"Could not save stats"},
       .notLogged = {"Copied over", "Removed old data file"}},
      {.name = "no data directory: no old file is looked for at the root, and no save is possible",
       .old = fileOf(old),
       .dataDirectory = "",
       .chips = 1000,
       .appVersion = 1.3f,
       .gestureNotice = true,
       .bonusPanel = false,
       .currentAfter = After::Absent,
       .oldAfter = After::Unchanged,
       .more =
           [&](AppController& app) {
             app.saveStats();
             EXPECT_TRUE(logs.contains("No path to save file"));
             // The full listing proves that the refused save created nothing, neither a file at
             // the root nor one in another folder.
             EXPECT_EQ(allFiles(), std::vector<std::string>{"/bj_trelvana_data.dat"});
           }},
      {.name =
           "unreadable current file: nothing taken but this version, the old file untouched, set aside at "
           "the first save",
       .current = cutFile(),
       .old = fileOf(old),
       .chips = 1000,
       .appVersion = 1.3f,
       .gestureNotice = false,
       .bonusPanel = false,
       .currentAfter = After::Unchanged,
       .oldAfter = After::Unchanged,
       .logged = {"Could not read save file /appdata/bj_trelvana_data_v1.dat"},
       .more =
           [&](AppController& app) {
             // A new amount makes the saved file distinguishable from the defaults this start fell
             // back to.
             app.currentChipStack = 1200;
             app.saveStats();
             EXPECT_EQ(bytesOf(kSaveFile + ".bad"), cutFile());
             EXPECT_EQ(statsIn(kSaveFile).currentChipStack, 1200);
             EXPECT_TRUE(
                 logs.contains("Kept the unreadable save file as /appdata/bj_trelvana_data_v1.dat.bad"));
             // Only the first save sets it aside.
             app.currentChipStack = 1300;
             // The file on disk is a good one by now. Setting aside again would put it in place of
             // the damaged bytes or add another copy, so the .bad file must still equal cutFile().
             app.saveStats();
             EXPECT_EQ(bytesOf(kSaveFile + ".bad"), cutFile());
             EXPECT_EQ(statsIn(kSaveFile).currentChipStack, 1300);
             // The old file stays out of use even though the current one was unreadable: the
             // bankroll began at 1000, not at 2750.5.
             EXPECT_TRUE(exists(kOldFile));
           }},
      {.name = "ramps absent or not 8 long: the default ramps, with a warning each",
       .current = fileOf(withBrokenRamps()),
       .chips = 17.3f,
       .appVersion = 1.3f,
       .gestureNotice = false,
       .bonusPanel = false,
       .currentAfter = After::Unchanged,
       .oldAfter = After::Absent,
       .logged = {"BetRamp in the save file is absent or not 8 long",
                  "BetRampMultiplier in the save file is absent or not 8 long"},
       .more =
           [&](AppController& app) {
             const auto& options = *app.CCTrainingSetupOptions;
             EXPECT_EQ(options.BetRamp, CCTrainingSetupOptions::defaultBetRamp());
             EXPECT_EQ(options.BetRampMultiplier, CCTrainingSetupOptions::defaultBetRampMultiplier());
             // Bad ramps must not cost the rest of the options record, so two of its other members
             // are checked as well.
             EXPECT_EQ(options.shoeSize, 2);
             EXPECT_EQ(options.betUnit, 25);
           }},
  };

  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the data directory is set below, because prepareEngine() puts it back to
    // /appdata.
    restart();
    // Removes the root folder itself along with its contents, hence the create_directories() that
    // follows.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    files->failDeletes = false;
    files->readOnly = false;
    logs.clear();
    engine->platformServices.info.dataDirectory = c.dataDirectory;
    // With an empty data directory, joining it to the file name would give a path at the root, so
    // the old file is planted exactly there to show that it is not picked up.
    const std::string oldPath = c.dataDirectory.empty() ? "/bj_trelvana_data.dat" : kOldFile;
    if (c.current) put(kSaveFile, *c.current);
    if (c.old) put(oldPath, *c.old);
    // The failures are switched on only after the row's files are in place; a read-only file
    // system would not take them.
    files->failDeletes = c.failDeletes;
    files->readOnly = c.readOnly;

    AppController& app = startApp();

    EXPECT_EQ(app.currentChipStack, c.chips);
    EXPECT_EQ(app.appVersion, c.appVersion);
    // Expected on a first start, after an update and after a move from the old file, but not when
    // the current file has this version or cannot be read.
    EXPECT_EQ(app.showGestureFeature, c.gestureNotice);
    EXPECT_EQ(app.showUpdateBonusDisplay, c.bonusPanel);
    // Both nested records must exist after each kind of start, whatever the file held; `more`
    // dereferences them.
    EXPECT_TRUE(app.playModeStats && app.CCTrainingSetupOptions);
    switch (c.currentAfter) {
      case After::Absent:
        EXPECT_FALSE(exists(kSaveFile));
        break;
      case After::Unchanged:
        EXPECT_EQ(bytesOf(kSaveFile), *c.current);
        break;
      case After::Written:
        EXPECT_EQ(statsIn(kSaveFile).currentChipStack, c.chipsInFile);
        break;
    }
    // Absent covers both an old file that was removed and one that was not there to begin with.
    if (c.oldAfter == After::Unchanged)
      EXPECT_EQ(bytesOf(oldPath), *c.old);
    else
      EXPECT_FALSE(exists(oldPath));
    // Checked before `more` runs, as its saves add lines of their own.
    EXPECT_TRUE(inOrder(logs.texts(), c.logged)) << ::testing::PrintToString(logs.texts());
    for (const std::string& line : c.notLogged) EXPECT_FALSE(logs.contains(line)) << line;
    files->failDeletes = false;
    files->readOnly = false;
    if (c.more) c.more(app);
  }
}

struct FailedSaveCase {
  const char* name;
  // How many bytes a write may take before it fails; -1 sets no limit.
  long long bytesWritten;
  bool readOnly;
};

// One app object goes through all the failures without a restart, so the save at the end also
// shows that earlier failures left it able to save.
TEST_F(SaveFileTest, ASaveThatFailsAtAnyPointLeavesThePreviousFileWholeAndReturns) {
  const Bytes before = fileOf(withVersion(fixtures::everyFieldSet(), 1.3f));
  const long long size = static_cast<long long>(before.size());
  const std::vector<FailedSaveCase> cases = {
      {"stopped after the first byte", 1, false},         {"stopped inside the header", 9, false},
      {"stopped inside the statistics", size / 2, false}, {"stopped one byte short", size - 1, false},
      {"a disk that takes no writes", -1, true},
  };
  put(kSaveFile, before);
  AppController& app = startApp();
  for (const FailedSaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    logs.clear();
    // These values differ from those in `before`, so a save that did get through would change the
    // bytes.
    app.currentChipStack = 5000;
    app.GameSpeed = "Fast";
    files->failWritesAfterBytes = c.bytesWritten;
    files->readOnly = c.readOnly;
    app.saveStats();
    files->failWritesAfterBytes = -1;
    files->readOnly = false;

    EXPECT_EQ(bytesOf(kSaveFile), before);
    // Exactly one error per failed save, so the failure is neither swallowed nor reported twice.
    EXPECT_EQ(logs.texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(logs.contains("Could not save stats"));
    // The save file must be the only one left: a partly written helper file would appear in this
    // listing.
    EXPECT_EQ(allFiles(), std::vector<std::string>{kSaveFile});
  }
  // The limits are lifted now, and the value kept in memory through every failure reaches the
  // disk.
  app.saveStats();
  EXPECT_EQ(statsIn(kSaveFile).currentChipStack, 5000);
}

TEST_F(SaveFileTest, ASaveAfterTheGameSpeedChangesEndsRightAfterMessageEnd) {
  put(kSaveFile, fileOf(fixtures::firstStartStats()));
  AppController& app = startApp();
  // Shorter than the "Normal" of a first start, so the new file is two bytes shorter than the one
  // it replaces. Writing over the old bytes without cutting the file would leave a tail behind.
  app.GameSpeed = "Slow";
  app.saveStats();
  const Bytes bytes = bytesOf(kSaveFile);
  AppStats expected = fixtures::firstStartStats();
  expected.GameSpeed = "Slow";
  EXPECT_EQ(bytes, SaveFileCodec::encode(expected));
  ASSERT_FALSE(bytes.empty());
  // 0x0B is the MessageEnd record, a single byte that closes the stream, so anything left from the
  // longer file would show up as a different last byte.
  EXPECT_EQ(bytes.back(), 0x0B);
  EXPECT_EQ(statsIn(kSaveFile), expected);
}

TEST_F(SaveFileTest, TheBankrollAndStatisticsLastAcrossARestart) {
  {
    // The block ends the use of this reference before restart(), which drops the object behind it.
    AppController& app = startApp();
    app.currentChipStack = 1234.5f;
    app.TableImage = 2;
    app.playModeStats->totalHandsPlayed = 7;
    app.playModeStats->highestBankroll = 1500.25;
    // Eight entries, as a ramp of another length would be replaced by the default on loading.
    app.CCTrainingSetupOptions->BetRamp = std::vector<int>{-1, -1, 0, 2, 4, 6, 8, 10};
    app.saveStats();
  }
  restart();
  AppController& app = startApp();
  EXPECT_EQ(app.currentChipStack, 1234.5f);
  EXPECT_EQ(app.TableImage, 2);
  EXPECT_EQ(app.playModeStats->totalHandsPlayed, 7);
  EXPECT_EQ(app.playModeStats->highestBankroll, 1500.25);
  EXPECT_EQ(app.CCTrainingSetupOptions->BetRamp, (std::vector<int>{-1, -1, 0, 2, 4, 6, 8, 10}));
  // The first run's save stored the running version, so the second start is neither a first one
  // nor an update.
  EXPECT_FALSE(app.showGestureFeature);
  EXPECT_FALSE(app.showUpdateBonusDisplay);
}

// The limit is 1 << 20 = 1048576 bytes. One byte more is refused by its size alone, while a file
// of exactly that size is still read.
TEST_F(SaveFileTest, ASaveOrOldFileLargerThanAMebibyteIsRefusedUnread) {
  struct SizeCase {
    const char* name;
    std::string path;
    std::uintmax_t size;
    const char* logged;
  };
  // Sparse files: a gibibyte costs no disk, and reading it whole would show as time and memory.
  const std::vector<SizeCase> cases = {
      {"current file of a gibibyte", kSaveFile, 1ull << 30,
       "Could not read save file /appdata/bj_trelvana_data_v1.dat: larger than 1048576 bytes"},
      {"current file one byte too large", kSaveFile, (1u << 20) + 1, "larger than 1048576 bytes"},
      {"old file of a gibibyte", kOldFile, 1ull << 30,
       "Could not read old data file /appdata/bj_trelvana_data.dat: larger than 1048576 bytes"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    // Also clears the current file of the row before; if it stayed, the old file would not be
    // looked at in the last row.
    std::filesystem::remove_all(root);
    // Creates the folder and an empty file, which resize_file() then grows through the real path
    // on the host's disk.
    put(c.path, {});
    std::filesystem::resize_file(files->real(c.path), c.size);
    logs.clear();
    AppController& app = startApp();
    EXPECT_TRUE(logs.contains(c.logged)) << ::testing::PrintToString(logs.texts());
    EXPECT_EQ(app.currentChipStack, 1000);
    // A refused old file gives no bonus, just like one that cannot be decoded.
    EXPECT_FALSE(app.showUpdateBonusDisplay);
    EXPECT_EQ(std::filesystem::file_size(files->real(c.path)), c.size) << "left as it was";
  }
  // At the limit the file is read, and found to be no save.
  restart();
  std::filesystem::remove_all(root);
  // Exactly at the limit, so it must fail in decoding and not by its size; the missing "larger
  // than" text tells the two apart.
  put(kSaveFile, Bytes(1u << 20, 0x42));
  logs.clear();
  (void)startApp();
  EXPECT_TRUE(logs.contains("Could not read save file"));
  EXPECT_FALSE(logs.contains("larger than"));
}

TEST_F(SaveFileTest, EachUnreadableSaveIsKeptUnderItsOwnNameAndTheNewestFiveStay) {
  // Emptied once, before the loop, because the copies must pile up from one start to the next.
  std::filesystem::remove_all(root);
  std::vector<std::string> keptAs;
  for (std::uint8_t start = 1; start <= 7; ++start) {
    SCOPED_TRACE(static_cast<int>(start));
    // A run sets a file aside only at its first save, so each copy needs a run of its own.
    restart();
    // What this start found: a file no earlier start left, so each copy shows whose it is.
    put(kSaveFile, Bytes(100, start));
    logs.clear();
    AppController& app = startApp();
    app.saveStats();
    EXPECT_EQ(statsIn(kSaveFile).currentChipStack, 1000);
    // The first copy has no number and the second gets 2, so the seven starts give .bad, .bad.2
    // and so on up to .bad.7. Numbers go on from the highest: the seventh start does not reuse
    // .bad, though it is gone by then.
    keptAs.push_back(start == 1 ? kSaveFile + ".bad" : kSaveFile + ".bad." + std::to_string(start));
    EXPECT_TRUE(logs.contains("Kept the unreadable save file as " + keptAs.back()))
        << ::testing::PrintToString(logs.texts());
  }
  std::vector<std::string> expected = {kSaveFile};
  // Of the seven names the last five stay, .bad.3 to .bad.7, beside the good save.
  expected.insert(expected.end(), keptAs.end() - 5, keptAs.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(allFiles(), expected);
  // The content is checked too: pruning must delete the oldest copies and not rename or overwrite
  // those that stay.
  for (std::uint8_t start = 3; start <= 7; ++start)
    EXPECT_EQ(bytesOf(kSaveFile + ".bad." + std::to_string(start)), Bytes(100, start));
}

// Set-aside names whose numbers run out: a number past the last one we give is another file's and
// is left alone; at the last number the newest copy gives way, so names stay in order and the
// newest five are still all that is kept.
TEST_F(SaveFileTest, SetAsideNumbersStopAtTheLastOneWithoutWrapping) {
  const std::string bad = kSaveFile + ".bad";
  // Takes a long long so that the numbers around kLast are computed without overflow.
  const auto numbered = [&](long long n) { return bad + "." + std::to_string(n); };
  constexpr long long kLast = std::numeric_limits<int>::max();
  struct NumberCase {
    const char* name;
    std::vector<std::string> before;
    std::string keptAs;
    std::vector<std::string> after;
  };
  // The largest 64-bit signed number, far above kLast. Counting on from it would overflow, so it
  // must not affect the choice of the next number: beside a plain .bad that is still 2.
  const std::string huge = bad + ".9223372036854775807";
  const std::vector<NumberCase> cases = {
      {"a number past the last is another file's", {bad, huge}, numbered(2), {bad, numbered(2), huge}},
      {"the one before the last",
       {numbered(kLast - 1)},
       numbered(kLast),
       {numbered(kLast - 1), numbered(kLast)}},
      {"at the last, the newest copy gives way",
       {numbered(kLast - 4), numbered(kLast - 3), numbered(kLast - 2), numbered(kLast - 1), numbered(kLast)},
       numbered(kLast),
       {numbered(kLast - 4), numbered(kLast - 3), numbered(kLast - 2), numbered(kLast - 1), numbered(kLast)}},
      {"the last as the sixth: the oldest goes",
       {bad, numbered(2), numbered(3), numbered(kLast - 2), numbered(kLast - 1)},
       numbered(kLast),
       {numbered(2), numbered(3), numbered(kLast - 2), numbered(kLast - 1), numbered(kLast)}},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    std::filesystem::remove_all(root);
    // Filler that differs from kNotASaveFile, so the content check below can tell a new copy from
    // one that was there. In the row where the newest gives way the names before and after are the
    // same, and only the content shows the change.
    for (const std::string& name : c.before) put(name, Bytes(10, 1));
    put(kSaveFile, kNotASaveFile);
    logs.clear();
    AppController& app = startApp();
    app.saveStats();
    EXPECT_TRUE(logs.contains("Kept the unreadable save file as " + c.keptAs))
        << ::testing::PrintToString(logs.texts());
    EXPECT_EQ(bytesOf(c.keptAs), kNotASaveFile);
    std::vector<std::string> expected = c.after;
    expected.push_back(kSaveFile);
    // The rows list names by number, while allFiles() sorts them as text, where .bad.2147483647
    // comes before .bad.3.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(allFiles(), expected);
  }
}

// A bankroll that is no amount of money reads as a damaged field does: the first start's, with a
// warning; every other member is still taken. The old file's goes the same way, before its bonus.
TEST_F(SaveFileTest, ABankrollThatIsNoAmountReadsAsTheFirstStartsBankroll) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct BankrollCase {
    const char* name;
    float saved;
    float loaded;
  };
  const std::vector<BankrollCase> cases = {
      {"not a number", kNaN, 1000},     {"infinite", kInf, 1000},           {"minus infinity", -kInf, 1000},
      {"far below zero", -1e30f, 1000}, {"below zero", -25, 1000},          {"just below zero", -0.01f, 1000},
      {"nothing left", 0, 0},           {"a large bankroll", 1e30f, 1e30f}, {"an odd amount", 12.5f, 12.5f},
  };
  for (const BankrollCase& c : cases) {
    // Each amount goes in through both files, as the check must hold for a normal load and for the
    // move.
    for (const bool oldFile : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (oldFile ? ", old file" : ""));
      restart();
      std::filesystem::remove_all(root);
      // This version, so a load from the current file is not treated as an update.
      AppStats stats = withVersion(fixtures::everyFieldSet(), 1.3f);
      stats.currentChipStack = c.saved;
      put(oldFile ? kOldFile : kSaveFile, fileOf(stats));
      logs.clear();
      AppController& app = startApp();
      // Works for NaN as well, since it compares unequal to everything. Zero is a valid bankroll:
      // a player who has lost everything stays at 0 and gets no warning.
      const bool damaged = c.loaded != c.saved;
      // The replacement comes before the bonus: -25 in the old file gives 1000 + 500 = 1500, not
      // 475. For 1e30 the 500 is lost in float rounding on both sides, so equality still holds.
      EXPECT_EQ(app.currentChipStack, c.loaded + (oldFile ? 500 : 0));
      EXPECT_EQ(logs.contains("currentChipStack in the save file is no amount of money; using the default"),
                damaged)
          << ::testing::PrintToString(logs.texts());
      if (oldFile) {
        // The moved file holds the replaced amount, without the bonus.
        EXPECT_EQ(statsIn(kSaveFile).currentChipStack, c.loaded);
        EXPECT_EQ(app.totalSimulations, stats.totalSimulations);
      } else {
        EXPECT_EQ(app.TableImage, stats.TableImg);
        EXPECT_EQ(app.playModeStats, stats.playModeStats);
      }
    }
  }
}

// The save that replaces an unreadable file writes this version, so the next start takes the
// player for neither a new one nor an updated one.
TEST_F(SaveFileTest, AfterAnUnreadableSaveTheNextStartShowsNoFirstStartNotice) {
  put(kSaveFile, cutFile());
  {
    AppController& app = startApp();
    EXPECT_FALSE(app.showGestureFeature);
    // Replaces the cut file with a readable one; without this save the next start would find the
    // damaged file again.
    app.saveStats();
    EXPECT_EQ(statsIn(kSaveFile).appVersion, AppController::CURR_APPVERSION);
  }
  restart();
  // Leaves only the second start's lines for the check below.
  logs.clear();
  AppController& app = startApp();
  EXPECT_FALSE(app.showGestureFeature);
  EXPECT_FALSE(logs.contains("User just updated"));
}

// A save that cannot be written keeps the old file, as any failed save does, and the player is told
// once a run, in a short notice, that progress is not being saved. The notice comes up at the next
// frame (so a save made as a scene is left is still shown in the next one) and lasts its time
// across scene loads.
TEST_F(SaveFileTest, TheFirstSaveThatCannotBeWrittenTellsThePlayerOnceARun) {
  struct FailureCase {
    const char* name;
    // Called after one good save, so each failure hits a run that was able to write until then.
    std::function<void()> fail;
  };
  const std::vector<FailureCase> cases = {
      {"a full disk", [&] { files->failWritesAfterBytes = 100; }},
      {"a read-only folder", [&] { files->readOnly = true; }},
      {"a folder in the file's place",
       [&] {
         // With a folder under the save file's name there is no previous file left to compare,
         // which is why the byte check below depends on fileExists().
         files->deleteFile(kSaveFile);
         makeDirectory(kSaveFile);
       }},
  };
  const auto noticeText = [&]() -> std::string {
    const engine::Object* text = engine->world.find(engine::Notice::kTextName);
    // No text object in the world means that no notice is showing, which reads as an empty string.
    return text ? text->get<engine::Text>()->text : "";
  };
  const std::string told = "Progress is not being saved: the save file cannot be written";
  const Bytes before = fileOf(withVersion(fixtures::everyFieldSet(), 1.3f));
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Also begins a new run, so the notice can be given again in each row.
    restart();
    std::filesystem::remove_all(root);
    put(kSaveFile, before);
    AppController& app = startApp();
    app.saveStats();
    run->frame();
    EXPECT_EQ(noticeText(), "") << "a save that is written tells nothing";

    c.fail();
    app.currentChipStack = 5000;
    app.saveStats();
    // The save only requests the notice; the text appears when the next frame runs.
    EXPECT_EQ(noticeText(), "") << "not before the next frame";
    run->frame();
    EXPECT_EQ(noticeText(), told);
    if (files->fileExists(kSaveFile)) {
      EXPECT_EQ(bytesOf(kSaveFile), before);
    }

    // A scene load within its time: the notice comes back in the new scene for the rest of it.
    run->seconds(2);
    ASSERT_TRUE(loadSceneText("<scene><object name='Other'/></scene>", 1));
    run->frame();
    EXPECT_EQ(noticeText(), told);
    run->seconds(2.9);
    EXPECT_EQ(noticeText(), told);
    run->seconds(0.2);
    EXPECT_EQ(noticeText(), "");

    // Once a run: later failures are only logged.
    logs.clear();
    app.saveStats();
    run->frames(2);
    EXPECT_EQ(noticeText(), "");
    EXPECT_TRUE(logs.contains("Could not save stats"));
    // Lifted before the next row, whose put() has to write its file again.
    files->failWritesAfterBytes = -1;
    files->readOnly = false;
  }
}

}  // namespace

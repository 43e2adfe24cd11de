// The real program, run headless from a script as a player would: from the start menu to the
// table, a bet, the deal, a stand, the settlement and back, with screenshots on the way; then
// a second run over the same data folder plays on from the saved bankroll. Another run seats two
// bots, lets them play ten rounds and removes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;
using testing_support::runProgram;
using testing_support::runProgramWithShots;
using testing_support::savedStats;

// One round with seed 1: 19 against the dealer's ten up; the dealer draws and busts.
std::string roundScript(bool firstRun) {
  // The first visit shows the gesture notice over the table; the second has none to answer.
  return "click PlayButtonPress\n"
         "wait 1.5\n" +
         std::string(firstRun ? "click GestureFeatureBtnPress 1\n" : "") + "shot betting.png\n" +
         "click chipButtonPress 25\n"
         "wait 1\n"
         "click betsReadyBtnPress\n"
         "wait 4.5\n" +
         "shot decision.png\n" +
         "click StandBtnPress\n"
         "wait 3\n" +
         "shot settled.png\n" + "wait 5\n" + "shot next_round.png\n" +
         "click menuBtnPress\n"
         "wait 0.5\n" +
         "shot menu.png\n" +
         "click mainMenuBtnPress\n"
         "wait 1\n" +
         "shot start_menu.png\n";
}

TEST(TableRun, ARoundFromTheStartMenuIsSettledSavedAndPlayedOnAfterARestart) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "table_run";
  bool shotsTaken = false;
  auto o = runProgramWithShots(folder, roundScript(true), shotsTaken);
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  const AppStats first = savedStats(folder);
  EXPECT_NE(first.currentChipStack, 1000.0f);
  ASSERT_TRUE(first.playModeStats);
  EXPECT_GT(first.playModeStats->totalSecondsPlayed, 10.0);

  // The same seed deals the same round again, now from the bankroll the first run saved.
  o = runProgram(folder, testing_support::withoutShots(roundScript(false)));
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const AppStats second = savedStats(folder);
  EXPECT_EQ(second.currentChipStack - first.currentChipStack, first.currentChipStack - 1000.0f);

  if (!shotsTaken) GTEST_SKIP() << "this backend cannot write screenshots";
  for (const char* shot :
       {"betting.png", "decision.png", "settled.png", "next_round.png", "menu.png", "start_menu.png"})
    EXPECT_GT(fs::file_size(folder / shot), 0u) << shot;
}

// A card counter at seat 1 and a Ploppy bot at seat 3 play ten rounds on their own. A round with
// bots lasts up to about 25 s; the deal button of a betting that is not open yet stops the script.
std::string botsScript() {
  std::string script =
      "click PlayButtonPress\n"
      "wait 1.5\n"
      "click GestureFeatureBtnPress 1\n"
      "click addBotBtnPress\n"
      "click addBotSkillBtnPress 2\n"
      "click addBotFinishedBtnPress\n"
      "click addBotBtnPress\n"
      "click addBotFinishedBtnPress\n"
      "wait 1\n"
      "shot bots_seated.png\n";
  for (int round = 0; round < 10; ++round) script += "click betsReadyBtnPress\nwait 30\n";
  script +=
      "shot bots_after_ten_rounds.png\n"
      "click removeBotBtnPress 0\n"
      "click removeBotBtnPress 3\n"
      "wait 1\n"
      "shot bots_removed.png\n"
      "click menuBtnPress\n"
      "click mainMenuBtnPress\n"
      "wait 1\n";
  return script;
}

TEST(TableRun, TwoBotsSeatedFromTheDialogPlayTenRoundsAndLeave) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "table_run_bots";
  bool shotsTaken = false;
  auto o = runProgramWithShots(folder, botsScript(), shotsTaken);
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  const AppStats stats = savedStats(folder);
  ASSERT_TRUE(stats.playModeStats);
  // Ten rounds dealt both bots in (a split adds a hand); the player sat out and kept the bankroll.
  EXPECT_EQ(stats.playModeStats->totalRoundsPlayed, 10);
  EXPECT_EQ(stats.playModeStats->totalRoundsSatOut, 10);
  EXPECT_GE(stats.playModeStats->bot_CCHandsPlayed, 10);
  EXPECT_GE(stats.playModeStats->bot_ploppyHandsPlayed, 10);
  EXPECT_EQ(stats.playModeStats->totalHandsPlayed, 0);
  EXPECT_EQ(stats.currentChipStack, 1000.0f);
}

}  // namespace

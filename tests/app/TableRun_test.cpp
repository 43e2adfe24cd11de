// The real program, run headless from a script as a player would: from the start menu to the
// table, a bet, the deal, a stand, the settlement and back, with screenshots on the way; then
// a second run over the same data folder plays on from the saved bankroll.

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
std::string roundScript(bool shots) {
  const auto shot = [shots](const std::string& file) {
    return shots ? "shot " + file + "\n" : std::string();
  };
  return "click PlayButtonPress\n"
         "wait 1.5\n" +
         shot("betting.png") +
         "click chipButtonPress 25\n"
         "wait 1\n"
         "click betsReadyBtnPress\n"
         "wait 4.5\n" +
         shot("decision.png") +
         "click StandBtnPress\n"
         "wait 3\n" +
         shot("settled.png") + "wait 5\n" + shot("next_round.png") +
         "click menuBtnPress\n"
         "wait 0.5\n" +
         shot("menu.png") +
         "click mainMenuBtnPress\n"
         "wait 1\n" +
         shot("start_menu.png");
}

TEST(TableRun, ARoundFromTheStartMenuIsSettledSavedAndPlayedOnAfterARestart) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "table_run";
  bool shotsTaken = false;
  auto o = runProgramWithShots(folder, roundScript, shotsTaken);
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  const AppStats first = savedStats(folder);
  EXPECT_NE(first.currentChipStack, 1000.0f);
  ASSERT_TRUE(first.playModeStats);
  EXPECT_GT(first.playModeStats->totalSecondsPlayed, 10.0);

  // The same seed deals the same round again, now from the bankroll the first run saved.
  o = runProgram(folder, roundScript(false));
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const AppStats second = savedStats(folder);
  EXPECT_EQ(second.currentChipStack - first.currentChipStack, first.currentChipStack - 1000.0f);

  if (!shotsTaken) GTEST_SKIP() << "this backend cannot write screenshots";
  for (const char* shot :
       {"betting.png", "decision.png", "settled.png", "next_round.png", "menu.png", "start_menu.png"})
    EXPECT_GT(fs::file_size(folder / shot), 0u) << shot;
}

}  // namespace

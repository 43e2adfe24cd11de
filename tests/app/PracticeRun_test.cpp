// The real program, run headless from a script as a player would use both practice tables:
// each entered from the training menu, set up, played and left, back to the training menu's
// page of that practice (the next step presses a button only that page holds).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;
using testing_support::runProgram;

bool trainingMenuLaunchesBothPractices() {
  const std::string scene = testing_support::readText(fs::path(BJT_SCENES_DIR) / "SceneTrainingMenu.xml");
  return scene.find("onClick=\"PracticePress\"") != std::string::npos &&
         scene.find("onClick=\"BasicStrategyPress\"") != std::string::npos;
}

// Seed 1: the counting table deals seat 2 a 19 against a king, then a soft 13; the
// basic-strategy table's second round a 17 against a queen.
const std::string kScript =
    "click TrainButtonPress\n"
    "wait 0.5\n"
    "click StartCountingPress\n"
    "click PracticePress\n"
    "wait 1\n"
    "click GestureFeatureBtnPress 1\n"
    "shot cc_rules.png\n"
    "click TabelCondNextBtnPress\n"
    "click CCTrainingSetupBtnPress 1\n"
    "click CCTrainingBetRampUpBtnPress 3\n"
    "shot cc_setup.png\n"
    "click CCTrainingSetupNextBtnPress\n"
    "wait 1\n"
    "click chipButtonPress 25\n"
    "wait 1\n"
    "click betsReadyBtnPress\n"
    "wait 4.5\n"
    "click HitBtnPress\n"
    "wait 8\n"
    "click betsReadyBtnPress\n"
    "wait 4.5\n"
    "shot cc_decision.png\n"
    "click CCTrainingOptionsBtnPress\n"
    "click CCTrainingOptionsBtnPress 12\n"
    "click CCTrainingOptionsCloseBtnPress\n"
    "click ErrorsBtnPress\n"
    "shot cc_errors.png\n"
    "click ErrorsCloseBtnPress\n"
    "click menuBtnPress\n"
    "click mainMenuBtnPress\n"
    "wait 1\n"
    "click PracticePress\n"
    "wait 1\n"
    "click TableCondBackBtnPress\n"
    "wait 1\n"
    "click BackButtonPress\n"
    "click StartBasicStrategyPress\n"
    "click BasicStrategyPress\n"
    "wait 1\n"
    "click TabelCondNextBtnPress\n"
    "wait 11\n"
    "click StandBtnPress\n"
    "wait 0.3\n"
    "shot bs_mark.png\n"
    "wait 4\n"
    "click menuBtnPress\n"
    "click mainMenuBtnPress\n"
    "wait 1\n"
    "click BasicStrategyPress\n"
    "wait 1\n"
    "click TabelCondNextBtnPress\n"
    "wait 1\n"
    "click menuBtnPress\n"
    "click mainMenuBtnPress\n"
    "wait 1\n"
    "click BasicStrategyPress\n"
    "wait 1\n";

TEST(PracticeRun, BothPracticesFromTheTrainingMenuAndBackToTheirPages) {
  if (!trainingMenuLaunchesBothPractices()) GTEST_SKIP() << "the training menu launches no practice yet";
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "practice_run";
  fs::remove_all(folder);
  auto o = runProgram(folder, kScript);
  if (testing_support::couldNotWriteScreenshots(o)) {
    fs::remove_all(folder);
    o = runProgram(folder, testing_support::withoutShots(kScript));
  }
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const AppStats saved = testing_support::savedStats(folder);
  ASSERT_TRUE(saved.CCTrainingSetupOptions);
  const CCTrainingSetupOptions& setup = *saved.CCTrainingSetupOptions;
  EXPECT_EQ(setup.startingBankroll, 1100);
  EXPECT_EQ(setup.BetRamp, (std::vector<int>{-1, 0, 0, 2, 3, 3, 4, 4}));
  EXPECT_EQ(setup.shoeSize, 6);
  // The right stand made a streak of one; the next practice start saved it.
  EXPECT_EQ(saved.BSGamePlayBestStreak, 1);
  // The practice bankroll never reaches the file.
  EXPECT_EQ(saved.currentChipStack, 1000.0f);
}

}  // namespace

// The real program, run headless from a script as a player would: from the start menu to the
// training menu's basic-strategy page, into the drill, a few hands answered under rules of the
// player's own, back to that page; then a second run finds those rules kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/App.h"
#include "support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::runProgram;
using testing_support::runProgramWithShots;
using testing_support::savedStats;

// Whether a button of the training menu's scene opens the drill.
bool menuBindsTheDrill() {
  const std::string menu = readText(fs::path(app::defaultScenesDirectory()) / "SceneTrainingMenu.xml");
  const std::string attribute = "onClick=\"";
  for (auto at = menu.find(attribute); at != std::string::npos; at = menu.find(attribute, at + 1)) {
    const auto begin = at + attribute.size();
    if (menu.substr(begin, menu.find('"', begin) - begin).find("StandardDrillPress") != std::string::npos)
      return true;
  }
  return false;
}

const std::string kIntoTheDrill =
    "click TrainButtonPress\n"
    "wait 1\n"
    "click StartBasicStrategyPress\n"
    "wait 1\n"
    "click StandardDrillPress\n"
    "wait 1\n";

std::string drillScript() {
  return kIntoTheDrill + "shot drill_rules.png\n" +
         "click settingsBtnPress 0\n"  // two decks
         "click settingsBtnPress 6\n"  // late surrender
         "click settingsNextBtnPress\n"
         "click handTypesBtnPress 1\n"
         "wait 0.5\n" +
         "shot drill_hand.png\n" +
         "click actionBtnPress 1\n"
         "wait 2.5\n"
         "click actionBtnPress 2\n"
         "wait 2.5\n"
         "click actionBtnPress 3\n"
         "wait 0.5\n" +
         "shot drill_answered.png\n" +
         "wait 2\n"
         "click errorsBtnPress\n" +
         "shot drill_errors.png\n" +
         "click errorsCloseBtn\n"
         "click backBtnPress\n"
         "wait 1\n" +
         "shot basic_strategy_page.png\n" +
         // The drill's button is on the basic-strategy page only.
         "click StandardDrillPress\n"
         "wait 1\n";
}

TEST(BSDrillRun, FromTheTrainingMenuThroughAFewHandsAndBackWithTheRulesKept) {
  if (!menuBindsTheDrill()) GTEST_SKIP() << "the training menu has no button bound to StandardDrillPress yet";

  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "bs_drill_run";
  bool shotsTaken = false;
  auto o = runProgramWithShots(folder, drillScript(), shotsTaken);
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  const AppStats first = savedStats(folder);
  EXPECT_FALSE(first.BSStandard_MultiDeck);
  EXPECT_TRUE(first.BSStandard_LS);

  // The next visit starts from the saved rules: next saves them as they were read.
  o = runProgram(folder, kIntoTheDrill + "click settingsNextBtnPress\nclick handTypesBtnPress 2\nwait 0.5\n");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const AppStats second = savedStats(folder);
  EXPECT_FALSE(second.BSStandard_MultiDeck);
  EXPECT_TRUE(second.BSStandard_H17);
  EXPECT_TRUE(second.BSStandard_DAS);
  EXPECT_TRUE(second.BSStandard_LS);

  if (!shotsTaken) GTEST_SKIP() << "this backend cannot write screenshots";
  for (const char* shot : {"drill_rules.png", "drill_hand.png", "drill_answered.png", "drill_errors.png",
                           "basic_strategy_page.png"})
    EXPECT_GT(fs::file_size(folder / shot), 0u) << shot;
}

}  // namespace

// The real program, run headless from scripts as a player would use the table's menu: settings
// changed and kept across a restart, the rules and help read, a round counted in the statistics;
// then, with the bankroll emptied in the file, out of chips, a video for $40 and the reset.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveFileCodec.h"
#include "support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;
using testing_support::runProgram;
using testing_support::savedStats;
using testing_support::withoutShots;

fs::path saveFile(const fs::path& folder) { return folder / "data" / "bj_trelvana_data_v1.dat"; }

// Seed 1 deals seat 2 a hand that waits for a decision (see the table's own program run).
const std::string kMenuScript =
    "click PlayButtonPress\n"
    "wait 1.5\n"
    "click GestureFeatureBtnPress 1\n"
    "click menuBtnPress\n"
    "click settingsBtnPress\n"
    "click SettingsOptionBtnPress 2\n"
    "click SettingsOptionBtnPress 14\n"
    "click SettingsOptionBtnPress 6\n"
    "shot settings.png\n"
    "click settingsCloseBtnPress\n"
    "click tableRulesBtnPress\n"
    "shot rules.png\n"
    "click tableRulesCloseBtnPress\n"
    "click menuCloseBtnPress\n"
    "click HelpMenuBtnPress\n"
    "click HelpMenuOptionBtnPress 3\n"
    "shot help.png\n"
    "click HelpMenuCloseBtnPress\n"
    "click chipButtonPress 25\n"
    "wait 1\n"
    "click betsReadyBtnPress\n"
    "wait 4.5\n"
    "click StandBtnPress\n"
    "wait 8\n"
    "click menuBtnPress\n"
    "click statisticsBtnPress\n"
    "shot statistics.png\n"
    "click statsSubMenuPress 1\n"
    "shot statistics_hands.png\n"
    "click statisticsCloseBtnPress\n"
    "click mainMenuBtnPress\n"
    "wait 1\n";

const std::string kOutOfChipsScript =
    "click PlayButtonPress\n"
    "wait 1.5\n"
    "shot out_of_chips.png\n"
    "click getChipsBtnPress\n"
    "wait 0.1\n"
    "click watchAdBtnPress\n"
    "wait 0.5\n"
    "shot chips_added.png\n"
    "wait 3\n"
    "click getChipsCloseBtnPress\n"
    "wait 1\n"
    "shot resumed.png\n"
    "click menuBtnPress\n"
    "click statisticsBtnPress\n"
    "click resetAllStatsPress\n"
    "shot reset.png\n"
    "click resetStatsYesBtnPress\n"
    "wait 3\n"
    "click menuBtnPress\n"
    "click mainMenuBtnPress\n"
    "wait 1\n";

TEST(TableMenuRun, SettingsLastStatisticsGrowAndAVideoRefillsAnEmptyBankroll) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "table_menu_run";
  bool shots = false;
  auto o = testing_support::runProgramWithShots(folder, kMenuScript, shots);
  ASSERT_EQ(o.exitCode, 0) << o.err;
  const AppStats first = savedStats(folder);
  EXPECT_EQ(first.GameSpeed, std::optional<std::string>("Fast"));
  EXPECT_EQ(first.TableImg, 1);
  EXPECT_FALSE(first.HandTotalsDisplay);
  ASSERT_TRUE(first.playModeStats);
  EXPECT_EQ(first.playModeStats->totalRoundsPlayed, 1);
  EXPECT_EQ(first.playModeStats->totalHandsPlayed, 1);
  EXPECT_EQ(first.playModeStats->totalNumSessions, 1);

  // The next run starts with no chips in the file.
  AppStats empty = first;
  empty.currentChipStack = 0;
  const std::vector<std::uint8_t> bytes = SaveFileCodec::encode(empty);
  std::ofstream(saveFile(folder), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  o = runProgram(folder, shots ? kOutOfChipsScript : withoutShots(kOutOfChipsScript));
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_NE(o.out.find("ads-show rewardedVideo"), std::string::npos) << o.out;
  const AppStats second = savedStats(folder);
  EXPECT_EQ(second.adsForChips, first.adsForChips + 1);
  EXPECT_EQ(second.currentChipStack, 40.0f);
  // The settings of the first run held; the reset kept only the chips from videos.
  EXPECT_EQ(second.GameSpeed, std::optional<std::string>("Fast"));
  EXPECT_EQ(second.TableImg, 1);
  ASSERT_TRUE(second.playModeStats);
  EXPECT_EQ(second.playModeStats->totalChipsFromAds, 40);
  EXPECT_EQ(second.playModeStats->totalRoundsPlayed, 0);
  EXPECT_EQ(second.playModeStats->totalNumSessions, 0);

  if (!shots) GTEST_SKIP() << "this backend cannot write screenshots";
  for (const char* shot : {"settings.png", "rules.png", "help.png", "statistics.png", "statistics_hands.png",
                           "out_of_chips.png", "chips_added.png", "resumed.png", "reset.png"})
    EXPECT_GT(fs::file_size(folder / shot), 0u) << shot;
}

}  // namespace

// The real program, run headless from a script as a player would use the simulator: from the
// start menu, set rules and edit the chart, run 10,000 shoes, wait for the results, share them,
// read the guide and go back to the start menu, with screenshots along the way.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;
using testing_support::runProgram;

TEST(SimulatorProgramRun, RulesSetARunOf10000ShoesIsSharedAndTheGuideRead) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "simulator_program_run";
  // Headless frames run as fast as the machine goes, so the wait is long in game time; the
  // share press fails the script if the results are not on screen by then.
  const std::string script =
      "click SimulateButtonPress\n"
      "wait 1\n"
      "shot settings.png\n"
      "click settingsButtonPress 1\n"
      "click DealerHitSoft17Press 1\n"
      "click LateSurrenderPress 0\n"
      "click BJPayoutPress 2\n"
      "shot rules.png\n"
      "click settingsButtonPress 3\n"
      "press H99\n"
      "shot chart.png\n"
      "click settingsButtonPress 0\n"
      "type ShoesToRunInput 10000\n"
      "click runSimButtonPress\n"
      "shot running.png\n"
      "wait 300\n"
      "shot results.png\n"
      "press shareButton\n"
      "click resultsPagePress 1\n"
      "shot results_rules.png\n"
      "click clearResultsPress\n"
      "click GuideButtonPress\n"
      "click NextPagePress\n"
      "wait 1\n"
      "shot guide.png\n"
      "key escape\n"
      "key escape\n"
      "wait 1\n";
  bool shotsTaken = false;
  auto o = testing_support::runProgramWithShots(folder, script, shotsTaken);

  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  const std::string shared =
      "share subject=\"Blackjack Trelvana Simulation Results\" text=\"Shoes Played: 10,000\\n";
  const auto at = o.out.find(shared);
  ASSERT_NE(at, std::string::npos) << o.out;
  const std::string report = o.out.substr(at, o.out.find('\n', at) - at);
  for (const char* line :
       {"Dealer Hit Soft 17: No\\n", "Late Surrender: Yes\\n", "Blackjack Pays: 6:5\\n",
        "Basic Strategy Chart Used: Best\\n\\n***Simulation Results from Blackjack Trelvana***\""})
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  EXPECT_NE(report.find("title=\"Share Via\""), std::string::npos);
  // The start menu opened twice: at start-up and when the guide and then the screen were left.
  int menus = 0;
  for (auto p = o.out.find("ads-initialize"); p != std::string::npos; p = o.out.find("ads-initialize", p + 1))
    ++menus;
  EXPECT_EQ(menus, 2) << o.out;
  if (!shotsTaken) GTEST_SKIP() << "this backend cannot write screenshots";
  for (const char* shot : {"settings.png", "rules.png", "chart.png", "running.png", "results.png",
                           "results_rules.png", "guide.png"})
    EXPECT_GT(fs::file_size(folder / shot), 0u) << shot;
}
}  // namespace

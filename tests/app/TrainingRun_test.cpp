// The real program, run headless from a script as a player would use the training menu: both
// menus, pages of two guides, a full index chart on its splits tab, a strategy chart with its
// legend, and back to the start menu, with screenshots along the way.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;
using testing_support::runProgram;

TEST(TrainingRun, WalkTheTrainingMenuThroughGuidesAndCharts) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "training_run";
  const std::string script =
      "click TrainButtonPress\n"
      "wait 0.5\n"
      "shot chooser.png\n"
      "click StartCountingPress\n"
      "click CountingGuidePress\n"
      "click NextPagePress\n"
      "wait 1\n"
      "click NextPagePress\n"
      "wait 1\n"
      "shot how_to_count_page3.png\n"
      "key escape\n"
      "click IndexChartsGuidePress\n"
      "click IndexChartBtnPress 3\n"
      "click FullChartBtnPress 1\n"
      "shot index_chart_splits.png\n"
      "click IndexChartCloseBtnPress\n"
      "key escape\n"
      "key escape\n"
      "click StartBasicStrategyPress\n"
      "click RuleVariationsGuidePress\n"
      "click NextPagePress\n"
      "wait 1\n"
      "shot rule_variations_page2.png\n"
      "key escape\n"
      "click BasicStrategyChartsPress\n"
      "click ChartOptionsMenuButtonPress 2\n"
      "click ChartOptionsMenuButtonPress 5\n"
      "shot chart_options.png\n"
      "click ViewChartButtonPress\n"
      "shot chart.png\n"
      "click ViewLegendButtonPress\n"
      "shot legend.png\n"
      "key escape\n"
      "key escape\n"
      "key escape\n"
      "key escape\n"
      "wait 0.5\n"
      "shot home.png\n";
  bool shotsTaken = false;
  auto o = testing_support::runProgramWithShots(folder, script, shotsTaken);

  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  // Back from the chooser opened the start menu again, which starts the video service each time.
  EXPECT_NE(o.out.find("ads-initialize"), o.out.rfind("ads-initialize")) << o.out;
  if (!shotsTaken) GTEST_SKIP() << "this backend cannot write screenshots";
  for (const char* shot :
       {"chooser.png", "how_to_count_page3.png", "index_chart_splits.png", "rule_variations_page2.png",
        "chart_options.png", "chart.png", "legend.png", "home.png"})
    EXPECT_GT(fs::file_size(folder / shot), 0u) << shot;
}
}  // namespace

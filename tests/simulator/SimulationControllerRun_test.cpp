// The simulator screen with real runs on worker threads: the five states of a small run, the
// results texts handed to the panel, the chart and ramp a run plays, leaving mid-run, and a
// script's listed steps on the results, which a run makes wait.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Headless.h"
#include "engine/Input.h"
#include "engine/Script.h"
#include "engine/ui/EventSystem.h"
#include "simulator/SimulationController.h"
#include "simulator/engine/SimResultsText.h"
#include "support/SimulatorFixture.h"

namespace {
using testing_support::SimulatorFixture;

class SimulatorScreenThreaded : public SimulatorFixture {
 protected:
  void startRun(const std::string& shoes) {
    type("ShoesToRunInput", shoes);
    takeClips();
    press("runSimButton");
    ASSERT_NE(sim().currentRun(), nullptr);
  }
  [[nodiscard]] bool pressable(const std::string& name) const {
    return engine->events.wouldPress(engine->world, *named(name));
  }
};

TEST_F(SimulatorScreenThreaded, ASmallRunGoesFromSettingsThroughRunningToResultsAndBack) {
  // Long pauses between building the engines keep the run going while its state is checked.
  sim().runOptions.engineGap = std::chrono::milliseconds(300);
  sim().DealerHitSoft17Press(1);
  sim().LateSurrenderPress(0);
  startRun("8");

  // Running: the settings are hidden (and with them the guide's button), the loading panel is up,
  // Run, Clear and Back cannot be pressed, and the run is counted and saved before it starts.
  EXPECT_EQ(takeClips(), std::vector<std::string>{"button"});
  EXPECT_FALSE(onScreen("SimSettingsDisplay"));
  EXPECT_TRUE(onScreen("LoadingSimDisplay"));
  EXPECT_FALSE(button("runSimButton").interactable);
  EXPECT_FALSE(button("clearResultsButton").interactable);
  EXPECT_FALSE(button("backButton").interactable);
  EXPECT_FALSE(pressable("GuideButton"));
  EXPECT_EQ(AppController::app->totalSimulations, 1);
  EXPECT_EQ(savedStats().totalSimulations, 1);
  EXPECT_EQ(textOf("simsRunText"), "Sims Run: 1");
  const SimulationRun& runSeen = *sim().currentRun();
  EXPECT_EQ(runSeen.settings().numShoes, 8);
  EXPECT_FALSE(runSeen.settings().dealerSoft17);
  EXPECT_TRUE(runSeen.settings().surrenderAllowed);

  // Results: the panel holds exactly the texts of the run's results.
  waitForResults();
  const SimulationRun& done = *sim().currentRun();
  const SimResultsText expected = SimResultsText::displayStats(done.results(), done.settings(), done.ramp());
  const std::pair<const char*, const std::string*> texts[] = {
      {"BasicResultsText", &expected.BasicResultsText},
      {"HandResultsText", &expected.HandResultsText},
      {"BetResultsText", &expected.BetResultsText},
      {"ShoeResultsText", &expected.ShoeResultsText},
      {"TCResultsFreq1Text", &expected.TCResultsFreq1Text},
      {"TCResultsEV1Text", &expected.TCResultsEV1Text},
      {"dealerShowingOccText", &expected.dealerShowingOccText},
      {"dealerShowingBustText", &expected.dealerShowingBustText},
      {"dealerShowingPWinText", &expected.dealerShowingPWinText},
      {"SimRulesText", &expected.SimRulesText},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(textOf(name), *text) << name;
  EXPECT_NE(textOf("SimRulesText").find("Dealer Hit Soft 17: No\n"), std::string::npos);
  EXPECT_NE(textOf("SimRulesText").find("Late Surrender: Yes\n"), std::string::npos);
  EXPECT_EQ(sim().shareResultsString, expected.shareResultsString);
  EXPECT_TRUE(onScreen("resultsDisplay"));
  EXPECT_FALSE(onScreen("LoadingSimDisplay"));
  EXPECT_FALSE(onScreen("SimSettingsDisplay"));
  EXPECT_TRUE(named("ResultsPage0")->activeSelf());
  EXPECT_FALSE(named("ResultsPage1")->activeSelf());
  EXPECT_EQ(named("progressbar")->siblingIndex(), 0) << "the full bar is drawn under everything";
  EXPECT_FLOAT_EQ(named("progressbar")->localScale.x, 6.0f);
  for (const char* name : {"clearResultsButton", "backButton", "shareButton"})
    EXPECT_TRUE(pressable(name)) << name;
  EXPECT_FALSE(button("runSimButton").interactable);

  // The flag was lowered: later frames leave the panel as the player set it.
  press("ResultsPageButton2");
  run->frames(3);
  EXPECT_TRUE(named("ResultsPage2")->activeSelf());

  // Share hands the report to the share sheet, silently.
  takeClips();
  press("shareButton");
  EXPECT_EQ(takeClips(), std::vector<std::string>{});
  ASSERT_FALSE(shell->calls.empty());
  EXPECT_EQ(shell->calls.back(), "share subject=\"Blackjack Trelvana Simulation Results\" text=\"" +
                                     engine::oneLine(expected.shareResultsString) + "\" title=\"Share Via\"");

  // Clear: back to the settings with an empty bar drawn on top, Run pressable again.
  press("clearResultsButton");
  EXPECT_FALSE(sim().showingResults);
  EXPECT_FALSE(onScreen("resultsDisplay"));
  EXPECT_TRUE(onScreen("SimSettingsDisplay"));
  EXPECT_EQ(named("progressbar")->localScale.x, 0.0f);
  EXPECT_EQ(named("progressbar")->siblingIndex(),
            static_cast<int>(named("progressbar")->parent()->children().size()) - 1);
  EXPECT_TRUE(button("runSimButton").interactable);
  EXPECT_FALSE(button("clearResultsButton").interactable);
  EXPECT_FALSE(button("shareButton").interactable);

  // A second run's results close with the back key as Clear does, and the screen stays.
  sim().runOptions.engineGap = std::chrono::milliseconds(1);
  startRun("12");
  EXPECT_EQ(textOf("simsRunText"), "Sims Run: 2");
  run->frames(30);  // the first run's waiting routine wakes while the second run stands in its place
  waitForResults();
  run->frameWith([](engine::Input& in) { in.pressKey(engine::Key::Back); });
  EXPECT_EQ(engine->sceneManager.activeBuildIndex(), testing_support::kSimulatorScene);
  EXPECT_FALSE(sim().showingResults);
  EXPECT_EQ(sim().progress, 0);
  EXPECT_TRUE(button("runSimButton").interactable);
  EXPECT_EQ(savedStats().totalSimulations, 2);
}

TEST_F(SimulatorScreenThreaded, ARunPlaysTheBestChartOfItsRulesOrTheEditedChartAndTheRamp) {
  press("BasicStrategyBtn");
  press("H99");  // edited while the best chart is chosen: replaced when the run starts
  ASSERT_EQ(textOf("H99"), "Rp");
  EXPECT_TRUE(named("BestChartLine")->activeSelf()) << "the chart tab says so";
  type("DecksToUseInput", "2");
  type("DeckPenetrationInput", "60");
  press("RampPreset1");
  startRun("4");
  EXPECT_FALSE(named("BestChartLine")->activeSelf()) << "the chart shown is the one the run plays";
  const SimStrategyChart twoDeck = SimStrategyChart::GenerateStrategyLists(true, true, false, false, true);
  EXPECT_EQ(sim().currentRun()->chart().hardBSList, twoDeck.hardBSList);
  EXPECT_EQ(sim().strategyChart.hardBSList, twoDeck.hardBSList);
  EXPECT_EQ(textOf("H99"), "Rs");
  EXPECT_EQ(textOf("H10"), "Dh");  // two decks double 9 against a 2
  EXPECT_EQ(sim().currentRun()->ramp().betRampList, BettingRamp::preset(1).betRampList);
  waitForResults();
  press("clearResultsButton");

  // With the custom chart chosen, the edit is what the run plays.
  press("CustomStrategyButton");
  press("H99");
  EXPECT_FALSE(named("BestChartLine")->activeSelf());
  SimStrategyChart edited = sim().strategyChart;
  ASSERT_EQ(edited.cell(ChartKind::Hard, 99), ActionSurrenderElseSplit);
  startRun("4");
  EXPECT_EQ(sim().currentRun()->chart().hardBSList, edited.hardBSList);
  EXPECT_EQ(textOf("H99"), "Rp");
  waitForResults();
  EXPECT_NE(textOf("SimRulesText").find("Basic Strategy Chart Used: Custom"), std::string::npos);
}

// A run counter at the largest int (a long life, or a damaged file) stays there.
TEST_F(SimulatorScreenThreaded, TheRunCounterStopsAtTheLargestInt) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  AppController::app->totalSimulations = kLargest - 1;
  for (int runs = 0; runs < 2; ++runs) {
    startRun("4");
    EXPECT_EQ(AppController::app->totalSimulations, kLargest);
    EXPECT_EQ(savedStats().totalSimulations, kLargest);
    waitForResults();
    EXPECT_EQ(textOf("simsRunText"), "Sims Run: 2147483647");
    press("clearResultsButton");
  }
}

TEST_F(SimulatorScreenThreaded, LeavingMidRunReturnsWithinAFrameAndTheNextVisitStartsClean) {
  // Left while the engines are still being built (their pauses cut short), and while they play.
  for (bool playing : {false, true}) {
    sim().runOptions.engineGap = std::chrono::milliseconds(100);
    startRun("250000");
    if (playing) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (sim().currentRun()->progress() == 0 && std::chrono::steady_clock::now() < until) run->frame();
      ASSERT_GT(sim().currentRun()->progress(), 0);
    }
    const auto before = std::chrono::steady_clock::now();
    run->frameWith([](engine::Input& in) { in.pressKey(engine::Key::Back); });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    EXPECT_EQ(engine->sceneManager.activeBuildIndex(), 0) << playing;
    EXPECT_LT(seconds, 2.0) << "leaving joins the run's threads within the frame";

    openSimulator();
    EXPECT_EQ(sim().currentRun(), nullptr);
    EXPECT_EQ(sim().progress, 0);
    EXPECT_FALSE(sim().showingResults);
    EXPECT_FALSE(onScreen("resultsDisplay"));
    EXPECT_TRUE(onScreen("SimSettingsDisplay"));
    EXPECT_TRUE(button("backButton").interactable);
    EXPECT_EQ(named("ShoesToRunInput")->get<engine::InputField>()->text(), "10000");
    run->frames(30);
    EXPECT_FALSE(sim().showingResults);
  }
  EXPECT_EQ(AppController::app->totalSimulations, 2);
}

TEST_F(SimulatorScreenThreaded, EveryStepThatHandlersListsOnTheResultsCanBePlayedAndNoneBeforeThem) {
  std::ostringstream out;
  engine::ScriptRunner script{*engine, *run, nullptr, out};
  auto listed = [&] {
    out.str("");
    EXPECT_TRUE(script.step("handlers"));
    std::vector<std::string> steps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) steps.push_back(line.substr(0, line.find("  #")));
    return steps;
  };
  auto contains = [](const std::vector<std::string>& steps, const std::string& step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  };
  // The chart and ramp tabs visited and edited, and the run started from the ramp tab.
  auto runFromTheRampTab = [&] {
    sim().runOptions.engineGap = std::chrono::milliseconds(200);
    for (const char* step :
         {"type ShoesToRunInput 8", "click settingsButtonPress 3", "press H44", "click settingsButtonPress 2",
          "click BettingRampButtonPress 3", "click runSimButtonPress"})
      ASSERT_TRUE(script.step(step)) << step << ": " << out.str();
  };

  // While the shoes are played the results' buttons are not there for either.
  runFromTheRampTab();
  EXPECT_FALSE(contains(listed(), "click resultsPagePress 1"));
  out.str("");
  EXPECT_FALSE(script.step("click resultsPagePress 1"));
  EXPECT_EQ(out.str(), "script: the button for 'resultsPagePress 1' is off screen\n");

  waitForResults();
  run->frame();
  const std::vector<std::string> onResults = listed();
  EXPECT_TRUE(contains(onResults, "click resultsPagePress 1"));
  for (const std::string& step : onResults) {
    SCOPED_TRACE(step);
    openSimulator();
    runFromTheRampTab();
    waitForResults();
    run->frame();
    out.str("");
    EXPECT_TRUE(script.step(step)) << out.str();
  }
}
}  // namespace

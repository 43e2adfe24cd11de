// The simulator's layout on every screen, checked as a player sees it (support/LayoutCheck.h):
// each settings tab with its longest texts, the chart editor with every preset, the error box
// with its longest message, a run in progress, each results page of a real run, the share notice,
// the notice of a run whose save fails over the run, its results, every settings tab and the guide,
// and every page of the guide.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Notice.h"
#include "engine/Script.h"
#include "engine/sdl/SdlBackend.h"
#include "support/LayoutCheck.h"
#include "support/SaveFailure.h"
#include "support/SimulatorFixture.h"

namespace {
using testing_support::LayoutCheck;
using testing_support::LayoutRules;
using testing_support::LayoutScreen;

LayoutRules simulatorRules() {
  LayoutRules rules;
  // The bar grows along its track; the results lie on their panel.
  rules.backdrops = {"ProgressTrack", "ResultsBackdrop"};
  return rules;
}

class SimulatorLayout : public testing_support::SimulatorFixture,
                        public testing::WithParamInterface<LayoutScreen> {
 protected:
  // The fixture opened the simulator before the check set the screen: open it again.
  SimulatorLayout() { openSimulator(); }

  /// Presses a button as a finger would: it must be on screen, uncovered and pressable.
  void tap(const std::string& name) {
    std::ostringstream messages;
    engine::ScriptRunner script(*engine, *run, nullptr, messages);
    ASSERT_TRUE(script.step("press " + name)) << messages.str();
    run->frame();
  }
  /// Types into an input as a player does, one key at a time.
  void typeInto(const std::string& field, const std::string& text) {
    auto* f = named(field)->get<engine::InputField>();
    f->setText("");
    f->type(text);
    f->endEdit();
    run->frame();
  }
  /// Nothing a player sees lies where the scene puts its notices now.
  void expectNoticeAreaClear(const std::string& state) {
    const engine::Object* found = engine::Notice::area(engine->world);
    ASSERT_NE(found, nullptr) << state << ": a notice area";
    const engine::Object& area = *found;
    const engine::Vec3 p = area.position(), scale = area.lossyScale();
    const float hw = area.size.x * scale.x / 2, hh = area.size.y * scale.y / 2;
    const engine::sdl::DrawnBox box{p.x - hw, p.y - hh, p.x + hw, p.y + hh};
    EXPECT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= static_cast<float>(GetParam().width) &&
                box.y1 <= static_cast<float>(GetParam().height))
        << state << ": the notice area lies on screen";
    for (const auto& e : layout.elements())
      if (e.kind != testing_support::LayoutElement::Kind::Backdrop && e.box.x0 < box.x1 - 1 &&
          box.x0 < e.box.x1 - 1 && e.box.y0 < box.y1 - 1 && box.y0 < e.box.y1 - 1)
        ADD_FAILURE() << GetParam().name << ", " << state << ": " << e.object->name()
                      << " lies in the notice area";
  }
  void waitForSlide() {
    for (int frame = 0; frame < 200 && sim().pageTransitioning; ++frame) run->frame();
  }

  LayoutCheck layout{*engine, GetParam(), "SimulatorLayout", simulatorRules()};
};

const std::vector<std::string> kTopBar = {"Title", "backButton", "simsRunText"};
std::vector<std::string> withTopBar(std::vector<std::string> names) {
  names.insert(names.end(), kTopBar.begin(), kTopBar.end());
  return names;
}

TEST_P(SimulatorLayout, EverySettingsTab) {
  // The widest inputs the fields take, and the longest hint.
  for (const char* field :
       {"ShoesToRunInput", "DecksToUseInput", "DeckPenetrationInput", "BettingUnitInput", "MinBetInput"})
    typeInto(field, "8888888888");
  layout.check("basics",
               withTopBar({"BasicsBtn", "TableRulesBtn", "BettingBtn", "BasicStrategyBtn", "CardCountingBtn",
                           "ShoesToRunInput", "DecksToUseInput", "DeckPenetrationInput",
                           "deckPenetrationText", "BasicsHelp", "runSimButton", "GuideButton"}));

  tap("TableRulesBtn");
  layout.check("table rules",
               withTopBar({"H17YesButton", "H17NoButton", "Splits1Button", "Splits2Button", "Splits3Button",
                           "DASYesButton", "DASNoButton", "LSYesButton", "LSNoButton", "DoubleOnAnyButton",
                           "DoubleOn911Button", "DoubleOn1011Button", "BJPayout32Button", "BJPayout65Button",
                           "BJPayout21Button"}));

  tap("BettingBtn");
  tap("RampPreset2");  // the widest steps: 20 units
  layout.check("betting", withTopBar({"BettingUnitInput", "MinBetInput", "RampCaption", "RampStepCaption0",
                                      "RampStepCaption8", "BetRampStep0", "BetRampStep8", "RampPreset0",
                                      "RampPreset3"}));

  tap("CardCountingBtn");
  layout.check("counting",
               withTopBar({"UseIndexesYesButton", "UseIndexesNoButton", "CamouflageYesButton",
                           "CamouflageNoButton", "RoundButton", "FloorButton", "TruncateButton",
                           "QuarterDecksButton", "HalfDecksButton", "FullDecksButton", "CountingHelp"}));
}

TEST_P(SimulatorLayout, TheChartEditorWithEveryPreset) {
  tap("BasicStrategyBtn");
  const std::vector<std::string> editor = withTopBar(
      {"UseBestStrategyButton", "CustomStrategyButton", "ChartPreset0", "ChartPreset9", "HardChartTitle",
       "SoftChartTitle", "PairChartTitle", "H0", "H109", "S0", "S79", "P0", "P79"});
  layout.check("chart", editor);
  // With Best chosen, every preset but the start rules' chart brings up the line that a run
  // plays the best chart instead.
  std::vector<std::string> replaced = editor;
  replaced.push_back("BestChartLine");
  for (int preset = 0; preset <= 9; ++preset) {
    tap("ChartPreset" + std::to_string(preset));
    layout.check("chart preset " + std::to_string(preset), preset == 0 ? editor : replaced);
  }
  tap("CustomStrategyButton");
  layout.check("chart custom", editor);
}

TEST_P(SimulatorLayout, TheErrorBoxWithItsLongestMessage) {
  typeInto("ShoesToRunInput", "3");
  typeInto("DecksToUseInput", "2");
  typeInto("DeckPenetrationInput", "99");
  typeInto("BettingUnitInput", "0");
  typeInto("MinBetInput", "0");
  tap("runSimButton");
  ASSERT_NE(textOf("ErrorText").find("Table Minimum"), std::string::npos);
  layout.check("error box", {"ErrorTitle", "ErrorText", "ErrorOkButton"});
}

TEST_P(SimulatorLayout, ARunInProgressAndItsResults) {
  // A long run, caught while its bar grows, then left (leaving stops it).
  typeInto("ShoesToRunInput", "250000");
  tap("runSimButton");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (sim().progress < 30 && std::chrono::steady_clock::now() < until) run->frame();
  layout.check("running", withTopBar({"LoadingTitle", "ProgressTrack", "ProgressFill", "LoadingHint"}));
  expectNoticeAreaClear("running");
  openSimulator();

  // A real run with the largest figures: the most shoes, the biggest bets and ramp.
  typeInto("ShoesToRunInput", "250000");
  typeInto("BettingUnitInput", "100");
  typeInto("MinBetInput", "100");
  tap("BettingBtn");
  tap("RampPreset3");
  tap("CardCountingBtn");
  tap("UseIndexesYesButton");
  tap("runSimButton");
  waitForResults();
  // Once the results show, the full bar is drawn under the felt, where nothing sees it.
  layout.rules().mayOverlap.push_back({"progressbar", "*"});
  const std::vector<std::string> pages = {"ResultsPageButton0", "ResultsPageButton1", "ResultsPageButton2",
                                          "clearResultsButton", "shareButton"};
  auto page = [&](std::vector<std::string> names) {
    names.insert(names.end(), pages.begin(), pages.end());
    return withTopBar(names);
  };
  layout.check("results summary", page({"PlayLabels", "BasicResultsText", "BetLabels", "BetResultsText",
                                        "ShoeLabels", "ShoeResultsText"}));
  expectNoticeAreaClear("results summary");
  tap("ResultsPageButton1");
  layout.check("results hands and rules", page({"HandLabels", "HandResultsText", "SimRulesText"}));
  expectNoticeAreaClear("results hands and rules");
  tap("ResultsPageButton2");
  layout.check(
      "results by count and card",
      page({"TrueCountLabels", "TCResultsFreq1Text", "TCResultsEV1Text", "UpCardLabels",
            "dealerShowingOccText", "dealerShowingBustText", "dealerShowingPWinText", "UpCardNote"}));
  expectNoticeAreaClear("results by count and card");

  // Share puts the report on the clipboard and says so in a notice.
  engine->platformServices.shell = layout.backend().desktopShell();
  tap("shareButton");
  layout.check("share notice", page({engine::Notice::kObjectName}));
}

// A run counts itself and saves the count as it starts; when the save cannot be written, the notice
// lies clear of the run, of its results and, once they are cleared, of every settings tab and
// the guide, a press away each while it shows.
TEST_P(SimulatorLayout, TheSaveNoticeOfARunOverTheRunTheResultsAndTheSettings) {
  testing_support::blockSaves(*engine);
  typeInto("ShoesToRunInput", "4");
  tap("runSimButton");
  ASSERT_TRUE(sim().runInProgress());
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, running",
               withTopBar({engine::Notice::kObjectName, "LoadingTitle", "ProgressTrack", "LoadingHint"}));
  waitForResults();
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.rules().mayOverlap.push_back({"progressbar", "*"});  // the full bar, under the results' felt
  layout.check("save notice, results",
               withTopBar({engine::Notice::kObjectName, "PlayLabels", "BasicResultsText",
                           "clearResultsButton", "shareButton", "ResultsPageButton0"}));
  layout.rules().mayOverlap.pop_back();
  tap("clearResultsButton");
  const struct {
    const char* tab;
    const char* state;
    const char* shown;
  } tabs[] = {{"BasicsBtn", "basics", "ShoesToRunInput"},
              {"TableRulesBtn", "table rules", "DASYesButton"},
              {"BettingBtn", "betting", "RampPreset0"},
              {"BasicStrategyBtn", "chart", "ChartPreset9"},
              {"CardCountingBtn", "counting", "CountingHelp"}};
  for (const auto& t : tabs) {
    if (button(t.tab).interactable) tap(t.tab);
    ASSERT_TRUE(testing_support::saveNoticeShown(engine->world)) << t.state;
    layout.check(std::string("save notice, ") + t.state,
                 withTopBar({engine::Notice::kObjectName, t.shown, "runSimButton", "GuideButton"}));
  }
  tap("GuideButton");
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, guide",
               {engine::Notice::kObjectName, "GuideTitle", "GuidePages", "NextPageButton"});
}

TEST_P(SimulatorLayout, EveryPageOfTheGuide) {
  tap("GuideButton");
  const int pages = static_cast<int>(sim().guideList.size());
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) {
      tap("NextPageButton");
      waitForSlide();
    }
    const std::string name = std::to_string(page);
    layout.check("guide page " + name, {"GuideTitle", "GuideHead" + name, "GuideText" + name,
                                        "PreviousPageButton", "NextPageButton", "GuidePages", "backButton"});
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SimulatorLayout, testing::ValuesIn(testing_support::kLayoutScreens),
                         testing_support::screenName);
}  // namespace

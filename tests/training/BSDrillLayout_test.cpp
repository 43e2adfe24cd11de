// The basic-strategy drill's layout on every screen, checked as a player sees it
// (support/LayoutCheck.h): the rules and hand-type pages, a hand with each set of action buttons,
// right and wrong feedback with the longest best play, the finished panel, the errors list with
// its longest line, the help panels, the chart viewer with every chart, its sections and the
// legend, and the notice of a save that fails as the drill starts, over each page it then shows.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/cards/ActionCode.h"
#include "engine/Script.h"
#include "support/DrillFixture.h"
#include "support/LayoutCheck.h"
#include "support/SaveFailure.h"
#include "training/BSStandardDrillController.h"

namespace {
using testing_support::LayoutCheck;
using testing_support::LayoutScreen;

constexpr int kSceneBSDrill = 6;

class BSDrillLayout : public testing_support::DrillFixture, public testing::WithParamInterface<LayoutScreen> {
 protected:
  BSDrillLayout() { open(kSceneBSDrill); }

  static BSStandardDrillController& drill() {
    return *engine::world().findAny("BSStandardDrillController")->get<BSStandardDrillController>();
  }
  /// Presses a button as a finger would: on screen, uncovered and pressable.
  void tap(const std::string& name) {
    std::ostringstream messages;
    engine::ScriptRunner script(*engine, *run, nullptr, messages);
    ASSERT_TRUE(script.step("press " + name)) << messages.str();
    run->frame();
  }
  /// The button of an action (1 hit, 2 stand, 3 double, 5 split, 7 surrender).
  static std::string buttonOf(int action) {
    switch (action) {
      case ActionHit:
        return "HitButton";
      case ActionStand:
        return "StandButton";
      case ActionDouble:
        return "DoubleButton";
      case ActionSplit:
        return "splitBtn";
      default:
        return "surrenderBtn";
    }
  }
  /// Answers the hand on screen and waits out the pause after it.
  void answer(bool right) {
    const int best = drill().currBestAction;
    tap(buttonOf(right ? best : best == ActionHit ? ActionStand : ActionHit));
    run->seconds(right ? 1.02 : 2.02);
  }
  /// Puts a hand of a kind (0 hard, 1 soft, 2 pair) at the front of its list and deals it.
  static void dealHand(int kind, int handNumber) {
    BSStandardDrillController& d = drill();
    auto& hands = kind == 0 ? d.hardHandsLeft : kind == 1 ? d.softHandsLeft : d.pairHandsLeft;
    hands.insert(hands.begin(), handNumber);
    d.getRandomHand();
  }

  LayoutCheck layout{*engine, GetParam(), "BSDrillLayout", {}};
};

const std::vector<std::string> kTopBar = {"BackButton", "Title", "SettingsButton", "HelpButton", "soundBtn"};
const std::vector<std::string> kScore = {"ScorePanel",       "handTypeResultTxt", "handsLeftResultTxt",
                                         "correctResultTxt", "wrongResultTxt",    "accuracyResultTxt",
                                         "handResultTxt",    "YouChoseResultTxt", "YouShouldResultTxt"};
std::vector<std::string> drillScreen(std::vector<std::string> names) {
  for (const auto* list : {&kTopBar, &kScore}) names.insert(names.end(), list->begin(), list->end());
  for (const char* name : {"ErrorsButton", "ChartButton", "resetBtn", "dCard", "pCard1", "pCard2"})
    names.push_back(name);
  return names;
}

TEST_P(BSDrillLayout, TheSettingsPagesAndTheirHelp) {
  const std::vector<std::string> rules = {
      "backCloseBtn",     "SettingsHelpButton", "RulesTitle", "DecksLabel", "MultiDecksBtn",
      "DoubleDecksBtn",   "H17Label",           "H17YesBtn",  "H17NoBtn",   "DASLabel",
      "DASYesBtn",        "DASNoBtn",           "LSLabel",    "LSYesBtn",   "LSNoBtn",
      "RulesChartButton", "NextButton"};
  layout.check("rules", rules);
  tap("SettingsHelpButton");
  layout.check("rules help", {"SettingsHelpTitle", "SettingsHelpBody", "SettingsHelpCloseButton"});
  tap("SettingsHelpCloseButton");
  tap("NextButton");
  layout.check("hand types", {"backCloseBtn", "SettingsHelpButton", "HandTypesTitle", "HandTypesBody",
                              "AllHandsBtn", "HardHandsBtn", "SoftHandsBtn", "PairHandsBtn"});
  // Closed after a visit's first next, the panel shows its close face.
  tap("HardHandsBtn");
  tap("SettingsButton");
  layout.check("rules, drill started", rules);
}

TEST_P(BSDrillLayout, AHandWithEachSetOfActionButtonsAndItsFeedback) {
  // Late surrender on: five buttons for a pair, four for any other hand.
  tap("LSYesBtn");
  tap("NextButton");
  tap("PairHandsBtn");
  const std::vector<std::string> all = {"HitButton", "StandButton", "DoubleButton", "splitBtn",
                                        "surrenderBtn"};
  layout.check("pair with surrender", drillScreen(all));
  answer(true);
  layout.check("pair answered", drillScreen(all));

  tap("SettingsButton");
  tap("NextButton");
  tap("HardHandsBtn");
  dealHand(0, 0 * 10 + 9);  // 17 against a 2: stand
  layout.check("hard with surrender", drillScreen(all));
  // The longest words of the score's last mistake and of the best play.
  tap("surrenderBtn");
  layout.check("wrong, you chose surrender", drillScreen({"wrongImg", "bestActionDisplay", "bestActionTxt"}));
  run->seconds(2.02);
  dealHand(0, 8 * 10 + 8);  // 16 against a ten: surrender
  tap("HitButton");
  layout.check("wrong, you should surrender",
               drillScreen({"wrongImg", "bestActionDisplay", "bestActionTxt"}));
  run->seconds(2.02);
  tap(buttonOf(drill().currBestAction));
  layout.check("right", drillScreen({"correctImg", "bestActionDisplay", "bestActionTxt"}));
  run->seconds(1.02);

  // Late surrender off: no surrender button.
  tap("SettingsButton");
  tap("LSNoBtn");
  tap("NextButton");
  tap("SoftHandsBtn");
  layout.check("soft without surrender",
               drillScreen({"HitButton", "StandButton", "DoubleButton", "splitBtn"}));
  tap("soundBtn");
  layout.check("sound off", drillScreen({"HitButton", "StandButton", "DoubleButton", "splitBtn"}));
}

TEST_P(BSDrillLayout, TheFinishedPanelTheErrorsListAndTheHelp) {
  tap("NextButton");
  tap("SoftHandsBtn");
  // A hundred wrong answers, so the list holds the longest lines (three-digit numbers).
  for (int wrong = 0; wrong < 100; ++wrong) answer(false);
  while (!drill().softHandsLeft.empty() || drill().actionBtns->activeSelf()) answer(true);
  layout.check("finished", drillScreen({"finishedDisplay", "FinishedTitle", "FinishedErrorsButton",
                                        "FinishedAgainButton"}));
  tap("FinishedErrorsButton");
  ASSERT_EQ(drill().errorLines.size(), 100u);
  layout.check("errors", {"ErrorsTitle", "ErrorsHeader", "ErrorsScrollView", "ErrorsCloseButton"});
  tap("ErrorsCloseButton");
  tap("HelpButton");
  layout.check("help", {"MainHelpTitle", "MainHelpBody", "MainHelpCloseButton"});
  tap("MainHelpCloseButton");
  tap("FinishedAgainButton");
  layout.check("drill again", drillScreen({"HitButton", "StandButton", "DoubleButton", "splitBtn"}));
}

TEST_P(BSDrillLayout, TheChartViewerWithEveryChartAndTheLegend) {
  const std::vector<std::string> viewer = {"ChartViewTitle",    "BSChartScrollView", "strategyChartImg",
                                           "ChartHardButton",   "ChartSoftButton",   "ChartPairsButton",
                                           "ChartLegendButton", "ChartCloseButton"};
  const struct {
    const char* button;
    const char* name;
  } decks[] = {{"MultiDecksBtn", "multi-deck"}, {"DoubleDecksBtn", "two decks"}},
    h17[] = {{"H17YesBtn", "H17"}, {"H17NoBtn", "S17"}},
    das[] = {{"DASYesBtn", "DAS"}, {"DASNoBtn", "no DAS"}},
    ls[] = {{"LSYesBtn", "surrender"}, {"LSNoBtn", "no surrender"}};
  const char* sections[] = {"ChartHardButton", "ChartSoftButton", "ChartPairsButton"};
  for (const auto& d : decks)
    for (const auto& h : h17)
      for (const auto& a : das)
        for (const auto& l : ls) {
          for (const auto* rule : {&d, &h, &a, &l})
            if (engine::world().findAny(rule->button)->get<engine::Button>()->interactable) tap(rule->button);
          tap("RulesChartButton");
          const std::string chart = std::string(d.name) + ", " + h.name + ", " + a.name + ", " + l.name;
          // Every chart at its hard totals; the first with surrender and the first without at
          // every section (their keys differ).
          const bool first = &d == decks && &h == h17 && &a == das;
          for (int section = 0; section < (first ? 3 : 1); ++section) {
            tap(sections[section]);
            layout.check("chart " + chart + ", " + std::to_string(section), viewer);
          }
          tap("ChartCloseButton");
        }
  tap("RulesChartButton");
  tap("ChartLegendButton");
  layout.check("legend", {"LegendPicture", "LegendCloseButton"});
}

// The rules' Next saves them as the drill starts. When the save cannot be written, the notice lies
// clear of the hand types, of a hand with its buttons and its feedback, and of the rules again.
TEST_P(BSDrillLayout, TheSaveNoticeAsTheDrillStarts) {
  testing_support::blockSaves(*engine);
  tap("LSYesBtn");  // every action button
  tap("NextButton");
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, hand types",
               {engine::Notice::kObjectName, "HandTypesTitle", "HandTypesBody", "AllHandsBtn", "PairHandsBtn",
                "backCloseBtn", "SettingsHelpButton"});
  tap("PairHandsBtn");
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, hand", drillScreen({engine::Notice::kObjectName, "HitButton", "StandButton",
                                                 "DoubleButton", "splitBtn", "surrenderBtn"}));
  const int best = drill().currBestAction;
  tap(buttonOf(best == ActionSurrender ? ActionHit : ActionSurrender));
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, wrong",
               drillScreen({engine::Notice::kObjectName, "wrongImg", "bestActionDisplay", "bestActionTxt"}));
  run->seconds(2.02);
  tap("SettingsButton");
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, rules",
               {engine::Notice::kObjectName, "RulesTitle", "DecksLabel", "MultiDecksBtn", "LSNoBtn",
                "RulesChartButton", "NextButton", "backCloseBtn"});
}

INSTANTIATE_TEST_SUITE_P(Screens, BSDrillLayout, testing::ValuesIn(testing_support::kLayoutScreens),
                         testing_support::screenName);
}  // namespace

// The simulator screen through its own buttons and fields: the start values, the input checks
// and their error box, the option handlers, the tabs, the penetration hint, the chart and ramp
// editors, the progress bar, the guide's paging and the way back.

#include "simulator/SimulationController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ChartActionStyle.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "simulator/SimulatorScreen.h"
#include "simulator/engine/SimResultsText.h"
#include "support/SimulatorFixture.h"

namespace {
using testing_support::SimulatorFixture;

// Drives the simulator screen built by the fixture and reads back labels, button states, sound
// clips, the settings record, the strategy chart and the bet ramp. Most tests act by pressing a
// named button or typing into a field, then compare what is drawn with what the controller holds,
// so a label and its stored value cannot drift apart. The clip list is drained by takeClips, so
// tests empty it just before the action whose sounds they check. Steps within a test build on each
// other: settings, chart edits and guide page carry over from one table row to the next, which
// makes row order significant.
class SimulatorScreenTest : public SimulatorFixture {};

TEST_F(SimulatorScreenTest, AVisitStartsOnTheBasicsTabWithTheStartValues) {
  EXPECT_EQ(named("ShoesToRunInput")->get<engine::InputField>()->text(), "10000");
  EXPECT_EQ(named("DecksToUseInput")->get<engine::InputField>()->text(), "6");
  EXPECT_EQ(named("BettingUnitInput")->get<engine::InputField>()->text(), "5");
  EXPECT_EQ(named("MinBetInput")->get<engine::InputField>()->text(), "5");
  EXPECT_EQ(named("DeckPenetrationInput")->get<engine::InputField>()->text(), "75");
  // The upper limit belongs to the six decks already in the decks field; two decks would give 65
  // and eight would give 90.
  EXPECT_EQ(textOf("deckPenetrationText"), "Min: 0, Max: 85");

  for (const char* name : {"H17YesButton", "Splits3Button", "UseBestStrategyButton", "DASYesButton",
                           "LSNoButton", "DoubleOnAnyButton", "BJPayout32Button", "UseIndexesNoButton",
                           "FloorButton", "HalfDecksButton", "CamouflageNoButton", "BasicsBtn"})
    EXPECT_TRUE(chosen(name)) << name;
  for (const char* name : {"H17NoButton", "Splits1Button", "CustomStrategyButton", "LSYesButton",
                           "BJPayout65Button", "RoundButton", "FullDecksButton", "TableRulesBtn"})
    EXPECT_FALSE(chosen(name)) << name;
  EXPECT_TRUE(named("BasicsSettingDisplay")->activeSelf());
  for (const char* page : {"TableRulesSettingDisplay", "BettingSettingDisplay", "BasicStrategySettingDisplay",
                           "CardCountingSettingDisplay"})
    EXPECT_FALSE(named(page)->activeSelf()) << page;

  EXPECT_TRUE(onScreen("SimSettingsDisplay"));
  EXPECT_FALSE(onScreen("resultsDisplay"));
  EXPECT_FALSE(onScreen("ErrorBoxDisplay"));
  EXPECT_FALSE(onScreen("LoadingSimDisplay"));
  EXPECT_TRUE(button("runSimButton").interactable);
  EXPECT_TRUE(button("backButton").interactable);
  EXPECT_FALSE(button("shareButton").interactable);
  EXPECT_EQ(textOf("simsRunText"), "Sims Run: 0");
  // The bar is drawn by its x scale, so zero progress means a width of zero rather than a hidden
  // object.
  EXPECT_EQ(named("progressbar")->localScale.x, 0.0f);

  // The chart on the cells is the multi-deck H17 chart with double after split, the ramp flat.
  const SimStrategyChart preset0 = *SimStrategyChart::preset(0);
  EXPECT_EQ(sim().strategyChart.hardBSList, preset0.hardBSList);
  // Cells are numbered row by row with ten dealer cards to a row, so 110 hard cells make 11 rows
  // and 80 soft or pair cells make 8. H99 is row 9, column 9, the ace column.
  EXPECT_EQ(sim().hardButtons.size(), 110u);
  EXPECT_EQ(sim().softButtons.size(), 80u);
  EXPECT_EQ(sim().pairButtons.size(), 80u);
  EXPECT_EQ(textOf("H99"), "Rs");  // hard 17 against an ace
  EXPECT_EQ(textOf("P59"), "Rp");  // 8,8 against an ace
  EXPECT_EQ(textOf("S0"), "H");
  EXPECT_EQ(sim().betRamp.betRampList, BettingRamp().betRampList);
  // Nine buttons stand for a longer ramp list, so the labels are checked apart from the list
  // itself.
  for (int step = 0; step < 9; ++step) EXPECT_EQ(textOf("BetRampStep" + std::to_string(step)), "1");
}

TEST_F(SimulatorScreenTest, EachInputCheckShowsItsMessageInTheErrorBox) {
  // All five fields are kept as text because some rows hold input that is not a number, and the
  // message must match in full, including the newline that ends each complaint.
  struct Case {
    const char *shoes, *decks, *unit, *minimum, *penetration;
    std::string message;
  };
  // Rows sit just outside the limits: 3 and 250001 shoes, or 66 percent with two decks where the
  // limit is 65. Text that does not parse, such as 250,000 with its comma, gives the general
  // message alone. With 9 decks only the deck complaint appears although 95 is above every
  // penetration limit, since that limit depends on a valid deck count. The last row shows that
  // complaints add up in a fixed order: shoes, decks, unit, minimum.
  const Case cases[] = {
      {"3", "6", "5", "5", "75", "Number of Shoes must be between 4 and 250,000!\n"},
      {"250001", "6", "5", "5", "75", "Number of Shoes must be between 4 and 250,000!\n"},
      {"250,000", "6", "5", "5", "75", "There is an issue with one of your inputs!\n"},
      {"10000", "9", "5", "5", "95", "Decks in a Shoe must be between 2 and 8!\n"},
      {"10000", "2", "5", "5", "66", "Deck Penetration must be between 0 and 65!\n"},
      {"10000", "6", "5", "5", "-5", "Deck Penetration must be between 0 and 85!\n"},
      {"10000", "6", "0", "5", "75", "Bet Unit must be between 1 and 100!\n"},
      {"10000", "6", "5", "101", "75", "Table Minimum must be between 1 and 100!\n"},
      {"10000", "6", "x", "5", "75", "There is an issue with one of your inputs!\n"},
      {"1", "1", "0", "0", "75",
       "Number of Shoes must be between 4 and 250,000!\nDecks in a Shoe must be between 2 and 8!\n"
       "Bet Unit must be between 1 and 100!\nTable Minimum must be between 1 and 100!\n"},
  };
  for (const Case& c : cases) {
    type("ShoesToRunInput", c.shoes);
    type("DecksToUseInput", c.decks);
    type("BettingUnitInput", c.unit);
    type("MinBetInput", c.minimum);
    type("DeckPenetrationInput", c.penetration);
    // Drops clips left over from typing and from the previous row, so the check below sees the Run
    // press alone.
    takeClips();
    press("runSimButton");
    EXPECT_EQ(takeClips(), std::vector<std::string>{"button"});
    EXPECT_TRUE(onScreen("ErrorBoxDisplay")) << c.message;
    EXPECT_EQ(textOf("ErrorText"), c.message);
    // Nothing else changes: the settings stay shown, Run and Back pressable, nothing counted.
    EXPECT_TRUE(onScreen("SimSettingsDisplay"));
    EXPECT_TRUE(button("runSimButton").interactable);
    EXPECT_TRUE(button("backButton").interactable);
    // A rejected press must not create a run at all, so there is nothing to cancel or count
    // afterwards.
    EXPECT_EQ(sim().currentRun(), nullptr);
    EXPECT_EQ(AppController::app->totalSimulations, 0);
    press("ErrorOkButton");
    EXPECT_FALSE(onScreen("ErrorBoxDisplay"));
    // Closing the box keeps the rejected text in the field, so the user can correct it instead of
    // typing it again.
    EXPECT_EQ(named("ShoesToRunInput")->get<engine::InputField>()->text(), c.shoes);
  }
  // The values read stay in the settings record; the next press reads all five again.
  EXPECT_EQ(sim().settings.numShoes, 1);
  EXPECT_EQ(sim().settings.decksToUse, 1);
  // Either no data file exists or it holds a total of zero. The file test comes first so that the
  // saved record is read only when there is one.
  EXPECT_FALSE(folder.files->fileExists("/appdata/bj_trelvana_data_v1.dat") &&
               savedStats().totalSimulations != 0);

  // A rejected run followed by Back opens the start menu.
  press("runSimButton");
  press("backButton");
  // Build index 0 is the start menu scene. The rejected run must not hold Back on this screen.
  EXPECT_EQ(engine->sceneManager.activeBuildIndex(), 0);
}

TEST_F(SimulatorScreenTest, OptionHandlersSetTheRunsRulesAndTheirSummaryLines) {
  // One handler call with the button it must mark, the buttons of the same group it must clear,
  // and the text it must produce in the summary.
  struct Case {
    const char* handler;
    int code;
    const char* chosenButton;
    std::vector<const char*> others;
    const char* summaryLine;  // in the rules summary of a run with these settings
  };
  // Codes count from the first choice, and a code past the end falls to the last one: 7 gives H17
  // No, and 5 gives one split just as 2 does. Split codes run against the split count, so 0, 1 and
  // 2 mean 3, 2 and 1 splits. The last row of each handler decides the values checked after the
  // loop.
  const Case cases[] = {
      {"DealerHitSoft17Press", 1, "H17NoButton", {"H17YesButton"}, "Dealer Hit Soft 17: No\n"},
      {"DealerHitSoft17Press", 7, "H17NoButton", {"H17YesButton"}, "Dealer Hit Soft 17: No\n"},
      {"DealerHitSoft17Press", 0, "H17YesButton", {"H17NoButton"}, "Dealer Hit Soft 17: Yes\n"},
      {"SplitsAllowedPress", 2, "Splits1Button", {"Splits3Button", "Splits2Button"}, "Splits Allowed: 1\n"},
      {"SplitsAllowedPress", 5, "Splits1Button", {"Splits3Button", "Splits2Button"}, "Splits Allowed: 1\n"},
      {"SplitsAllowedPress", 1, "Splits2Button", {"Splits3Button", "Splits1Button"}, "Splits Allowed: 2\n"},
      {"SplitsAllowedPress", 0, "Splits3Button", {"Splits2Button", "Splits1Button"}, "Splits Allowed: 3\n"},
      {"DoubleAfterSplitPress", 1, "DASNoButton", {"DASYesButton"}, "Double After Split: No\n"},
      {"LateSurrenderPress", 0, "LSYesButton", {"LSNoButton"}, "Late Surrender: Yes\n"},
      {"DoubleOnPress",
       1,
       "DoubleOn911Button",
       {"DoubleOnAnyButton", "DoubleOn1011Button"},
       "Double On: 9-11\n"},
      {"DoubleOnPress",
       2,
       "DoubleOn1011Button",
       {"DoubleOnAnyButton", "DoubleOn911Button"},
       "Double On: 10,11\n"},
      {"BJPayoutPress",
       0,
       "BJPayout21Button",
       {"BJPayout32Button", "BJPayout65Button"},
       "Blackjack Pays: 2:1\n"},
      {"BJPayoutPress",
       2,
       "BJPayout65Button",
       {"BJPayout21Button", "BJPayout32Button"},
       "Blackjack Pays: 6:5\n"},
      {"UseIndexesPress", 0, "UseIndexesYesButton", {"UseIndexesNoButton"}, "Indexes Used: Yes\n"},
      {"CamouflageButtonPress", 0, "CamouflageYesButton", {"CamouflageNoButton"}, "Camouflage: Yes\n"},
      {"BSTypePress",
       1,
       "CustomStrategyButton",
       {"UseBestStrategyButton"},
       "Basic Strategy Chart Used: Custom"},
  };
  for (const Case& c : cases) {
    // The handlers are found by their published names and called with a plain code, which also
    // lets the rows pass codes beyond the listed choices.
    const engine::HandlerTable table = [] {
      engine::HandlerTable t;
      sim().publishHandlers(t);
      return t;
    }();
    takeClips();
    // std::get throws if the entry is not a handler taking an int, so a changed signature fails
    // here instead of calling the wrong kind of function.
    std::get<std::function<void(int)>> (*table.find(c.handler))(c.code);
    EXPECT_EQ(takeClips(), std::vector<std::string>{"switch"}) << c.handler;
    EXPECT_TRUE(chosen(c.chosenButton)) << c.handler << "(" << c.code << ")";
    for (const char* other : c.others)
      EXPECT_FALSE(chosen(other)) << c.handler << "(" << c.code << ") " << other;
    const std::string summary = SimResultsText::rulesSummary(sim().settings, sim().betRamp);
    // Searching for one line keeps each row independent of the options set by earlier rows. The
    // newline at the end of most expected lines also pins where the value stops.
    EXPECT_NE(summary.find(c.summaryLine), std::string::npos) << summary;
  }
  // The values the run copies, by the codes above (the last press of each option counts).
  const SimSettings& s = sim().settings;
  // True comes from the final H17 press with code 0, which undid the two No presses before it.
  EXPECT_TRUE(s.dealerSoft17);
  EXPECT_EQ(s.numSplitsAllowed, 3);
  EXPECT_FALSE(s.doubleAfterSplit);
  EXPECT_TRUE(s.surrenderAllowed);
  EXPECT_EQ(s.doubleAllowed, 2);
  // 6:5 is stored as the payout per unit bet, 6 / 5 = 1.2, and compared exactly with the float
  // constant.
  EXPECT_EQ(s.blackjackPayout, 1.2f);
  EXPECT_TRUE(s.useIndexes);
  EXPECT_TRUE(s.camouflageMode);
  // False means the custom chart; true means the best chart for the rules.
  EXPECT_FALSE(s.BasicStrategyType);
}

TEST_F(SimulatorScreenTest, RoundingOptionsStoreTheirOwnValues) {
  // The decks rounding stores 1 to 3 for codes 0 to 2; the true-count rounding stores the code.
  const std::pair<int, std::pair<const char*, int>> decks[] = {{0, {"QuarterDecksButton", 1}},
                                                               {1, {"HalfDecksButton", 2}},
                                                               {2, {"FullDecksButton", 3}},
                                                               {9, {"FullDecksButton", 3}}};
  for (const auto& [code, expected] : decks) {
    sim().AvgDecksRoundingPress(code);
    EXPECT_TRUE(chosen(expected.first)) << code;
    EXPECT_EQ(sim().settings.AvgDecksRound, expected.second) << code;
  }
  // Here 0, 1 and 2 are stored unchanged and anything else becomes 2, as -1 shows. Floor is the
  // start choice, so its row comes last, after Truncate has replaced it.
  const std::pair<int, std::pair<const char*, int>> counts[] = {{0, {"RoundButton", 0}},
                                                                {2, {"TruncateButton", 2}},
                                                                {-1, {"TruncateButton", 2}},
                                                                {1, {"FloorButton", 1}}};
  for (const auto& [code, expected] : counts) {
    sim().TrueCountRoundingPress(code);
    EXPECT_TRUE(chosen(expected.first)) << code;
    EXPECT_EQ(sim().settings.TrueCountRound, expected.second) << code;
  }
}

TEST_F(SimulatorScreenTest, TabsShowOnePageAtATime) {
  // The two arrays are parallel: tab i must open page i, and the loop compares them by that shared
  // index.
  const char* pages[] = {"BasicsSettingDisplay", "TableRulesSettingDisplay", "BettingSettingDisplay",
                         "BasicStrategySettingDisplay", "CardCountingSettingDisplay"};
  const char* tabs[] = {"BasicsBtn", "TableRulesBtn", "BettingBtn", "BasicStrategyBtn", "CardCountingBtn"};
  // The order never presses the tab that is already open. Basics, open at the start, is left first
  // and reached again from Card Counting, so its page has to be shown by a real change.
  for (int tab : {3, 1, 4, 0, 2}) {
    takeClips();
    press(tabs[tab]);
    EXPECT_EQ(takeClips(), std::vector<std::string>{"switch"});
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(named(pages[i])->activeSelf(), i == tab) << tab << " " << pages[i];
      EXPECT_EQ(chosen(tabs[i]), i == tab) << tab << " " << tabs[i];
    }
  }
}

TEST_F(SimulatorScreenTest, ThePenetrationHintFollowsTheDecksInput) {
  // The limit rises with the decks: 65, 75, 80, then 85 for five to seven and 90 for eight. Spaces
  // and a plus sign are accepted, but 6.5 must not be cut down to 6. The value 4294967302 is 2^32
  // + 6, which would pass as 6 decks if it were narrowed to 32 bits before the range check.
  const std::pair<const char*, const char*> cases[] = {
      {"2", "Min: 0, Max: 65"},        {"3", "Min: 0, Max: 75"},
      {"4", "Min: 0, Max: 80"},        {"5", "Min: 0, Max: 85"},
      {"7", "Min: 0, Max: 85"},        {"8", "Min: 0, Max: 90"},
      {" 8 ", "Min: 0, Max: 90"},      {"+8", "Min: 0, Max: 90"},
      {"abc", "Invalid Decks to Use"}, {"", "Invalid Decks to Use"},
      {"1", "Invalid Decks to Use"},   {"9", "Invalid Decks to Use"},
      {"6.5", "Invalid Decks to Use"}, {"4294967302", "Invalid Decks to Use"},
  };
  auto* decks = named("DecksToUseInput")->get<engine::InputField>();
  for (const auto& [typed, hint] : cases) {
    // Clearing the field first keeps the previous row's text from mixing with the new one.
    decks->setText("");
    decks->type(typed);  // the hint follows each change, before the edit ends
    EXPECT_EQ(textOf("deckPenetrationText"), hint) << "'" << typed << "'";
  }
}

TEST_F(SimulatorScreenTest, ChartCellsCycleByTheirLabelAndPresetsRestoreTheChart) {
  struct Step {
    const char* label;
    ActionCode code;
  };
  // Presses one cell once per step and checks both the label and the stored code. Each step starts
  // from the label the last press left, so a list must follow the cycle without gaps.
  const auto cycle = [&](const char* cell, ChartKind kind, int index, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      takeClips();
      press(cell);
      EXPECT_EQ(takeClips(), std::vector<std::string>{"switch"});
      EXPECT_EQ(textOf(cell), step.label) << cell;
      EXPECT_EQ(sim().strategyChart.cell(kind, index), step.code) << cell << " " << step.label;
    }
  };
  press("BasicStrategyBtn");
  // Hard 17 against an ace shows Rs as built, then Rp, then H.
  cycle("H99", ChartKind::Hard, 99, {{"Rp", ActionSurrenderElseSplit}, {"H", ActionHit}, {"S", ActionStand}});
  // A pair cell runs through all eight labels (4,4 against a 2 starts at H).
  cycle("P20", ChartKind::Pair, 20,
        {{"S", ActionStand},
         {"Dh", ActionDouble},
         {"Ds", ActionDoubleElseStand},
         {"P", ActionSplit},
         {"Rh", ActionSurrender},
         {"Rs", ActionSurrenderElseStand},
         {"Rp", ActionSurrenderElseSplit},
         {"H", ActionHit}});
  // A soft cell goes from Ds to Rh and from Rh back to H (A7 against a 2 shows Ds).
  cycle("S50", ChartKind::Soft, 50, {{"Rh", ActionSurrender}, {"H", ActionHit}});
  // The three charts have separate storage, so the hard and soft presses leave this pair cell
  // where its own full cycle ended.
  EXPECT_EQ(sim().strategyChart.cell(ChartKind::Pair, 20), ActionHit);

  // A preset replaces every edit, on the chart and on the cells.
  press("ChartPreset4");
  // The presses above left this cell at S, so H can only come from the preset being written to the
  // cells.
  EXPECT_EQ(textOf("H99"), "H");
  press("ChartPreset0");
  const SimStrategyChart preset0 = *SimStrategyChart::preset(0);
  EXPECT_EQ(sim().strategyChart.hardBSList, preset0.hardBSList);
  EXPECT_EQ(sim().strategyChart.softBSList, preset0.softBSList);
  EXPECT_EQ(sim().strategyChart.pairBSList, preset0.pairBSList);
  EXPECT_EQ(textOf("H99"), "Rs");
  EXPECT_EQ(textOf("S50"), "Ds");
  // A preset leaves the choice between the best and the custom chart alone.
  EXPECT_TRUE(sim().settings.BasicStrategyType);
  EXPECT_TRUE(chosen("UseBestStrategyButton"));
}

TEST_F(SimulatorScreenTest, ChartCellsShowEachActionInTheColourOfEveryChart) {
  press("BasicStrategyBtn");
  // A pair cell through its whole cycle shows every label once.
  for (int step = 0; step < 8; ++step) {
    // Eight presses take the cell from H through the other seven labels and back to H, so the
    // chart is unchanged when the loop below compares every cell.
    press("P20");
    const auto* cell = named("P20")->get<engine::Image>();
    // The expected colour is looked up from the code now in the chart, so a cell that changed its
    // label but kept its old colour fails.
    EXPECT_EQ(cell->color, chartCellStyle(sim().strategyChart.cell(ChartKind::Pair, 20), true).colour)
        << textOf("P20");
  }
  const std::pair<const std::vector<engine::Ref<engine::Button>>*, ChartKind> charts[] = {
      {&sim().hardButtons, ChartKind::Hard},
      {&sim().softButtons, ChartKind::Soft},
      {&sim().pairButtons, ChartKind::Pair}};
  for (const auto& [cells, kind] : charts)
    for (std::size_t i = 0; i < cells->size(); ++i) {
      const engine::Object& cell = (*cells)[i]->object();
      EXPECT_EQ(cell.get<engine::Image>()->color,
                chartCellStyle(sim().strategyChart.cell(kind, static_cast<int>(i)), true).colour)
          << cell.name();
      // The background varies with the action while the text uses one ink throughout.
      EXPECT_EQ(cell.getInChildren<engine::Text>()->color, kChartActionInk) << cell.name();
    }
}

TEST_F(SimulatorScreenTest, TheBestLineShowsWhileARunWouldPlayTheBestChartInsteadOfTheOneShown) {
  // Reads the line's own active flag afresh at every call, as each press below may switch it.
  const auto lineShown = [&] { return named("BestChartLine")->activeSelf(); };
  press("BasicStrategyBtn");
  EXPECT_FALSE(lineShown()) << "the start chart is the best chart of the start rules";

  // Presets and edits against the best chart, and the choice between best and custom.
  press("ChartPreset4");
  // The best choice is still on, so a run would ignore preset 4 and play the multi-deck H17 chart
  // instead.
  EXPECT_TRUE(lineShown());
  press("CustomStrategyButton");
  EXPECT_FALSE(lineShown()) << "custom plays the chart shown";
  press("UseBestStrategyButton");
  EXPECT_TRUE(lineShown());
  press("ChartPreset0");
  EXPECT_FALSE(lineShown());
  // A hard cell goes H, S, Dh, Ds, Rh and back to H: the edit undone leaves nothing to replace.
  for (int press_ = 0; press_ < 5; ++press_) {
    press("H0");
    // The line shows after presses 0 to 3, which leave S, Dh, Ds and Rh, and goes at press 4, when
    // the cell is H again. The comparison is thus made on chart contents, not on whether something
    // was edited.
    EXPECT_EQ(lineShown(), press_ < 4) << textOf("H0");
  }

  // The best chart follows the rules and the decks set on the other tabs.
  const struct {
    const char* dealerHitsSoft17;
    const char* decks;
    bool shown;
  } cases[] = {
      {"H17NoButton", "6", true},      // the chart shown is for H17
      {"H17YesButton", "2", true},     // a multi-deck chart against two decks
      {"H17YesButton", "3", false},    // three decks and up play the multi-deck chart
      {"H17YesButton", "abc", false},  // no run can start
  };
  // Returns to the strategy tab before reading the line, so the result covers changes made while
  // another tab was open.
  for (const auto& c : cases) {
    press("TableRulesBtn");
    press(c.dealerHitsSoft17);
    press("BasicsBtn");
    type("DecksToUseInput", c.decks);
    press("BasicStrategyBtn");
    EXPECT_EQ(lineShown(), c.shown) << c.dealerHitsSoft17 << ", " << c.decks << " decks";
  }
  // H17 Yes is still in force from the last row, so two decks complete the rules that preset 6 is
  // made for.
  type("DecksToUseInput", "2");
  press("ChartPreset6");  // two decks, H17, double after split
  EXPECT_FALSE(lineShown());
}

TEST_F(SimulatorScreenTest, RampStepsAndPresets) {
  press("BettingBtn");
  BettingRamp& ramp = sim().betRamp;
  // A step runs up one unit per press to 20, then back to 0 (the table minimum).
  for (int press_ = 0; press_ < 19; ++press_) button("BetRampStep4").press();
  EXPECT_EQ(textOf("BetRampStep4"), "20");
  // A middle step writes the entry two above its own number: step 4 is a count of +3 and lives in
  // entry 6.
  EXPECT_EQ(ramp.betRampList[6], 20);
  button("BetRampStep4").press();
  EXPECT_EQ(textOf("BetRampStep4"), "0");
  EXPECT_EQ(ramp.betRampList[6], 0);

  // Step 1 changes entry 3 alone.
  BettingRamp before = ramp;
  button("BetRampStep1").press();
  before.betRampList[3] = 2;
  EXPECT_EQ(ramp.betRampList, before.betRampList);

  // After preset 1, step 0 writes entries 0 to 2 and leaves entry 3 at 0.
  press("RampPreset1");
  EXPECT_EQ(ramp.betRampList, BettingRamp::preset(1).betRampList);
  const char* preset1Labels[] = {"0", "0", "1", "3", "5", "7", "9", "10", "10"};
  for (int step = 0; step < 9; ++step)
    EXPECT_EQ(textOf("BetRampStep" + std::to_string(step)), preset1Labels[step]);
  button("BetRampStep0").press();
  EXPECT_EQ(textOf("BetRampStep0"), "1");
  // Step 0 covers every count of -1 and below, so its three entries must move together. Entry 3
  // belongs to step 1, the count of 0.
  EXPECT_EQ(
      (std::vector<int>{ramp.betRampList[0], ramp.betRampList[1], ramp.betRampList[2], ramp.betRampList[3]}),
      (std::vector<int>{1, 1, 1, 0}));

  // After preset 2, step 8 (showing 20) turns every entry from 10 up to 0.
  press("RampPreset2");
  button("BetRampStep8").press();
  EXPECT_EQ(textOf("BetRampStep8"), "0");
  // Step 8 covers +7 and above, which is entry 10 to the end of the list. If just the first were
  // written, higher counts would keep betting the old 20.
  for (int entry = 10; entry < 25; ++entry) EXPECT_EQ(ramp.betRampList[entry], 0) << entry;
  // Entry 9 belongs to step 7 and marks the lower edge of what step 8 may touch.
  EXPECT_EQ(ramp.betRampList[9], 18);

  press("RampPreset3");
  EXPECT_EQ(textOf("BetRampStep2"), "20");
  press("RampPreset0");
  EXPECT_EQ(ramp.betRampList, BettingRamp().betRampList);
  EXPECT_NE(SimResultsText::rulesSummary(sim().settings, ramp)
                .find("Betting Ramp: <=-1: 1, 0: 1, +1: 1, +2: 1, +3: 1, +4: 1, +5: 1, +6: 1, >=+7: 1\n"),
            std::string::npos);
}

// Uses no fixture, since the band is worked out from a width alone and needs no scene.
TEST(SimulatorLayoutBands, TheLayoutBoxWidthPicksTheBand) {
  using G = LayoutGroup;
  EXPECT_TRUE(layoutBand(825).empty());
  EXPECT_TRUE(layoutBand(2560).empty());
  // Gives the change for one group in a band. The -1 values match no expected row, so a group
  // missing from the band fails instead of passing as unchanged.
  const auto changeOf = [](float w, G group) {
    for (const LayoutChange& c : layoutBand(w))
      if (c.group == group) return c;
    return LayoutChange{group, -1, -1};
  };
  struct Case {
    float width;
    G group;
    float scale, shift;
  };
  // Widths come in pairs around each border. 700, 755, 800 and 825 belong to the wider side, while
  // 650 belongs to the narrower: the run counter shifts by -15 at 650.1 and by -35 at 650.
  const Case cases[] = {
      {824.9f, G::Basics, 0.9f, 0},         {700, G::Results, 0.9f, 0},
      {755, G::BasicStrategy, 0.9f, 0},     {754.9f, G::BasicStrategy, 0.85f, 0},
      {800, G::RunCounter, 0.9f, 0},        {799.9f, G::RunCounter, 0.8f, -25},
      {700, G::GuideTexts, 0.9f, 0},        {699.9f, G::Basics, 0.725f, 30},
      {699.9f, G::TableRules, 0.9f, 70},    {699.9f, G::Betting, 0.72f, 20},
      {699.9f, G::BasicStrategy, 0.7f, 30}, {699.9f, G::Counting, 0.7f, 30},
      {699.9f, G::Results, 0.7f, 0},        {699.9f, G::GuideTexts, 0.75f, 0},
      {650.1f, G::RunCounter, 0.7f, -15},   {650, G::RunCounter, 0.7f, -35},
  };
  for (const Case& c : cases) {
    const LayoutChange change = changeOf(c.width, c.group);
    EXPECT_EQ(change.scale, c.scale) << c.width << " group " << static_cast<int>(c.group);
    EXPECT_EQ(change.shift, c.shift) << c.width << " group " << static_cast<int>(c.group);
  }
  // The rows above name eight groups, and both bands carry that many changes.
  EXPECT_EQ(layoutBand(760).size(), 8u);
  EXPECT_EQ(layoutBand(600).size(), 8u);
}

TEST_F(SimulatorScreenTest, ANarrowLayoutBoxScalesAndShiftsTheGroups) {
  // The app's layout box fills the canvas, so a real screen is always in the widest band.
  EXPECT_EQ(named("bsScalable")->localScale.x, 1.0f);
  // A width of 640 falls in the narrowest range, so the run counter should move by -35 and the
  // basics group by +30.
  named("displayBox")->size = {640, 1440};
  // Positions are taken before the layout call because shifts are relative to where a group
  // already stands.
  const float counterX = named("simsRunText")->position().x;
  const float basicsX = named("basicScalable")->position().x;
  sim().layoutScaling();
  EXPECT_EQ(named("bsScalable")->localScale, (engine::Vec3{0.7f, 0.7f, 0}));
  EXPECT_EQ(named("GuideText4")->localScale, (engine::Vec3{0.75f, 0.75f, 0}));
  EXPECT_FLOAT_EQ(named("simsRunText")->position().x, counterX - 35);
  EXPECT_FLOAT_EQ(named("basicScalable")->position().x, basicsX + 30);
  EXPECT_EQ(named("basicScalable")->position().z, 0);
}

TEST_F(SimulatorScreenTest, TheProgressBarDrawsTheProgressEachFrame) {
  // The scale is the progress times 0.06, so 37 gives 2.22 and a full 100 gives 6. The closing 0
  // checks that the bar also shrinks back.
  const std::pair<int, float> cases[] = {{37, 2.22f}, {50, 3.0f}, {100, 6.0f}, {0, 0.0f}};
  for (const auto& [progress, scale] : cases) {
    sim().progress = progress;
    // Setting the progress draws nothing by itself; the bar picks it up when the next frame runs.
    run->frame();
    EXPECT_FLOAT_EQ(named("progressbar")->localScale.x, scale) << progress;
    EXPECT_EQ(named("progressbar")->localScale.y, 1.0f);
  }
  AppController::app->totalSimulations = 41;
  run->frame();
  EXPECT_EQ(textOf("simsRunText"), "Sims Run: 41");
}

class SimulatorGuideTest : public SimulatorFixture {
 protected:
  // A page's local x tells its state: 0 is in view, 1100 is waiting on the right, and -1105 or
  // 1105 is where a finished slide leaves the page that went out.
  [[nodiscard]] static float pageX(int page) {
    return sim().guideList[static_cast<std::size_t>(page)]->localPosition.x;
  }
  // Down, move and up each get a frame of their own, as a real drag would. The height stays at
  // 300, so the movement is purely horizontal.
  void swipe(float fromX, float toX) {
    run->frameWith([&](engine::Input& in) { in.pointerDown({fromX, 300}); });
    run->frameWith([&](engine::Input& in) { in.pointerMove({toX, 300}); });
    run->frameWith([&](engine::Input& in) { in.pointerUp({toX, 300}); });
  }
  // Runs frames until the slide ends, and returns at once if none is running. The limit of 100
  // turns a slide that never ends into a failure instead of a hang. ASSERT leaves only this
  // helper, so the calling test still goes on.
  void finishSlide() {
    for (int i = 0; i < 100 && sim().pageTransitioning; ++i) run->frame();
    ASSERT_FALSE(sim().pageTransitioning);
  }
  /// Whether Previous and Next can be pressed; one that cannot is drawn dimmed.
  static void expectPageButtons(bool previous, bool next) {
    for (const auto& [name, pressable] :
         {std::pair{"PreviousPageButton", previous}, {"NextPageButton", next}}) {
      EXPECT_EQ(button(name).interactable, pressable) << name;
      EXPECT_EQ(button(name).stateTint(), pressable ? engine::kWhite : engine::Button::kDimmed) << name;
    }
  }
};

TEST_F(SimulatorGuideTest, OpensOnItsFirstPageAndTurnsPagesWithTheSlide) {
  const int pages = static_cast<int>(sim().guideList.size());
  // Three pages are the least that give a middle page, where both buttons can be pressed.
  ASSERT_GE(pages, 3);
  takeClips();
  press("GuideButton");
  EXPECT_EQ(takeClips(), std::vector<std::string>{"button"});
  EXPECT_TRUE(sim().showingGuide);
  EXPECT_TRUE(onScreen("GuideDisplay"));
  EXPECT_FALSE(onScreen("SimSettingsDisplay"));
  EXPECT_EQ(textOf("GuidePages"), "Page 1 of " + std::to_string(pages));
  EXPECT_EQ(pageX(0), 0);
  for (int p = 1; p < pages; ++p) EXPECT_EQ(pageX(p), 1100) << p;

  // Next: the slide starts at once; a second press during it does nothing at all.
  button("NextPageButton").press();
  EXPECT_EQ(takeClips(), std::vector<std::string>{"pageturn"});
  EXPECT_EQ(textOf("GuidePages"), "Page 2 of " + std::to_string(pages));
  // A marker text reveals a rewrite that would otherwise go unseen, since writing the same page
  // number again would look like no change.
  named("GuidePages")->get<engine::Text>()->text = "unchanged";
  button("NextPageButton").press();
  EXPECT_EQ(takeClips(), std::vector<std::string>{});
  EXPECT_EQ(textOf("GuidePages"), "unchanged");
  EXPECT_EQ(sim().currPage, 1);
  finishSlide();
  EXPECT_EQ(pageX(1), 0);
  EXPECT_EQ(pageX(0), -1105);

  // Previous slides back from the other side.
  button("PreviousPageButton").press();
  EXPECT_EQ(takeClips(), std::vector<std::string>{"pageturn"});
  finishSlide();
  EXPECT_EQ(pageX(0), 0);
  EXPECT_EQ(pageX(1), 1105);
  EXPECT_EQ(textOf("GuidePages"), "Page 1 of " + std::to_string(pages));

  // Previous on the first page and Next on the last cannot be pressed and are dimmed; the swipe
  // that still reaches them turns nothing: no sound, no slide, the counter again.
  expectPageButtons(false, true);
  // Called on the controller directly, because the button itself is disabled on this page.
  sim().PreviousPagePress();
  EXPECT_EQ(takeClips(), std::vector<std::string>{});
  EXPECT_FALSE(sim().pageTransitioning);
  for (int p = 1; p < pages; ++p) {
    button("NextPageButton").press();
    // Checked before the slide finishes, so the buttons must already match the new page at the
    // moment of the press.
    expectPageButtons(true, p + 1 < pages);
    finishSlide();
  }
  takeClips();
  sim().NextPagePress();
  EXPECT_EQ(takeClips(), std::vector<std::string>{});
  EXPECT_EQ(textOf("GuidePages"), "Page " + std::to_string(pages) + " of " + std::to_string(pages));

  // Back closes the guide; opening it again starts on page 1.
  press("backButton");
  EXPECT_FALSE(sim().showingGuide);
  EXPECT_FALSE(named("GuideDisplay")->activeSelf());
  EXPECT_TRUE(onScreen("SimSettingsDisplay"));
  // While the guide is open Back only closes it; the simulator scene must remain loaded.
  EXPECT_EQ(engine->sceneManager.activeBuildIndex(), testing_support::kSimulatorScene);
  press("GuideButton");
  EXPECT_EQ(sim().currPage, 0);
  EXPECT_EQ(pageX(0), 0);
  EXPECT_EQ(textOf("GuidePages"), "Page 1 of " + std::to_string(pages));
  expectPageButtons(false, true);
}

TEST_F(SimulatorGuideTest, ReopenedDuringASlideTheGuideStillShowsItsFirstPage) {
  press("GuideButton");
  button("NextPageButton").press();
  // Three frames leave the slide unfinished, so the guide is closed with its pages between their
  // resting places.
  run->frames(3);
  press("backButton");
  press("GuideButton");
  // Enough frames for a leftover slide to show itself by moving the pages. Page 1 must rest at
  // 1100, its place on opening, not at 1105, where sliding back would put it.
  run->frames(40);
  EXPECT_EQ(pageX(0), 0);
  EXPECT_EQ(pageX(1), 1100);
  EXPECT_FALSE(sim().pageTransitioning);
  // Turning a page proves that the interrupted slide no longer blocks presses.
  button("NextPageButton").press();
  finishSlide();
  EXPECT_EQ(sim().currPage, 1);
  EXPECT_EQ(pageX(1), 0);
}

TEST_F(SimulatorGuideTest, ASwipeOfMoreThan80PixelsTurnsThePage) {
  press("GuideButton");
  struct Case {
    float from, to;
    int page;
  };
  // Each row continues from the page the last one left. A drag of exactly 80 turns nothing either
  // way; 81 to the left goes to the next page and 81 to the right goes back.
  const Case cases[] = {{1000, 920, 0}, {1000, 919, 1}, {1000, 1080, 1}, {1000, 1081, 0}};
  for (const Case& c : cases) {
    swipe(c.from, c.to);
    finishSlide();
    EXPECT_EQ(sim().currPage, c.page) << c.from << " to " << c.to;
  }
}

TEST_F(SimulatorScreenTest, TheBackKeyLeavesFromTheSettingsAndFromTheErrorBox) {
  // The first pass leaves from the plain settings and the second with the error box open, raised
  // by 2 shoes, below the minimum of 4.
  for (bool error : {false, true}) {
    if (error) {
      type("ShoesToRunInput", "2");
      press("runSimButton");
      ASSERT_TRUE(onScreen("ErrorBoxDisplay"));
    }
    run->frameWith([](engine::Input& in) { in.pressKey(engine::Key::Back); });
    EXPECT_EQ(engine->sceneManager.activeBuildIndex(), 0) << error;
    // The Back key has unloaded the screen, so it is opened again for the next pass.
    openSimulator();
  }
}
}  // namespace

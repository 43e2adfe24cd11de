// The basic-strategy drill as a player uses it: its own scene on the headless engine, its
// buttons pressed as a finger would, time moved by the engine's clock, and the rules read back
// from the save file after a restart.
#include "training/BSStandardDrillController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "core/AppController.h"
#include "core/cards/ActionCode.h"
#include "core/cards/CardId.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/RoundFixture.h"
#include "table/StrategyChartPictures.h"

namespace {
// Build indexes: the first is compared with the active scene after leaving the drill, the second
// is handed to the loader in openDrill.
constexpr int kSceneTrainingMenu = 1, kSceneBSDrill = 6;
// The numbers are the arguments of the hand-type buttons. The controller's currhandType counts
// from 0 without an "all" value, so a run started with Soft (2) shows hands whose currhandType is
// 1.
enum HandType { All = 0, Hard = 1, Soft = 2, Pairs = 3 };

// Fixture that drives the drill through its scene. The lookups search the current world by object
// name at each call, so they still find the right objects after a scene load or a restart.
class BSDrillTest : public testing_support::RoundFixture {
 protected:
  // The ASSERT returns from this helper only, so a failed load is recorded but the calling test
  // still runs on. The frame at the end lets the new scene run once before a test looks at it.
  void openDrill() {
    ASSERT_TRUE(engine->sceneManager.loadNow(kSceneBSDrill));
    EXPECT_EQ(engine->sceneManager.problems(), std::vector<std::string>{});
    run->frame();
  }
  // The reference belongs to the scene now loaded. Fetch it again after restart() or another
  // openDrill() rather than keeping an old one.
  static BSStandardDrillController& drill() {
    return *engine::world().findAny("BSStandardDrillController")->get<BSStandardDrillController>();
  }
  /// Next on the rules page, then a hand type.
  void startRun(HandType type) {
    // Needs the settings page on screen. The order matters: next saves the rules and leads to the
    // hand types, and the pick builds the tables from those rules and draws the first hand.
    press("settingsNextBtnPress");
    press("handTypesBtnPress " + std::to_string(type));
  }
  /// A button on screen other than the best one (hit and stand are always offered).
  static int wrongAction() { return drill().currBestAction == ActionHit ? ActionStand : ActionHit; }
  // Returns with the pause after the answer still running, which lets a test act in the middle of
  // it.
  void answer(int action) { press("actionBtnPress " + std::to_string(action)); }
  /// Answers the hand on screen and waits out the pause after it.
  void answerAndWait(bool right) {
    // The best action is read before the press, while the hand it belongs to is still on screen.
    answer(right ? drill().currBestAction : wrongAction());
    // The pause lasts one second after a right answer and two after a wrong one; the extra 0.02
    // carries the clock just past its end, so the next hand is drawn on return.
    run->seconds(right ? 1.02 : 2.02);
  }

  static std::string text(const char* name) {
    return engine::world().findAny(name)->get<engine::Text>()->text;
  }
  static std::string picture(const char* name) {
    return engine::world().findAny(name)->get<engine::Image>()->picture;
  }
  /// The blackjack value of the card a picture shows ("card_N").
  static int valueShown(const char* name) { return cardValue(std::stoi(picture(name).substr(5))); }
  // An object that does not exist counts as not shown, and so does one whose own switch is on but
  // whose parent is off.
  static bool shown(const char* name) {
    const engine::Object* o = engine::world().findAny(name);
    return o && o->activeInHierarchy();
  }
  static std::vector<std::string> errorLines() {
    std::vector<std::string> out;
    // Lines come in child order, which is the order they were added. Lines already destroyed are
    // passed over, so a cleared list reads as empty.
    for (const engine::Object* line : drill().errorContent->children())
      if (line->alive()) out.push_back(line->getInChildren<engine::Text>()->text);
    return out;
  }
  /// The score panel: hands left, correct, wrong, accuracy.
  static std::vector<std::string> score() {
    // These are the texts on screen, not the counters behind them; the two can differ until the
    // controller next updates its display.
    return {text("handsLeftResultTxt"), text("correctResultTxt"), text("wrongResultTxt"),
            text("accuracyResultTxt")};
  }
  /// Draws one hand of a kind (0 hard, 1 soft, 2 pair) as a run of that kind would: the hand put at
  /// the front of its list.
  static void drawHand(int kind, int handNumber) {
    // Setting handTypes to kind + 1 keeps the draw to one list: kind 2 gives 3, the pairs. The
    // hand on screen is dropped without being answered, and the number put in may already be in
    // the list, so list sizes mean little after this call.
    BSStandardDrillController& d = drill();
    d.handTypes = kind + 1;
    auto& hands = kind == 0 ? d.hardHandsLeft : kind == 1 ? d.softHandsLeft : d.pairHandsLeft;
    hands.insert(hands.begin(), handNumber);
    d.getRandomHand();
  }
};

TEST_F(BSDrillTest, TheVisitStartsOnTheRulesPageWithTheSavedRulesAndNoHand) {
  // The controller takes its rules from the app when the scene starts, so these must be set before
  // openDrill. H17 and DAS are left at their defaults, both on.
  AppController::app->BSStandard_MultiDeck = false;
  AppController::app->BSStandard_LS = true;
  openDrill();
  const BSStandardDrillController& d = drill();
  EXPECT_FALSE(d.MultiDeck);
  EXPECT_TRUE(d.H17);
  EXPECT_TRUE(d.DAS);
  EXPECT_TRUE(d.LS);
  EXPECT_TRUE(d.inGameSound);
  EXPECT_TRUE(shown("settingsDisplay") && shown("conditionsDisplay") && shown("menuBG"));
  EXPECT_FALSE(shown("handTypesDisplay"));
  // The options in force are marked and cannot be pressed again.
  const std::pair<int, bool> options[] = {{0, false}, {1, true}, {2, false}, {3, true},
                                          {4, false}, {5, true}, {6, false}, {7, true}};
  // Buttons go in pairs: 0 and 1 for two decks or multi-deck, 2 and 3 for H17 or S17, 4 and 5 for
  // DAS or none, 6 and 7 for late surrender or none. The rules in force here are the even ones.
  for (const auto& [option, canPress] : options)
    EXPECT_EQ(pressable("settingsBtnPress", option), canPress) << option;
  EXPECT_EQ(picture("strategyChartImg"), "Chart_DD_H17_DAS_Surr");
  EXPECT_FALSE(shown("actionBtns"));
  // The chart picture follows the rules at once, but the answer tables stay empty until a hand
  // type is picked.
  EXPECT_TRUE(d.hardBSList.empty());
}

TEST_F(BSDrillTest, ResetIsNotOfferedBeforeTheFirstPick) {
  openDrill();
  // Closing the hand-type page without a pick reaches a drill screen with no hand.
  press("settingsNextBtnPress");
  press("SettingsCloseBackBtnPress");
  EXPECT_FALSE(shown("settingsDisplay"));
  EXPECT_FALSE(shown("actionBtns"));
  EXPECT_FALSE(pressable("resetBtnPress"));
  // Called directly because the button cannot be pressed: the method itself must also do nothing
  // while no hand type has been picked.
  drill().resetBtnPress();
  EXPECT_FALSE(shown("actionBtns"));
  EXPECT_TRUE(drill().hardHandsLeft.empty());
  press("settingsMenuBtnPress");
  press("settingsNextBtnPress");
  press("handTypesBtnPress 1");
  EXPECT_TRUE(pressable("resetBtnPress"));
}

// Plays a whole soft run with three wrong answers first, and keeps its own tally and error lines
// to compare with the screen.
TEST_F(BSDrillTest, APassThroughTheSoftHandsScoresListsTheErrorsAndFinishes) {
  openDrill();
  startRun(Soft);
  EXPECT_EQ(text("handTypeResultTxt"), "Soft");
  // Seventy hands are seven totals, 13 to 19, against ten up-cards. Accuracy has no value before
  // the first answer.
  EXPECT_EQ(score(), (std::vector<std::string>{"70", "0", "0", "N/A"}));
  EXPECT_EQ(text("handResultTxt"), "N/A");

  std::set<int> answeredRight;
  std::vector<std::string> expectedLines;
  int answers = 0, right = 0, wrong = 0;
  // 73 answers are enough, 70 right and 3 wrong; the limit only stops a run that would never
  // finish.
  while (!shown("finishedDisplay") && answers < 200) {
    ASSERT_TRUE(shown("actionBtns"));
    BSStandardDrillController& d = drill();
    EXPECT_EQ(d.currhandType, 1);
    // A soft hand number is up-card row x 7 + total column. For 67, 67 % 7 = 4 gives 17 and 67 / 7
    // = 9 gives up-card 11, so the text is "S17vA".
    EXPECT_EQ(d.currHandStr, "S" + std::to_string(d.currHandNumber % 7 + 13) + "v" +
                                 BSStandardDrillController::cardValToString(d.currHandNumber / 7 + 2));
    // The first three answers are wrong; a hand answered wrong may come back at once.
    const bool answerRight = answers >= 3;
    const std::string hand = d.currHandStr;
    const int best = d.currBestAction, chosen = answerRight ? best : wrongAction();
    const int number = d.currHandNumber;
    answer(chosen);
    ++answers;
    if (answerRight) {
      // The second member of insert's result is false when the number was already there, which
      // would mean that a hand answered right had been drawn again.
      EXPECT_TRUE(answeredRight.insert(number).second)
          << "hand " << number << " asked again after a right answer";
      ++right;
    } else {
      // Number, hand right-aligned in five, then the chosen and the best play, nine wide each.
      const std::map<int, const char*> words{{ActionHit, "   Hit   "},
                                             {ActionStand, "  Stand  "},
                                             {ActionDouble, "  Double "},
                                             {ActionSplit, "  Split  "},
                                             {ActionSurrender, "Surrender"}};
      char line[64];
      // wrong is raised only after this, hence the + 1. With a one-digit number the widths add up
      // to 2 + 2 + 5 + 6 + 9 + 8 + 9 = 41, the length checked at the end.
      std::snprintf(line, sizeof line, "%d.  %5s      %s        %s", wrong + 1, hand.c_str(),
                    words.at(chosen), words.at(best));
      expectedLines.emplace_back(line);
      ++wrong;
      EXPECT_EQ(text("handResultTxt"), hand);
      EXPECT_EQ(text("YouChoseResultTxt"), BSStandardDrillController::actionToString(chosen));
      EXPECT_EQ(text("YouShouldResultTxt"), BSStandardDrillController::actionToString(best));
    }
    // Only right answers lower this count; a wrong hand goes back on the list and still has to be
    // answered.
    EXPECT_EQ(text("handsLeftResultTxt"), std::to_string(70 - right));
    EXPECT_EQ(text("correctResultTxt"), std::to_string(right));
    EXPECT_EQ(text("wrongResultTxt"), std::to_string(wrong));
    EXPECT_FALSE(shown("actionBtns")) << "one answer per hand";
    EXPECT_TRUE(shown(answerRight ? "correctImg" : "wrongImg"));
    EXPECT_EQ(text("bestActionTxt"), "You should " + BSStandardDrillController::actionToString(best));
    // Leaves before the wait, so that the pause after the last answer can be followed in steps
    // below.
    if (right == 70) break;
    run->seconds(answerRight ? 1.02 : 2.02);
  }
  ASSERT_EQ(right, 70);
  EXPECT_EQ(answeredRight.size(), 70u) << "every soft hand answered right once";
  // 70 right out of 73 answers is 95.9 percent, shown as 96.
  EXPECT_EQ(score(), (std::vector<std::string>{"0", "70", "3", "96%"}));

  // The last answer keeps its best action on screen for a second, then the run is over.
  const std::size_t clips = audio->played.size();
  // 0.9 and then 0.12 seconds fall on either side of the one-second pause. The clip count was
  // taken after the answer's own clip, so only the clip of the finish is left to find.
  run->seconds(0.9);
  EXPECT_TRUE(shown("bestActionDisplay"));
  EXPECT_FALSE(shown("finishedDisplay"));
  run->seconds(0.12);
  EXPECT_TRUE(shown("finishedDisplay"));
  EXPECT_FALSE(shown("bestActionDisplay") || shown("correctImg"));
  EXPECT_FALSE(shown("actionBtns"));
  EXPECT_EQ(clipsSince(clips), std::vector<std::string>{"blackjack"});
  for (const char* card : {"pCard1", "pCard2", "dCard"}) EXPECT_EQ(picture(card), "card_back") << card;

  EXPECT_EQ(errorLines(), expectedLines);
  for (const auto& line : errorLines()) EXPECT_EQ(line.size(), 41u) << line;
}

TEST_F(BSDrillTest, EveryHandTypeRunsToItsEndAskingEachOfItsHandsOnce) {
  // The rule choices add up over the runs: late surrender goes on in the first and stays on, the
  // second plays two decks, S17 and no DAS, and the third returns to multi-deck and DAS.
  const struct {
    HandType type;
    std::vector<int> rules;  // rule buttons pressed before next; the earlier runs' choices stay
    std::size_t hard, soft, pairs;
  } runs[] = {{All, {6}, 100, 70, 100}, {Hard, {0, 3, 5}, 100, 0, 0}, {Pairs, {1, 4}, 0, 0, 100}};
  openDrill();
  for (const auto& r : runs) {
    SCOPED_TRACE("hand type " + std::to_string(r.type));
    for (int option : r.rules) press("settingsBtnPress " + std::to_string(option));
    startRun(r.type);
    std::set<int> asked[3];
    // The limit is above the 270 hands of the longest run, so a run that fails to finish ends the
    // loop and shows up in the checks after it.
    for (int i = 0; i < 300 && !shown("finishedDisplay"); ++i) {
      const BSStandardDrillController& d = drill();
      // One set per kind, because the three kinds number their hands from 0 separately. Answers
      // are always right here, so no hand has a reason to return.
      EXPECT_TRUE(asked[d.currhandType].insert(d.currHandNumber).second) << "asked twice";
      // The cards on screen show the hand asked.
      const int first = valueShown("pCard1"), second = valueShown("pCard2");
      if (d.currhandType == 2) {
        // For a pair currPHandTotal holds the value of one card, not the sum: 8,8 gives 8, and
        // aces give 11.
        EXPECT_EQ(first, d.currPHandTotal);
        EXPECT_EQ(second, d.currPHandTotal);
      } else {
        // Counts the aces: the two comparisons add up to 0, 1 or 2. A hard hand must have none and
        // a soft hand exactly one, counted as 11 in the total below.
        EXPECT_EQ((first == 11) + (second == 11), d.currhandType == 1 ? 1 : 0) << d.currHandStr;
        EXPECT_EQ(first + second, d.currPHandTotal) << d.currHandStr;
      }
      EXPECT_EQ(valueShown("dCard"), d.currDCard);
      answerAndWait(true);
    }
    EXPECT_TRUE(shown("finishedDisplay"));
    EXPECT_EQ(asked[0].size(), r.hard);
    EXPECT_EQ(asked[1].size(), r.soft);
    EXPECT_EQ(asked[2].size(), r.pairs);
    EXPECT_EQ(text("handsLeftResultTxt"), "0");
    EXPECT_EQ(text("accuracyResultTxt"), "100%");
    // Brings back the settings page, where the rule buttons and next of the following run are.
    press("settingsMenuBtnPress");
  }
}

TEST_F(BSDrillTest, ErrorLinesKeepTheirColumnsInAFixedWidthFont) {
  openDrill();
  startRun(Hard);
  BSStandardDrillController& d = drill();
  const struct {
    int number;
    const char* hand;
    int chosen, best;
    const char* line;
  } cases[] = {
      {1, "8v2", ActionDouble, ActionHit, "1.    8v2        Double            Hit   "},
      {9, "12v4", ActionHit, ActionStand, "9.   12v4         Hit             Stand  "},
      {10, "S17vA", ActionSurrender, ActionHit, "10. S17vA      Surrender           Hit   "},
      {11, "T,Tv6", ActionSplit, ActionStand, "11. T,Tv6        Split            Stand  "},
      {99, "8,8vA", ActionHit, ActionSurrender, "99. 8,8vA         Hit           Surrender"},
      {100, "16vT", ActionStand, ActionSurrender, "100.  16vT        Stand          Surrender"},
  };
  for (const auto& c : cases) {
    d.numWrong = c.number;
    d.currHandStr = c.hand;
    d.currBestAction = c.best;
    // createError takes the line number from numWrong, the hand from currHandStr and the best play
    // from currBestAction; only the chosen action is passed in. Setting those fields is enough to
    // write a line without playing up to it.
    d.createError(c.chosen);
    EXPECT_EQ(errorLines().back(), c.line);
    EXPECT_EQ(errorLines().back().size(), c.number < 100 ? 41u : 42u);
  }
  EXPECT_EQ(errorLines().size(), std::size(cases)) << "appended in order";
}

TEST_F(BSDrillTest, AccuracyReadsAsAWholePercentRoundedHalfToEven) {
  openDrill();
  startRun(Hard);
  BSStandardDrillController& d = drill();
  const struct {
    int correct, wrong;
    const char* accuracy;
  } cases[] = {{0, 0, "N/A"}, {1, 0, "100%"}, {0, 1, "0%"},  {2, 1, "67%"},
               {1, 7, "12%"}, {3, 5, "38%"},  {5, 3, "62%"}, {7, 3, "70%"}};
  // The exact halves decide the rounding: 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and
  // goes up to 38, 5 of 8 is 62.5 and goes down to 62. With no answers there is nothing to divide
  // by, hence "N/A".
  for (const auto& c : cases) {
    d.numCorrect = c.correct;
    d.numWrong = c.wrong;
    d.updateInfoDisplay();
    EXPECT_EQ(text("accuracyResultTxt"), c.accuracy) << c.correct << " right of " << c.correct + c.wrong;
    EXPECT_EQ(text("correctResultTxt"), std::to_string(c.correct));
    EXPECT_EQ(text("wrongResultTxt"), std::to_string(c.wrong));
  }
}

TEST_F(BSDrillTest, HandsLeftCountsTheHandsNotYetAnsweredRightTheOneOnScreenIncluded) {
  openDrill();
  press("settingsNextBtnPress");
  const std::pair<HandType, const char*> starts[] = {
      {All, "270"}, {Hard, "100"}, {Soft, "70"}, {Pairs, "100"}};
  for (const auto& [type, count] : starts) {
    // A new pick replaces the lists of the one before, so the count starts afresh: 100 + 70 + 100
    // for all types, then each kind alone.
    press("handTypesBtnPress " + std::to_string(type));
    EXPECT_EQ(text("handsLeftResultTxt"), count) << type;
    press("settingsMenuBtnPress");
    press("settingsNextBtnPress");
  }
  press("handTypesBtnPress 1");
  answerAndWait(true);
  EXPECT_EQ(text("handsLeftResultTxt"), "99");
  // The list goes 99 after the first draw, 98 after the second, back to 99 as the wrong hand
  // returns, and 98 after the next draw. The text adds the hand on screen, so it reads 99
  // throughout.
  answerAndWait(false);
  EXPECT_EQ(text("handsLeftResultTxt"), "99") << "a wrong hand goes back on the list";
  EXPECT_EQ(drill().hardHandsLeft.size(), 98u) << "the next hand is off the list, on screen";
}

TEST_F(BSDrillTest, AWrongHandComesBackBeforeTheOthersRunOut) {
  openDrill();
  startRun(Pairs);
  BSStandardDrillController& d = drill();
  // currhandType chooses the list a wrong hand returns to and currHandNumber is what is put in. 55
  // is not among the numbers used below, so its place can be found without doubt.
  d.currhandType = 2;
  d.currHandNumber = 55;
  std::set<std::size_t> places;
  for (int i = 0; i < 300; ++i) {
    // Refilled on each pass, so the list always has four entries after the insertion and index 3
    // would mean the hand had gone last.
    d.pairHandsLeft = {1, 2, 3};
    d.addHandToWrongHandList();
    ASSERT_EQ(d.pairHandsLeft.size(), 4u);
    places.insert(static_cast<std::size_t>(std::find(d.pairHandsLeft.begin(), d.pairHandsLeft.end(), 55) -
                                           d.pairHandsLeft.begin()));
  }
  EXPECT_EQ(places, (std::set<std::size_t>{0, 1, 2})) << "next, or anywhere before the last";
  // With an empty list there is no last hand to stay in front of, so the end is the only place
  // left.
  d.pairHandsLeft.clear();
  d.addHandToWrongHandList();
  EXPECT_EQ(d.pairHandsLeft, std::vector<int>{55}) << "alone when no other hand is left";
}

TEST_F(BSDrillTest, HandsAreNamedByTheirTotalOrPairAndTheUpCard) {
  openDrill();
  startRun(All);
  // Numbers are written as row x columns + column, with row = up-card - 2. Hard and pair rows have
  // ten columns, starting at 8 and 2; soft rows have seven, starting at 13. So 2 * 10 + 4 is
  // up-card 4 and total 12.
  const struct {
    int kind, number;
    const char* text;
    int total, up;
  } cases[] = {{0, 2 * 10 + 4, "12v4", 12, 4},
               {0, 8 * 10 + 0, "8vT", 8, 10},
               {1, 9 * 7 + 4, "S17vA", 17, 11},
               {2, 9 * 10 + 6, "8,8vA", 8, 11},
               {2, 4 * 10 + 8, "T,Tv6", 10, 6}};
  for (const auto& c : cases) {
    drawHand(c.kind, c.number);
    const BSStandardDrillController& d = drill();
    EXPECT_EQ(d.currHandStr, c.text);
    EXPECT_EQ(d.currPHandTotal, c.total) << c.text;
    EXPECT_EQ(d.currDCard, c.up) << c.text;
    EXPECT_EQ(d.currHandNumber, c.number) << c.text;
    EXPECT_EQ(valueShown("dCard"), c.up) << c.text;
  }
}

TEST_F(BSDrillTest, SurrenderAndSplitAreOfferedOnlyWhereTheRulesAndTheHandAllow) {
  openDrill();
  startRun(All);
  drawHand(0, 8 * 10 + 8);  // 16 v T
  EXPECT_FALSE(shown("surrenderBtn"));
  EXPECT_FALSE(pressable("actionBtnPress", ActionSplit));
  EXPECT_EQ(picture("splitBtn"), "split_off");
  EXPECT_EQ(drill().currBestAction, ActionHit);

  // Late surrender switched on without next acts from the next hand on.
  press("settingsMenuBtnPress");
  press("settingsBtnPress 6");
  press("SettingsCloseBackBtnPress");
  EXPECT_FALSE(shown("surrenderBtn")) << "the hand on screen stays as it was";
  // Same hand, and the tables have not been rebuilt since the switch. The changed answer shows
  // that the surrender rule is applied when a hand is drawn, not when the tables are made.
  drawHand(0, 8 * 10 + 8);
  EXPECT_TRUE(pressable("actionBtnPress", ActionSurrender));
  EXPECT_EQ(drill().currBestAction, ActionSurrender);
  answerAndWait(true);
  EXPECT_EQ(text("correctResultTxt"), "1");

  drawHand(2, 4 * 10 + 3);  // 5,5 v 6
  EXPECT_TRUE(pressable("actionBtnPress", ActionSplit));
  EXPECT_EQ(picture("splitBtn"), "split_on");
  // Split is offered because the cards are a pair, even though the best play treats 5,5 as a total
  // of 10.
  EXPECT_EQ(drill().currBestAction, ActionDouble);
  answer(ActionSplit);
  EXPECT_EQ(text("YouChoseResultTxt"), "Split");
  EXPECT_EQ(text("YouShouldResultTxt"), "Double");
}

TEST_F(BSDrillTest, AResetOrAPickDuringThePauseLosesNoHand) {
  openDrill();
  startRun(Hard);
  answer(wrongAction());
  run->seconds(0.5);
  // Pressed half a second into a two-second pause. The reset must cancel what is left of it, or
  // the old pause would draw a second hand and the one on screen would be lost.
  press("resetBtnPress");
  const int onScreen = drill().currHandNumber;
  EXPECT_FALSE(shown("wrongImg") || shown("bestActionDisplay"));
  EXPECT_TRUE(shown("actionBtns"));
  run->seconds(2);
  EXPECT_EQ(drill().currHandNumber, onScreen) << "the old pause drew no hand over the reset's";
  EXPECT_TRUE(shown("actionBtns"));
  std::set<int> all(drill().hardHandsLeft.begin(), drill().hardHandsLeft.end());
  // The hand on screen is off the list, so it has to be added before the hundred can be counted.
  all.insert(onScreen);
  EXPECT_EQ(all.size(), 100u);
  EXPECT_EQ(score(), (std::vector<std::string>{"100", "0", "0", "N/A"}));
  EXPECT_TRUE(errorLines().empty());

  // A new hand type picked during the pause is not overdrawn either.
  answer(drill().currBestAction);
  press("settingsMenuBtnPress");
  press("settingsNextBtnPress");
  press("handTypesBtnPress 2");
  const int softHand = drill().currHandNumber;
  // Longer than the whole one-second pause of the right answer, so a draw left over from it would
  // have happened by now.
  run->seconds(1.5);
  EXPECT_EQ(drill().currhandType, 1);
  EXPECT_EQ(drill().currHandNumber, softHand);
  EXPECT_EQ(drill().softHandsLeft.size(), 69u);

  // A settings visit closed during the pause leaves the pause to draw the next hand.
  answer(drill().currBestAction);
  press("settingsMenuBtnPress");
  press("SettingsCloseBackBtnPress");
  run->seconds(1.02);
  // The hand before was answered right and left the list, so the new one is sure to have another
  // number.
  EXPECT_NE(drill().currHandNumber, softHand);
  EXPECT_TRUE(shown("actionBtns"));
  EXPECT_EQ(drill().softHandsLeft.size(), 68u);
}

TEST_F(BSDrillTest, ASettingsVisitClearsTheErrorsAndTheCountersButNotTheHand) {
  openDrill();
  startRun(Pairs);
  answerAndWait(false);
  answerAndWait(true);
  ASSERT_EQ(errorLines().size(), 1u);
  const int onScreen = drill().currHandNumber;
  press("settingsMenuBtnPress");
  EXPECT_EQ(picture("backCloseBtn"), "drill_close");
  EXPECT_TRUE(errorLines().empty());
  // The counters are cleared at once, but the display is not refreshed, so the text still shows
  // the one right answer.
  EXPECT_EQ(drill().numCorrect + drill().numWrong, 0);
  EXPECT_EQ(text("correctResultTxt"), "1") << "the texts wait for the next update";
  press("SettingsCloseBackBtnPress");
  EXPECT_EQ(drill().currHandNumber, onScreen);
  EXPECT_TRUE(shown("actionBtns"));
  answerAndWait(false);
  // The hand answered right before the visit stays off the list, so 99 are left although the
  // correct count is back at 0.
  EXPECT_EQ(score(), (std::vector<std::string>{"99", "0", "1", "0%"}));
  EXPECT_EQ(errorLines().size(), 1u);
  EXPECT_EQ(errorLines()[0].substr(0, 4), "1.  ") << "numbering starts again";
}

TEST_F(BSDrillTest, RuleChangesWithoutNextShowInTheChartAtOnceAndInTheTablesOnlyAfterAPick) {
  openDrill();
  startRun(Hard);
  press("settingsMenuBtnPress");
  press("settingsBtnPress 0");  // two decks
  EXPECT_EQ(picture("strategyChartImg"), "Chart_DD_H17_DAS_NoSurr");
  press("SettingsCloseBackBtnPress");
  drawHand(0, 0 * 10 + 1);  // 9 v 2
  EXPECT_EQ(drill().currBestAction, ActionHit) << "still the multi-deck table";
  // The app's copy of the rules, and with it the save, changes only on next; until then the choice
  // lives in the controller alone.
  EXPECT_TRUE(AppController::app->BSStandard_MultiDeck) << "not saved";
  press("settingsMenuBtnPress");
  press("settingsNextBtnPress");
  press("handTypesBtnPress 1");
  drawHand(0, 0 * 10 + 1);
  EXPECT_EQ(drill().currBestAction, ActionDouble) << "the two-deck table";
}

TEST_F(BSDrillTest, TheChartViewerShowsTheChartOfTheRulesAndScrollsToEachSection) {
  openDrill();
  for (bool multi : {true, false})
    for (bool h17 : {true, false})
      for (bool das : {true, false})
        for (bool ls : {true, false}) {
          BSStandardDrillController& d = drill();
          // The rules are set straight on the controller and the chart chosen by hand, which
          // covers the sixteen combinations without going through the buttons.
          d.MultiDeck = multi, d.H17 = h17, d.DAS = das, d.LS = ls;
          d.setStrategyChart();
          const std::string name = std::string("Chart_") + (multi ? "" : "DD_") + (h17 ? "H17" : "S17") +
                                   (das ? "_DAS" : "_NoDAS") + (ls ? "_Surr" : "_NoSurr");
          EXPECT_EQ(picture("strategyChartImg"), name);
        }

  startRun(Hard);
  press("strategyChartsBtnPress");
  const engine::Object& view = drill().BSChartScrollView->object();
  const engine::Object& image = drill().strategyChartImg->object();
  const ChartPicture chart = strategyChartPicture({false, true, true}, true);
  // Scene units per picture pixel, and how far the picture scrolls.
  const float scale = image.size.x / static_cast<float>(chart.spec.width);
  ASSERT_NEAR(image.size.y, static_cast<float>(chart.spec.height) * scale, 1.0f)
      << "the picture keeps its shape";
  // The part of the picture that does not fit in the view, which is how far it can move.
  const float span = image.size.y - view.size.y;
  for (int section = 0; section < 3; ++section) {
    press("StrategyChartBtnPress " + std::to_string(section));
    const float position = drill().BSChartScrollView->verticalNormalizedPosition();
    // A scroll position of 1 is the top and 0 the bottom. At 1 the view starts at 0; at 0 it
    // starts at span and ends at the picture's lower edge. The section must lie wholly between the
    // two.
    const float top = (1 - position) * span, bottom = top + view.size.y;
    const auto& s = chart.sections[static_cast<std::size_t>(section)];
    EXPECT_GE(s.top * scale, top) << "section " << section;
    EXPECT_LE(s.bottom * scale, bottom) << "section " << section;
  }
  press("StrategyChartBtnPress 3");
  EXPECT_TRUE(shown("BSChartLegendDisplay"));
  EXPECT_EQ(picture("LegendPicture"), kChartLegendPicture) << "the legend of every chart of the app";
  press("legendCloseBtnPress");
  press("strategyChartCloseBtnPress");
  EXPECT_FALSE(shown("strategyChartsDisplay"));
}

TEST_F(BSDrillTest, RulesAreSavedByNextAndReadBackAfterARestart) {
  openDrill();
  for (int option : {0, 3, 5, 6}) press("settingsBtnPress " + std::to_string(option));
  press("settingsNextBtnPress");
  // Read from the save rather than from the controller, so this fails if next only changes the
  // rules in memory.
  const AppStats stats = saved();
  EXPECT_FALSE(stats.BSStandard_MultiDeck);
  EXPECT_FALSE(stats.BSStandard_H17);
  EXPECT_FALSE(stats.BSStandard_DAS);
  EXPECT_TRUE(stats.BSStandard_LS);

  restart();
  openDrill();
  const BSStandardDrillController& d = drill();
  EXPECT_FALSE(d.MultiDeck);
  EXPECT_FALSE(d.H17);
  EXPECT_FALSE(d.DAS);
  EXPECT_TRUE(d.LS);
  EXPECT_FALSE(pressable("settingsBtnPress", 0)) << "two decks shown as chosen";
  EXPECT_EQ(picture("strategyChartImg"), "Chart_DD_S17_NoDAS_Surr");
  startRun(Soft);
  drawHand(1, 0 * 7 + 5);  // A7 v 2: stand with a dealer who stands on soft 17
  // The default rules, multi-deck with H17, would double here, so the answer also shows that the
  // pick built its table from the rules read back.
  EXPECT_EQ(drill().currBestAction, ActionStand);
}

TEST_F(BSDrillTest, BackLeavesForTheBasicStrategyPageOfTheTrainingMenu) {
  openDrill();
  startRun(Hard);
  answerAndWait(true);
  answerAndWait(false);
  const std::size_t clips = audio->played.size();
  press("backBtnPress");
  // The scene change asked for by the press has taken effect once a frame has run.
  run->frame();
  EXPECT_EQ(engine->sceneManager.activeBuildIndex(), kSceneTrainingMenu);
  EXPECT_EQ(AppController::app->trainingMenuToDisplay, "basicstrategy");
  EXPECT_EQ(clipsSince(clips), std::vector<std::string>{"button"});

  // Before the first next of a visit, the settings panel's back button leaves too.
  AppController::app->trainingMenuToDisplay = "types";
  openDrill();
  // The same button has two uses: before next it leaves the scene, and after next it only closes
  // the panel. The menu page was set to something else above, so this exit must set it itself.
  press("SettingsCloseBackBtnPress");
  run->frame();
  EXPECT_EQ(engine->sceneManager.activeBuildIndex(), kSceneTrainingMenu);
  EXPECT_EQ(AppController::app->trainingMenuToDisplay, "basicstrategy");
}

TEST_F(BSDrillTest, WithTheSoundSwitchOffNoClipPlays) {
  openDrill();
  startRun(Hard);
  press("soundBtnPress");
  EXPECT_EQ(picture("soundBtn"), "sound_off");
  // Counted after the switch was pressed, so whatever that press did with sound is left out.
  const std::size_t clips = audio->played.size();
  answerAndWait(false);
  press("settingsMenuBtnPress");
  press("settingsNextBtnPress");
  press("handTypesBtnPress 1");
  press("errorsBtnPress");
  press("errorsCloseBtn");
  press("resetBtnPress");
  EXPECT_EQ(audio->played.size(), clips);
  press("soundBtnPress");
  EXPECT_EQ(picture("soundBtn"), "sound_on");
  // The press that turns the sound on is itself heard, so the switch must be set before its clip
  // is asked for.
  EXPECT_EQ(clipsSince(clips), std::vector<std::string>{"switch"});
  answerAndWait(true);
  EXPECT_EQ(clipsSince(clips), (std::vector<std::string>{"switch", "win"}));
}

TEST_F(BSDrillTest, PanelsOpenOverTheDrillAndCloseBackToIt) {
  openDrill();
  startRun(Hard);
  // A wrong answer puts a line in the error list and starts the two-second pause that must go on
  // while the panels open and close.
  answer(wrongAction());
  const struct {
    const char* open;
    const char* panel;
    const char* close;
  } panels[] = {{"errorsBtnPress", "errorDisplay", "errorsCloseBtn"},
                {"helpBtnPress", "mainHelpDisplay", "helpCloseBtnPress"},
                {"strategyChartsBtnPress", "strategyChartsDisplay", "strategyChartCloseBtnPress"}};
  for (const auto& p : panels) {
    press(p.open);
    EXPECT_TRUE(shown(p.panel)) << p.panel;
    EXPECT_FALSE(pressable("settingsMenuBtnPress")) << p.panel << " holds the screen";
    press(p.close);
    EXPECT_FALSE(shown(p.panel)) << p.panel;
    EXPECT_FALSE(shown("menuBG"));
  }
  // 0 is the bottom of the list, where the latest error stands.
  EXPECT_EQ(drill().ErrorsScrollView->verticalNormalizedPosition(), 0.0f) << "opened on the newest line";
  press("settingsMenuBtnPress");
  press("SettingsHelpBtnPress");
  EXPECT_TRUE(shown("settingsHelpDisplay"));
  press("SettingsHelpCloseBtnPress");
  EXPECT_TRUE(shown("settingsDisplay"));
  press("SettingsCloseBackBtnPress");
  run->seconds(2.02);
  EXPECT_TRUE(shown("actionBtns")) << "the pause ran on under the panels";
}

TEST_F(BSDrillTest, EveryPictureTheSceneShowsIsDrawn) {
  openDrill();
  std::vector<std::string> names;
  for (const auto& o : engine->world.objects())
    if (const auto* image = o->get<engine::Image>(); image && !image->picture.empty())
      names.push_back(image->picture);
  const BSStandardDrillController& d = drill();
  // Adds the pictures the controller can swap in later, which no image on screen need be showing
  // now.
  for (const auto* list : {&d.cardSprites, &d.strategyCharts})
    names.insert(names.end(), list->begin(), list->end());
  for (const auto& name : {d.cardBack, d.splitBtnOn, d.splitBtnOff, d.soundOn, d.soundOff, d.closeBtn})
    names.push_back(name);
  EXPECT_EQ(d.cardSprites.size(), 52u);
  // One chart for each combination of the four on-or-off rules: 2 x 2 x 2 x 2.
  EXPECT_EQ(d.strategyCharts.size(), 16u);
  for (const auto& name : names) EXPECT_TRUE(engine->pictureLibrary.has(name)) << name;
}

}  // namespace

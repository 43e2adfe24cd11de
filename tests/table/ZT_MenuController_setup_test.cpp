// The practice set-up pages: the rules page and its penetration checks, the counting practice's
// bankroll, unit and ramp with their ranges, the set-up saved and read back after a restart, a
// damaged saved set-up, and the chart option the rules choose.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/RoundFixture.h"

namespace {
using testing_support::RoundFixture;

// Opens the practice pages through the round fixture and presses their buttons either by name or
// by calling the menu's methods directly. The direct calls reach a method even when its button is
// switched off, so they test the method's own limits.
class PracticeSetup : public RoundFixture {
 protected:
  // Looks at the button's own flag and nothing else, so it also answers for buttons held in the
  // menu's arrays.
  [[nodiscard]] static bool canPress(const engine::Ref<engine::Button>& b) { return b->interactable; }
  // Fills both fields without pressing Next; nothing is checked until the page is left.
  void typeLimits(const std::string& min, const std::string& max) {
    menu().MinPenInput->setText(min);
    menu().MaxPenInput->setText(max);
  }
  // The ramp as the player reads it: X for an entry of -1, M for 0, otherwise the number of units.
  [[nodiscard]] std::vector<std::string> rampTexts() {
    std::vector<std::string> out;
    for (const auto& t : menu().BettingRampResultTxts) out.push_back(t->text);
    return out;
  }
};

// The rows fix which message wins when several apply. 0 / -5 and 150 / 96 also break the range
// rules, yet report the minimum above the maximum. Text that is no whole number, or too long for
// an int, gets the 2-digit message, while blanks and a plus sign around a number are accepted.
TEST_F(PracticeSetup, PenetrationInputsAreCheckedInOrderAndGoodOnesSetTheLimits) {
  const struct {
    const char *min, *max, *message;
    // The maximum is stored one percent above what was typed, so 85 becomes 0.86 and equal inputs
    // still leave a range: 85 / 85 gives 0.85 to 0.86. Refused rows leave both at 0, and these are
    // then not read.
    float penetrationMin, penetrationMax;
  } cases[] = {
      {"75", "85", "", 0.75f, 0.86f},
      {"85", "85", "", 0.85f, 0.86f},
      {" +1 ", "95", "", 0.01f, 0.96f},
      {"86", "85", "Pen minimum must not be above the maximum.", 0, 0},
      {"0", "-5", "Pen minimum must not be above the maximum.", 0, 0},
      {"150", "96", "Pen minimum must not be above the maximum.", 0, 0},
      {"0", "80", "Pen inputs must be greater than 0.", 0, 0},
      {"-3", "80", "Pen inputs must be greater than 0.", 0, 0},
      {"80", "96", "Pen inputs must be less than 96.", 0, 0},
      {"80", "120", "Pen inputs must be less than 96.", 0, 0},
      {"7.5", "80", "Pen inputs must be 2-digit numbers.", 0, 0},
      {"75", "", "Pen inputs must be 2-digit numbers.", 0, 0},
      {"7a", "80", "Pen inputs must be 2-digit numbers.", 0, 0},
      {"75", "99999999999", "Pen inputs must be 2-digit numbers.", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.min) + " / " + c.max);
    // The check by itself first, then the same input through the page, so a failure shows which of
    // the two is wrong.
    EXPECT_EQ(ZT_MenuController::penetrationError(c.min, c.max), c.message);
    openTable(PlayModeBSTraining);
    // A copy, because a refused row must leave the limits the page opened with, whatever an
    // earlier row saved.
    const tableConditions before = main().tableConditions;
    typeLimits(c.min, c.max);
    const std::size_t clips = audio->played.size();
    menu().TabelCondNextBtnPress();
    const bool refused = *c.message != '\0';
    // A refusal puts the error panel over the rules page, which stays open; accepted limits close
    // the page and show no panel.
    EXPECT_EQ(named("PenetrationErrorDisplay") != nullptr, refused);
    EXPECT_EQ(named("TableConditionsDisplay") != nullptr, refused);
    if (refused) {
      EXPECT_EQ(menu().PenErrorDescriptionTxt->text, c.message);
      EXPECT_EQ(clipsSince(clips), std::vector<std::string>{"blackjack"});
      EXPECT_EQ(main().tableConditions.penetrationMin, before.penetrationMin);
      EXPECT_EQ(main().tableConditions.penetrationMax, before.penetrationMax);
      EXPECT_EQ(menu().MinPenInput->text(), c.min);  // the page stays as typed
      menu().PenetrationErrorDisplayCloseBtnPress();
      EXPECT_FALSE(named("PenetrationErrorDisplay"));
    } else {
      EXPECT_EQ(main().tableConditions.penetrationMin, c.penetrationMin);
      EXPECT_EQ(main().tableConditions.penetrationMax, c.penetrationMax);
      // Next writes the limits to the file already, in basic-strategy practice too, and the
      // maximum keeps its extra percent there.
      EXPECT_EQ(saved().CCTrainingSetupOptions->maxPen, c.penetrationMax);
    }
  }
}

// The stored maximum must lose its extra percent when shown and regain it when saved. If 0.86 were
// shown as 86, each visit would raise the limit by one.
TEST_F(PracticeSetup, TheFirstVisitShowsTheDefaultsAndARoundTripLeavesThemAsTheyWere) {
  const CCTrainingSetupOptions defaults;
  openTable(PlayModeCCTraining);
  EXPECT_TRUE(named("TableConditionsDisplay") && named("menuBG"));
  EXPECT_EQ(menu().MinPenInput->text(), "75");
  EXPECT_EQ(menu().MaxPenInput->text(), "85");
  // The chosen option of a rule is the one whose button cannot be pressed; the alternatives stay
  // open.
  for (const char* chosen : {"Decks6Btn", "H17YesBtn", "DASYesBtn", "LSNoBtn", "RSANoBtn"})
    EXPECT_FALSE(named(chosen)->get<engine::Button>()->interactable) << chosen;
  for (const char* other : {"Decks2Btn", "Decks8Btn", "H17NoBtn", "DASNoBtn", "LSYesBtn", "RSAYesBtn"})
    EXPECT_TRUE(named(other)->get<engine::Button>()->interactable) << other;
  press("TabelCondNextBtnPress");
  EXPECT_EQ(menu().StartingBankrollResultTxt->text, "$1000");
  EXPECT_EQ(menu().BettingUnitResultTxt->text, "$10");
  EXPECT_EQ(rampTexts(), (std::vector<std::string>{"X", "M", "M", "1", "3", "3", "4", "4"}));
  press("CCTrainingSetupNextBtnPress");
  EXPECT_FALSE(named("menuBG") || named("CCTrainingSetupDisplay"));
  // Compares the whole saved set-up with a default-constructed one, so a change to any compared
  // field by either page fails here.
  EXPECT_EQ(saved().CCTrainingSetupOptions, defaults);
  EXPECT_EQ(main().bankroll, 1000.0f);
  untilBetting();
}

// Buttons 0 and 1 lower and raise the bankroll by 100, buttons 2 and 3 the unit by 5.
TEST_F(PracticeSetup, BankrollAndUnitStopAtTheirEndsAndBackDropsWhatChanged) {
  openTable(PlayModeCCTraining);
  menu().TabelCondNextBtnPress();
  // From 1000, 40 steps reach 5000 and the other 20 must change nothing. The way down to 100 takes
  // 49 steps.
  for (int i = 0; i < 60; ++i) menu().CCTrainingSetupBtnPress(1);
  EXPECT_EQ(menu().StartingBankroll, 5000);
  EXPECT_EQ(menu().StartingBankrollResultTxt->text, "$5000");
  EXPECT_FALSE(canPress(menu().BankrollRightBtn));
  EXPECT_TRUE(canPress(menu().BankrollLeftBtn));
  for (int i = 0; i < 60; ++i) menu().CCTrainingSetupBtnPress(0);
  EXPECT_EQ(menu().StartingBankroll, 100);
  EXPECT_FALSE(canPress(menu().BankrollLeftBtn));
  EXPECT_TRUE(canPress(menu().BankrollRightBtn));
  // From 10 to 100 takes 18 steps, and back down to 5 takes 19, so 30 calls run past either end.
  for (int i = 0; i < 30; ++i) menu().CCTrainingSetupBtnPress(3);
  EXPECT_EQ(menu().BettingUnit, 100);
  EXPECT_FALSE(canPress(menu().BetUnitRightBtn));
  for (int i = 0; i < 30; ++i) menu().CCTrainingSetupBtnPress(2);
  EXPECT_EQ(menu().BettingUnit, 5);
  EXPECT_EQ(menu().BettingUnitResultTxt->text, "$5");
  EXPECT_FALSE(canPress(menu().BetUnitLeftBtn));
  // Back and Next again read the saved set-up afresh.
  press("CCTrainingSetupBackBtnPress");
  EXPECT_TRUE(named("TableConditionsDisplay"));
  press("TabelCondNextBtnPress");
  EXPECT_EQ(menu().StartingBankroll, 1000);
  EXPECT_EQ(menu().BettingUnit, 10);
  // Both left buttons were off when the page was left. Opening it again must set the buttons from
  // the values read, not only the texts.
  for (const auto* b :
       {&menu().BankrollLeftBtn, &menu().BankrollRightBtn, &menu().BetUnitLeftBtn, &menu().BetUnitRightBtn})
    EXPECT_TRUE(canPress(*b));
}

// An entry runs from -1 (sit out) through 0 to 20, and its own up and down buttons go off at the
// ends.
TEST_F(PracticeSetup, RampEntriesRunFromSitOutToTwentyUnitsAndTheDefaultsComeBack) {
  openTable(PlayModeCCTraining);
  menu().TabelCondNextBtnPress();
  press("CCTrainingBetRampDwnBtnPress 1");
  EXPECT_EQ(menu().BetRamp[1], -1);
  EXPECT_EQ(menu().BettingRampResultTxts[1]->text, "X");
  EXPECT_FALSE(canPress(menu().BettingRampDwnBtns[1]));
  press("CCTrainingBetRampUpBtnPress 1");
  EXPECT_EQ(menu().BettingRampResultTxts[1]->text, "M");
  // Entry 7 starts at 4, so 16 presses bring it to 20; the condition skips the remaining nine
  // rounds once the button is off.
  for (int i = 0; i < 25; ++i)
    if (canPress(menu().BettingRampUpBtns[7])) press("CCTrainingBetRampUpBtnPress 7");
  EXPECT_EQ(menu().BetRamp[7], 20);
  EXPECT_EQ(menu().BettingRampResultTxts[7]->text, "20");
  EXPECT_FALSE(canPress(menu().BettingRampUpBtns[7]));
  EXPECT_TRUE(canPress(menu().BettingRampDwnBtns[7]));
  // The number of hands goes round from 1 to 2 to 3 and back to 1, so its button has no end to
  // stop at.
  const std::vector<std::string> hands = {"x2", "x3", "x1"};
  for (const std::string& h : hands) {
    press("CCTrainingBetRampMultiplierBtnPress 0");
    EXPECT_EQ(menu().BettingRampMultiplierBtns[0]->object().getInChildren<engine::Text>()->text, h);
  }
  // Together with entry 7 at 20, this gives the default button two changed entries to put back.
  press("CCTrainingBetRampDwnBtnPress 2");
  press("CCTrainingBetRampDefaultBtnPress");
  EXPECT_EQ(menu().BetRamp, ZT_MenuController::DefaultBetRamp);
  EXPECT_EQ(menu().BetRampMultiplier, ZT_MenuController::DefaultBetRampMultiplier);
  EXPECT_EQ(rampTexts(), (std::vector<std::string>{"X", "M", "M", "1", "3", "3", "4", "4"}));
  // The default button must also reset the arrows: only entry 0 is back at -1, so only its down
  // button is off.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(canPress(menu().BettingRampDwnBtns[i]), i != 0) << i;
}

// The presses choose two decks, no H17, no DAS and surrender. The typed 70 is stored as 0.71 and
// has to show as 70 again on the next visit.
TEST_F(PracticeSetup, ASetUpSavedInCountingPracticeIsReadBackAfterARestart) {
  openTable(PlayModeCCTraining);
  press("tableConditionsBtnPress 0");
  press("tableConditionsBtnPress 4");
  press("tableConditionsBtnPress 6");
  press("tableConditionsBtnPress 7");
  typeLimits("60", "70");
  press("TabelCondNextBtnPress");
  press("CCTrainingSetupBtnPress 0");
  press("CCTrainingSetupBtnPress 3");
  press("CCTrainingBetRampUpBtnPress 4");
  press("CCTrainingBetRampMultiplierBtnPress 4");
  press("CCTrainingSetupNextBtnPress");
  // Two decks give 4, no H17 adds 2 and no DAS adds 1, which makes 7.
  EXPECT_EQ(menu().BSChartOption, 7);
  restart();
  const CCTrainingSetupOptions& o = *AppController::app->CCTrainingSetupOptions;
  EXPECT_EQ(o.shoeSize, 2);
  EXPECT_FALSE(o.H17 || o.DAS || o.RSA);
  EXPECT_TRUE(o.Surrender);
  EXPECT_EQ(o.minPen, 0.6f);
  EXPECT_EQ(o.maxPen, 0.71f);
  EXPECT_EQ(o.startingBankroll, 900);
  EXPECT_EQ(o.betUnit, 15);
  // Only entry 4 moved, from 3 to 4 units and, in the next list, from one hand to two.
  EXPECT_EQ(o.BetRamp, (std::vector<int>{-1, 0, 0, 1, 4, 3, 4, 4}));
  EXPECT_EQ(o.BetRampMultiplier, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 3}));
  // The next visit's pages show what was saved; basic-strategy practice keeps the money and ramp.
  openTable(PlayModeBSTraining);
  EXPECT_EQ(menu().MinPenInput->text(), "60");
  EXPECT_EQ(menu().MaxPenInput->text(), "70");
  EXPECT_FALSE(named("Decks2Btn")->get<engine::Button>()->interactable);
  // Six decks take away the 4 and leave the saved rules in place, so the chart option falls from 7
  // to 3.
  press("tableConditionsBtnPress 1");
  press("TabelCondNextBtnPress");
  EXPECT_EQ(menu().BSChartOption, 3);
  const CCTrainingSetupOptions after = *saved().CCTrainingSetupOptions;
  EXPECT_EQ(after.shoeSize, 6);
  EXPECT_EQ(after.startingBankroll, 900);
  EXPECT_EQ(after.BetRamp, o.BetRamp);
}

// Two kinds of repair: money and ramp entries move to the nearest end of their range, while
// unusable penetration limits are replaced by the defaults.
TEST_F(PracticeSetup, ADamagedSavedSetUpOpensOnValuesThePagesAccept) {
  CCTrainingSetupOptions broken = CCTrainingSetupOptions::zeroed();
  broken.BetRamp = std::vector<int>{-7, 0, 0, 1, 3, 3, 4, 99};
  broken.BetRampMultiplier = std::vector<int>{0, 1, 1, 1, 1, 2, 2, 9};
  AppController::app->CCTrainingSetupOptions = broken;
  openTable(PlayModeCCTraining);
  EXPECT_EQ(main().tableConditions.shoeSize, 8);
  EXPECT_FALSE(named("Decks8Btn")->get<engine::Button>()->interactable);
  EXPECT_EQ(menu().MinPenInput->text(), "75");
  EXPECT_EQ(menu().MaxPenInput->text(), "85");
  EXPECT_EQ(main().tableConditions.penetrationMin, 0.75f);
  EXPECT_EQ(main().tableConditions.penetrationMax, 0.86f);
  press("TabelCondNextBtnPress");
  EXPECT_EQ(menu().StartingBankroll, 100);
  EXPECT_EQ(menu().BettingUnit, 5);
  // Each entry is repaired alone: -7 becomes -1 and 99 becomes 20, and those between keep their
  // values. In the next list 0 hands become 1 and 9 become 3.
  EXPECT_EQ(menu().BetRamp, (ZT_MenuController::Ramp{-1, 0, 0, 1, 3, 3, 4, 20}));
  EXPECT_EQ(menu().BetRampMultiplier, (ZT_MenuController::Ramp{1, 1, 1, 1, 1, 2, 2, 3}));
  press("CCTrainingSetupNextBtnPress");
  EXPECT_EQ(main().bankroll, 100.0f);
  // The shoe itself must be built from the repaired size: 8 x 52 + 1 = 417.
  EXPECT_EQ(shoe().deck.size(), 8u * 52u + 1u);  // eight decks and the cut card
}

// Limits that are no percentage at all (not a number, infinite, or past any int once shown in
// percent) open on the defaults like any other limits the page would refuse.
TEST_F(PracticeSetup, SavedPenetrationLimitsThatAreNoNumberOpenOnTheDefaults) {
  // Every ordering comparison with NaN is false, so a check that only asks whether a limit is too
  // low or too high would let it through.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    // 3e7 is 3,000,000,000 percent, above the largest int, and converting such a float to int is
    // undefined. The last row is -2,147,483,600 percent, which as a float rounds to the lowest
    // int; taking off the maximum's extra percent there would overflow.
    float minPen, maxPen;
  } cases[] = {
      {"minimum not a number", kNaN, 0.86f}, {"maximum not a number", 0.75f, kNaN},
      {"both not a number", kNaN, kNaN},     {"infinite minimum", -kInf, 0.86f},
      {"infinite maximum", 0.75f, kInf},     {"past any int", 0.75f, 3e7f},
      {"far below any int", -3e7f, 0.86f},   {"the lowest maximum", 0.75f, -2.1474836e7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from the defaults, so the limits are the only thing wrong with the set-up.
    CCTrainingSetupOptions options;
    options.minPen = c.minPen;
    options.maxPen = c.maxPen;
    AppController::app->CCTrainingSetupOptions = options;
    openTable(PlayModeCCTraining);
    EXPECT_EQ(menu().MinPenInput->text(), "75");
    EXPECT_EQ(menu().MaxPenInput->text(), "85");
    // The rules in force must be repaired as well as the text shown, as play reads these and not
    // the fields.
    EXPECT_EQ(main().tableConditions.penetrationMin, 0.75f);
    EXPECT_EQ(main().tableConditions.penetrationMax, 0.86f);
  }
}

// The option is a sum: 4 for two decks, 2 without H17, 1 without DAS. Deck buttons 1 and 2 both
// add nothing.
TEST_F(PracticeSetup, TheRulesChooseTheChartOption) {
  const struct {
    int decksButton;
    bool H17, DAS;
    int option;
  } cases[] = {{2, true, true, 0}, {1, true, false, 1}, {1, false, true, 2}, {1, false, false, 3},
               {0, true, true, 4}, {0, true, false, 5}, {0, false, true, 6}, {0, false, false, 7}};
  // One page serves all rows, since each row sets the three rules anew and nothing carries over
  // from the row before.
  openTable(PlayModeCCTraining);
  for (const auto& c : cases) {
    menu().tableConditionsBtnPress(c.decksButton);
    menu().tableConditionsBtnPress(c.H17 ? 3 : 4);
    menu().tableConditionsBtnPress(c.DAS ? 5 : 6);
    menu().setStrategyChartOption();
    EXPECT_EQ(menu().BSChartOption, c.option) << c.decksButton << c.H17 << c.DAS;
  }
}

// Both practices return to the same scene, so the page to show there is passed on in the app
// controller.
TEST_F(PracticeSetup, BackLeavesForTheTrainingMenuPageOfThePracticeAndResetStartsItAgain) {
  for (int mode : {PlayModeCCTraining, PlayModeBSTraining}) {
    SCOPED_TRACE(mode);
    openTable(mode);
    press("TableCondBackBtnPress");
    until([this] { return engine->sceneManager.activeBuildIndex() == 1; }, "the training menu");
    EXPECT_EQ(AppController::app->trainingMenuToDisplay,
              mode == PlayModeCCTraining ? "cardcounting" : "basicstrategy");
  }
  openPractice(PlayModeCCTraining);
  // Any count other than 0 would do; it makes the reset visible.
  menu().numErrors = 4;
  press("CCTrainingResetBtnPress");
  run->frame();
  EXPECT_EQ(menu().numErrors, 0);
  EXPECT_TRUE(named("TableConditionsDisplay"));
  EXPECT_EQ(main().PlayMode, PlayModeCCTraining);
}

}  // namespace

// Practice play: the player's true count and its roundings, the bet suggestion and the auto bet
// by the ramp, every decision judged with its errors-list line and alert, insurance, the
// basic-strategy score and streaks, the options panels and the two chart viewers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cards/ActionCode.h"
#include "core/cards/RoundHalfEven.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/RoundFixture.h"
#include "table/ChartOptions.h"
#include "table/StrategyChartPictures.h"

namespace {
using testing_support::card;
using testing_support::RoundFixture;

// Opens practice tables and then works from outside the round: the tests write hands, counts and
// options straight into the player, shoe and menu, run one step, and read the result back from
// texts, flags and the errors list. They go through openQuietPractice first, because a round still
// moving could replace what they have just set.
class Practice : public RoundFixture {
 protected:
  /// A practice table with no round under way, so a test sets the hands and counts itself.
  void openQuietPractice(int mode) {
    // The mode's table has to be open before the flags below are cleared, since opening it is what
    // starts a round.
    openPractice(mode);
    // Stop the round chain: the dealt round's cards go, and nothing is waiting any more.
    main().playerBetting = false;
    main().playerActing = false;
  }
  /// Seat 2 holds `hand` against the dealer's `up` card.
  void deal(const std::string& hand, char up) {
    // Replaces whatever the seat and the dealer held. The dealer's first card, here a fixed two,
    // is the hole card and the second is the up card, the same order as in a dealt round. A pair
    // such as "88" gets a different second argument for each card, so its two cards are not built
    // alike.
    player().Pos2MainHand.clear();
    for (std::size_t i = 0; i < hand.size(); ++i)
      player().Pos2MainHand.push_back(card(hand[i], static_cast<int>(i)));
    player().DealerHand = {card('2', 3), card(up, 2)};
    // Reset along with the cards, because a split ace is limited to Stand and Split and a flag
    // left set would not fit the new hand.
    player().Pos2SplitAces = false;
  }
  /// One decision on seat 2's hand: the advice, then the player's action.
  void decide(const std::string& hand, char up, int action) {
    deal(hand, up);
    // The order matters: PlayerActed receives only the action, so the seat and hand it is judged
    // for must already have been named here. Hand 0 is the unsplit main hand; split hands count
    // from 1.
    player().PlayerActingOnHand(2, 0);
    player().PlayerActed(action);
  }
  // Reads the list as the player sees it, in row order. Rows that are no longer alive may still
  // hang under the content object, so they are skipped and do not count as lines.
  [[nodiscard]] std::vector<std::string> errorLines() {
    std::vector<std::string> out;
    for (engine::Object* row : menu().errorContent->children())
      if (row->alive()) out.push_back(row->getInChildren<engine::Text>()->text);
    return out;
  }
  [[nodiscard]] static bool shown(const engine::Ref<engine::Object>& o) { return o->activeSelf(); }
  /// A shoe of `cards` cards.
  void shoeOf(std::size_t cards) { shoe().deck.assign(cards, card('7')); }
};

// Decks are the cards left over 52, rounded by dr to whole (0), half (1) or quarter (2) decks, but
// never below one such step. The running count over those decks is then rounded down (tc 0), to
// the nearest with ties to even (tc 1), or kept as it is (the tc 7 row).
TEST_F(Practice, TheTrueCountByItsRoundingsAndItsDisplay) {
  // 234 cards are 4.5 decks: whole decks give 4, the tie going to even, and 9 / 4 = 2.25 becomes
  // +2. 26 cards would round to 0 decks and are held at 1; 3 cards are held at 0.25. At 2 decks a
  // count of 7 gives 3.5, so 3 or 4, while 5 gives 2.5, so 2 either way. At 5 decks a count of -1
  // gives -0.2: rounded down it is -1, to the nearest 0.
  const struct {
    std::size_t cards;
    int dr, tc, rc;
    float decks, trueCount;
    const char *rcText, *drText, *tcText;
  } cases[] = {
      {234, 0, 0, 9, 4, 2, "+9", "4", "+2"},      {234, 1, 0, 9, 4.5f, 2, "+9", "4.5", "+2"},
      {234, 2, 1, 9, 4.5f, 2, "+9", "4.5", "+2"}, {26, 0, 0, 3, 1, 3, "+3", "1", "+3"},
      {20, 1, 0, 1, 0.5f, 2, "+1", "0.5", "+2"},  {20, 2, 0, -1, 0.5f, -2, "-1", "0.5", "-2"},
      {104, 0, 0, 7, 2, 3, "+7", "2", "+3"},      {104, 0, 1, 7, 2, 4, "+7", "2", "+4"},
      {104, 0, 0, 5, 2, 2, "+5", "2", "+2"},      {104, 0, 1, 5, 2, 2, "+5", "2", "+2"},
      {260, 0, 0, -1, 5, -1, "-1", "5", "-1"},    {260, 0, 1, -1, 5, 0, "-1", "5", "0"},
      {3, 2, 1, 0, 0.25f, 0, "0", "0.25", "0"},   {260, 0, 7, 3, 5, 0.6f, "+3", "5", "+0.6"},
  };
  openQuietPractice(PlayModeCCTraining);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cards) + " cards, rc " + std::to_string(c.rc));
    shoeOf(c.cards);
    menu().DRRounding = c.dr;
    menu().TCRounding = c.tc;
    // The running count is passed in and the player's own is left alone. The decks come from the
    // shoe and the roundings from the menu, so all three must be set before this call.
    menu().CCTrainingUpdateQuickDisplay(c.rc);
    EXPECT_EQ(menu().currentDR, c.decks);
    EXPECT_EQ(menu().currentTC, c.trueCount);
    EXPECT_EQ(menu().CCQuickDisplayRCResultTxt->text, c.rcText);
    EXPECT_EQ(menu().CCQuickDisplayDRResultTxt->text, c.drText);
    EXPECT_EQ(menu().CCQuickDisplayTCResultTxt->text, c.tcText);
  }
  // A closed display keeps its texts but the count still follows.
  menu().TCRounding = 0;
  press("CCTrainingQuickDisplayShowHidePress");
  EXPECT_FALSE(shown(menu().CCTrainingQuickDisplayBox));
  EXPECT_EQ(menu().CCTrainingQuickDisplayShowHideBtn->get<engine::Image>()->picture, "arrow_down");
  // The shoe still holds 260 cards from the last row, so -4 / 5 = -0.8 rounds down to -1. The
  // hidden text keeps that row's "+3".
  menu().CCTrainingUpdateQuickDisplay(-4);
  EXPECT_EQ(menu().currentTC, -1.0f);
  EXPECT_EQ(menu().CCQuickDisplayRCResultTxt->text, "+3");
  player().runningCount = 6;
  // Reopening refreshes the texts from the player's running count, not from the -4 last passed in.
  press("CCTrainingQuickDisplayShowHidePress");
  EXPECT_EQ(menu().CCQuickDisplayRCResultTxt->text, "+6");
  EXPECT_EQ(menu().CCTrainingQuickDisplayShowHideBtn->get<engine::Image>()->picture, "arrow_up");
}

// The buckets agree with dropping the fraction toward zero, adding one and holding the result
// within 0 to 7: 2.9 becomes 2 and lands in bucket 3, -0.5 becomes 0 and lands in bucket 1, and 14
// stops at 7. Bucket 0 means no bet at all, so the step from -1 to -0.5 is where betting begins.
TEST_F(Practice, TheRampSuggestsABetByTheTrueCount) {
  openQuietPractice(PlayModeCCTraining);
  const struct {
    float tc;
    int bucket;
    const char* text;
  } cases[] = {{-3, 0, "Sit Out"},     {-1, 0, "Sit Out"},     {-0.5f, 1, "Bet: 1 x $5"},
               {0, 1, "Bet: 1 x $5"},  {2, 3, "Bet: 1 x $10"}, {2.9f, 3, "Bet: 1 x $10"},
               {5, 6, "Bet: 2 x $40"}, {6, 7, "Bet: 3 x $40"}, {14, 7, "Bet: 3 x $40"}};
  // The expected texts depend on this unit: $10 at bucket 3 is one unit and $40 in the top two
  // buckets is four, there spread over two and three hands.
  menu().BettingUnit = 10;
  for (const auto& c : cases) {
    menu().currentTC = c.tc;
    EXPECT_EQ(menu().betRampIndex(), c.bucket) << c.tc;
    menu().showAlert(0);
    EXPECT_EQ(menu().betRampAlertTxt->text, c.text) << c.tc;
    EXPECT_EQ(menu().betRampAlertDescriptionTxt->text, "Suggested");
  }
  // The minimum bets $5 whatever the unit; with the ramp option off nothing is suggested.
  menu().BettingUnit = 50;
  menu().currentTC = 1;
  menu().showAlert(0);
  EXPECT_EQ(menu().betRampAlertTxt->text, "Bet: 1 x $5");
  // Without this the display would still be up from the alert before, and the last check could not
  // tell whether the disabled ramp had raised a new one.
  menu().hideBetRampAlert();
  menu().BettingRampOption = 0;
  menu().showAlert(0);
  EXPECT_FALSE(shown(menu().betRampAlertDisplay));
}

// Seat 2 is filled first, then seat 1, then seat 3, passing over seats a bot plays and stopping
// when the bankroll cannot cover another full bet. The text names the hands the ramp wanted, not
// those placed; a shortfall turns it red and adds its cause, "(Bots)" or "($)".
TEST_F(Practice, TheAutoBetPlacesTheHandsTheBankrollAndTheBotsAllow) {
  const engine::Color red{1, 0.2627451f, 0.2627451f, 1}, white{1, 1, 1, 1};
  // At a count of 5 the ramp wants 2 x $40. With a bot on seat 1 the second bet moves to seat 3;
  // with bots on both sides only seat 2 bets. A bankroll of 60 pays for one bet and leaves 20, too
  // little for the second. With 30 nothing is placed and betting is left to the player, as it is
  // when sitting out, though sitting out is no shortfall and stays white.
  const struct {
    float tc, bankroll;
    bool bot1, bot3;
    float seat1, seat2, seat3;
    const char* text;
    bool red, byHand;
  } cases[] = {
      {2, 1000, false, false, 0, 10, 0, "1 x $10", false, false},
      {5, 1000, false, false, 40, 40, 0, "2 x $40", false, false},
      {5, 1000, true, false, 0, 40, 40, "2 x $40", false, false},
      {5, 1000, true, true, 0, 40, 0, "2 x $40 (Bots)", true, false},
      {5, 60, false, false, 0, 40, 0, "2 x $40 ($)", true, false},
      {6, 500, true, true, 0, 40, 0, "3 x $40 (Bots)", true, false},
      {6, 500, false, true, 40, 40, 0, "3 x $40 (Bots)", true, false},
      {6, 100, false, false, 40, 40, 0, "3 x $40 ($)", true, false},
      {6, 60, false, false, 0, 40, 0, "3 x $40 ($)", true, false},
      {6, 30, false, false, 0, 0, 0, "3 x $40 ($)", true, true},
      {-2, 1000, false, false, 0, 0, 0, "Sit Out", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tc) + " at $" + std::to_string(c.bankroll));
    openQuietPractice(PlayModeCCTraining);
    // Opening the table may already have put stakes down. They are cleared, and the bankroll is
    // set afterwards, so that the sums below count just what this auto bet places.
    chips().Pos1ChipTotal = chips().Pos2ChipTotal = chips().Pos3ChipTotal = 0;
    menu().BettingUnit = 10;
    menu().currentTC = c.tc;
    main().bankroll = c.bankroll;
    main().Pos1AutoPlay = c.bot1;
    main().Pos3AutoPlay = c.bot3;
    chips().trainingAutoBet();
    // A bot's seat is read as 0 whatever stands there, because the row states only the player's
    // own bets.
    EXPECT_EQ(c.bot1 ? 0.0f : chips().Pos1ChipTotal, c.seat1);
    EXPECT_EQ(chips().Pos2ChipTotal, c.seat2);
    EXPECT_EQ(c.bot3 ? 0.0f : chips().Pos3ChipTotal, c.seat3);
    EXPECT_EQ(menu().betRampAlertDescriptionTxt->text, "Auto Bet");
    EXPECT_EQ(menu().betRampAlertTxt->text, c.text);
    EXPECT_EQ(menu().betRampAlertTxt->color, c.red ? red : white);
    // Only the player's seats may lower the bankroll. At a count of 5 with both bots on, 1000 - 40
    // leaves 960.
    EXPECT_EQ(main().bankroll, c.bankroll - c.seat1 - c.seat2 - c.seat3);
    // With nothing placed, the chips have to be usable or the player would have no way to bet.
    // Rows with a bet make no claim about the buttons.
    if (c.byHand) {
      EXPECT_TRUE(named("chip5Btn")->get<engine::Button>()->interactable);
    }
  }
}

// Each row sets the rules, the index set and the count, plays one action and compares the line and
// alert it leaves. Index set 0 plays none and 1 is the Top 22: it turns 16 against a ten at +4
// into a Stand and gives the line its "Index" mark.
TEST_F(Practice, EveryDecisionIsJudgedAndAMistakeWritesItsLine) {
  openQuietPractice(PlayModeCCTraining);
  menu().errorAlertOption = 2;
  const struct {
    const char* hand;
    char up;
    bool surrender;
    int indices;
    float tc;
    int action;
    const char* line;  // empty: right
    const char* alert;
    bool indexMark;
  } cases[] = {
      {"T9", '6', false, 0, 0, ActionStand, "", "", false},
      {"56", '6', false, 0, 0, ActionStand, " 11v6       Double        Stand         0     ",
       "Best action was Double", false},
      {"88", 'T', false, 0, -2, ActionHit, "8,8vT       Split          Hit         -2    ",
       "Best action was Split", false},
      {"T6", '9', true, 0, 1, ActionStand, " 16v9     Surrender       Stand        +1    ",
       "Best action was Surrender", false},
      {"T6", 'T', false, 1, 4, ActionHit, " 16vT       Stand          Hit         +4    Index",
       "Best action was Stand", true},
      {"A7", '3', false, 0, 12, ActionStand, "S18v3       Double        Stand        +12   ",
       "Best action was Double", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " v " + c.up);
    // Set for each row because it changes the best action: the 16 against a 9 is a Surrender only
    // where the table allows one.
    main().tableConditions.Surrender = c.surrender;
    menu().indicesToUse = c.indices;
    menu().currentTC = c.tc;
    // No time passes between rows, so an alert from the row before would still be up. Hiding it
    // first proves that a shown alert belongs to this decision.
    menu().errorAlertDisplay->setActive(false);
    decide(c.hand, c.up, c.action);
    if (*c.line == '\0') {
      EXPECT_FALSE(shown(menu().errorAlertDisplay));
      continue;
    }
    expected.push_back(std::to_string(expected.size() + 1) + ".   " + c.line);
    EXPECT_TRUE(shown(menu().errorAlertDisplay));
    EXPECT_EQ(menu().errorAlertTxt->text, c.alert);
    EXPECT_EQ(shown(menu().errorIndexPlayAlertBox), c.indexMark);
  }
  // Comparing the whole list at once also catches extra lines and a wrong order. It relies on a
  // new card-counting table starting with an empty list.
  EXPECT_EQ(errorLines(), expected);
  // The alert goes after 3 s; "Only Indexes" shows only a missed index play.
  run->seconds(3.1);
  EXPECT_FALSE(shown(menu().errorAlertDisplay));
  // Option 1 alerts for missed index plays only, option 2 for every mistake. Hitting 11 against 6
  // is wrong by basic strategy alone, so with no index set in use it stays silent.
  menu().errorAlertOption = 1;
  menu().indicesToUse = 0;
  decide("56", '6', ActionHit);
  EXPECT_FALSE(shown(menu().errorAlertDisplay));
  menu().indicesToUse = 1;
  menu().currentTC = 4;
  decide("T6", 'T', ActionHit);
  EXPECT_TRUE(shown(menu().errorAlertDisplay) && shown(menu().errorIndexPlayAlertBox));
}

TEST_F(Practice, TheTrueCountColumnAndTheNumberingKeepTheirWidths) {
  const std::pair<float, const char*> columns[] = {{0, " 0  "}, {-0.0f, " 0  "}, {3, "+3 "},     {10, "+10"},
                                                   {-1, "-1 "}, {-12, "-12"},    {9.5f, "+9.5 "}};
  // Zero has a space where the sign would be. Negative zero must read the same: a count of -0.2
  // rounded to the nearest can come out as -0.0, which would otherwise print with a minus.
  for (const auto& [tc, text] : columns) EXPECT_EQ(ZT_PlayerController::errorListTrueCount(tc), text) << tc;
  openQuietPractice(PlayModeCCTraining);
  // A hundred lines reach numbers of one, two and three digits. The padding after the dot shrinks
  // from three spaces to one, so the text starts after five characters each time: "9." and three
  // spaces, "100." and one.
  for (int i = 0; i < 100; ++i) menu().addError("x");
  const std::vector<std::string> lines = errorLines();
  EXPECT_EQ(lines[8], "9.   x");
  EXPECT_EQ(lines[9], "10.  x");
  EXPECT_EQ(lines[99], "100. x");
  press("ErrorsBtnPress");
  EXPECT_TRUE(menu().menuOpen && shown(menu().ErrorDisplay));
  EXPECT_EQ(menu().errorScrollView->verticalNormalizedPosition(), 0.0f);
  press("ErrorsCloseBtnPress");
  EXPECT_FALSE(menu().menuOpen || shown(menu().ErrorDisplay) || shown(menu().menuBG));
}

// Insurance is right from a true count of +3 and wrong at +2. Taking it is the index play, so both
// the advice and the missed chance carry the index mark, while insuring too early is an ordinary
// mistake.
TEST_F(Practice, InsuranceIsAdvisedAndJudgedByTheTrueCount) {
  openQuietPractice(PlayModeCCTraining);
  menu().bestActionAlertOption = 1;
  menu().errorAlertOption = 1;
  menu().currentTC = 3;
  player().PlayerActingOnInsurance();
  EXPECT_TRUE(shown(menu().bestActionAlertDisplay) && shown(menu().indexPlayAlertBox));
  EXPECT_EQ(menu().bestActionAlertTxt->text, "Take Insurance");
  // 0 declines. The calls with 1 and 2 further down are both judged as taking insurance.
  player().PlayerActedOnInsurance(0);
  EXPECT_FALSE(shown(menu().bestActionAlertDisplay));
  EXPECT_EQ(menu().errorAlertTxt->text, "Should have insured");
  EXPECT_TRUE(shown(menu().errorIndexPlayAlertBox));
  // The alert from the first mistake has to run out here, or the check that the next one stays
  // silent would see the old display.
  run->seconds(3.1);
  menu().currentTC = 2;
  player().PlayerActingOnInsurance();
  EXPECT_FALSE(shown(menu().bestActionAlertDisplay));  // "Only Indexes": declining is no index play
  // The mistake still gets its line in the list; the option silences the alert, not the record.
  player().PlayerActedOnInsurance(2);
  EXPECT_FALSE(shown(menu().errorAlertDisplay));
  menu().errorAlertOption = 2;
  // This answer and the next are judged at the same +2 without asking for advice again. The last
  // one is right and adds nothing, which is why four answers leave three lines.
  player().PlayerActedOnInsurance(1);
  EXPECT_EQ(menu().errorAlertTxt->text, "Shouldn't have insured");
  EXPECT_FALSE(shown(menu().errorIndexPlayAlertBox));
  player().PlayerActedOnInsurance(0);  // declined at +2: right
  EXPECT_EQ(errorLines(), (std::vector<std::string>{"1.   Insurance    Take       Don't Take     +3",
                                                    "2.   Insurance Don't Take      Take         +2",
                                                    "3.   Insurance Don't Take      Take         +2"}));
}

TEST_F(Practice, BasicStrategyScoresStreaksAndDecisionTime) {
  // Set before the table opens so that the best streak has a value to beat: streaks of 1 and 2
  // leave it at 2, the third right answer lifts it to 3, and the mistake after that resets only
  // the current streak.
  AppController::app->BSGamePlayBestStreak = 2;
  openQuietPractice(PlayModeBSTraining);
  // Lines may already be there when this table opens, so they are remembered and taken off before
  // the comparison.
  const std::vector<std::string> before = errorLines();
  const struct {
    const char* hand;
    char up;
    int action;
    const char* correct;
    const char* percent;
    int streak, best;
  } steps[] = {
      {"T9", '6', ActionStand, "1 of 1", "100%", 1, 2},  {"T6", 'T', ActionHit, "2 of 2", "100%", 2, 2},
      {"56", '6', ActionDouble, "3 of 3", "100%", 3, 3}, {"T2", '2', ActionStand, "3 of 4", "75%", 0, 3},
      {"A7", '9', ActionHit, "4 of 5", "80%", 1, 3},     {"99", '7', ActionSplit, "4 of 6", "66.67%", 0, 3}};
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.hand) + " v " + s.up);
    // Keeps time left over from the step before out of this decision's time.
    player().decisionTimer->reset();
    decide(s.hand, s.up, s.action);
    EXPECT_EQ(menu().correctResultTxt->text, s.correct);
    EXPECT_EQ(menu().percentResultTxt->text, s.percent);
    EXPECT_EQ(menu().streakResultTxt->text, std::to_string(s.streak));
    EXPECT_EQ(AppController::app->BSGamePlayBestStreak, s.best);
    EXPECT_EQ(menu().bestStreakResultTxt->text, std::to_string(s.best));
  }
  // A mistake always alerts, without the index mark; its line has no count column.
  EXPECT_TRUE(shown(menu().errorAlertDisplay));
  EXPECT_FALSE(shown(menu().errorIndexPlayAlertBox));
  std::vector<std::string> lines = errorLines();
  // Only the new lines are compared, but their numbers carry on from the earlier ones. The
  // expected spacing after the dot is that of one-digit numbers.
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before.size()));
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                std::to_string(before.size() + 1) + ".    12v2        Hit          Stand            ",
                std::to_string(before.size() + 2) + ".   9,9v7       Stand         Split            "}));
  // Right and wrong decisions count alike, so the average divides by all six steps; it is kept to
  // two decimals, with ties going to even.
  EXPECT_EQ(player().totalDecisions, 6);
  const float average = player().totalDecisionTime / 6;
  EXPECT_EQ(player().avgDecisionTime, roundHalfEven(average, 2));
}

// Each option has a left and a right button that stop at the ends of its list, where the button
// concerned is disabled. The numbers pressed name a button, not a value: 7 and 8 step the index
// set down and up, and 14 steps the chart up.
TEST_F(Practice, OptionsPanelsStepTheirValuesAndTakeEffectWhenClosed) {
  openQuietPractice(PlayModeCCTraining);
  press("CCTrainingOptionsBtnPress");
  EXPECT_TRUE(menu().menuOpen && shown(menu().CCTrainingOptionsDisplay));
  EXPECT_EQ(menu().IndicesToUseOptionTxt->text, "Top 22");
  EXPECT_EQ(menu().BetRampOptionTxt->text, "Suggest");
  EXPECT_EQ(menu().bestActionOptionTxt->text, "Only Indexes");
  EXPECT_FALSE(menu().BSChartOptionLeftBtn->interactable);
  EXPECT_FALSE(menu().ErrorAlertOptionRightBtn->interactable);
  press("CCTrainingOptionsBtnPress 7");
  EXPECT_EQ(menu().IndicesToUseOptionTxt->text, "Disable");
  // With no index set there is no chart to look at, so every way into the index viewer closes
  // together with the left step.
  for (const char* b : {"IndexChartViewBtn", "IndexesViewBtn", "IndexChartButton", "IndicesToUseLeftBtn"})
    EXPECT_FALSE(named(b)->get<engine::Button>()->interactable) << b;
  press("CCTrainingOptionsBtnPress 8");
  EXPECT_TRUE(menu().IndexChartViewBtn->interactable);
  // One press has already gone back from Disable to Top 22, so five more move the set from 1 to 6,
  // the last one.
  for (int i = 0; i < 5; ++i) press("CCTrainingOptionsBtnPress 8");
  EXPECT_EQ(menu().IndicesToUseOptionTxt->text, "Full (S17/No DAS)");
  EXPECT_FALSE(menu().IndicesToUseRightBtn->interactable);
  press("CCTrainingOptionsBtnPress 5");
  EXPECT_EQ(menu().bestActionAlertOption, 2);
  EXPECT_FALSE(menu().BestActionOptionRightBtn->interactable);
  press("CCTrainingOptionsBtnPress 11");
  EXPECT_EQ(menu().BetRampOptionTxt->text, "Disable");
  EXPECT_FALSE(menu().BetRampOptionLeftBtn->interactable);
  press("CCTrainingOptionsBtnPress 1");
  press("CCTrainingOptionsBtnPress 14");
  press("CCTrainingOptionsBtnPress 14");
  press("CCTrainingOptionsBtnPress 14");
  EXPECT_EQ(menu().BSChartOptionTxt->text, "S17/NoDAS");
  shoeOf(104);
  player().runningCount = 7;
  // Raised by hand so that closing the panel has something to hide, now that the ramp option
  // stands at Disable.
  menu().betRampAlertDisplay->setActive(true);
  press("CCTrainingOptionsCloseBtnPress");
  EXPECT_FALSE(menu().menuOpen || shown(menu().menuBG));
  // 104 cards are 2 decks and 7 / 2 = 3.5. The old rounding down would show +3; +4 proves the new
  // rounding is used on closing.
  EXPECT_EQ(menu().CCQuickDisplayTCResultTxt->text, "+4");  // rounded now
  EXPECT_FALSE(shown(menu().betRampAlertDisplay));
  EXPECT_EQ(player().handleHardHands, basicStrategyChart(chartVariantOf(kChartOptions[3])).hard);
  // Closing with the chart unchanged leaves the player's chart as it is.
  player().handleHardHands = {};
  // The player's chart has just been blanked as a marker: had closing loaded a chart again, the
  // table would no longer be empty.
  press("CCTrainingOptionsBtnPress");
  press("CCTrainingOptionsCloseBtnPress");
  EXPECT_EQ(player().handleHardHands, (StrategyChart::Table<StrategyChart::kHardColumns>{}));

  openQuietPractice(PlayModeBSTraining);
  press("CCTrainingOptionsBtnPress");
  EXPECT_TRUE(shown(menu().BSTrainingOptionsDisplay));
  EXPECT_EQ(menu().BSTrainingChartDescriptionTxt->text,
            "Multi-Deck, Dealer Hits Soft 17, Double After Split Allowed");
  // The hands run Random, 1, 2, 3. Two steps up from 1 reach the end at 3, and three steps down
  // from there reach Random, which is stored as 0.
  press("BSTrainingOptionsBtnPress 1");
  press("BSTrainingOptionsBtnPress 1");
  EXPECT_EQ(menu().BSTrainingHandsResultTxt->text, "3");
  EXPECT_FALSE(menu().BSTrainingHandsRightBtn->interactable);
  for (int i = 0; i < 3; ++i) press("BSTrainingOptionsBtnPress 0");
  EXPECT_EQ(menu().BSTrainingHandsResultTxt->text, "Random");
  EXPECT_FALSE(menu().BSTrainingHandsLeftBtn->interactable);
  press("BSTrainingOptionsBtnPress 3");
  EXPECT_EQ(menu().BSTrainingChartResultTxt->text, "H17/NoDAS");
  press("BSOptionDisplayCloseBtnPress");
  EXPECT_FALSE(menu().menuOpen || shown(menu().BSTrainingOptionsDisplay));
  EXPECT_EQ(player().handleHardHands, basicStrategyChart(chartVariantOf(kChartOptions[1])).hard);
  EXPECT_EQ(menu().BShandsToPlay, 0);
}

TEST_F(Practice, TheViewersShowTheChartsOfTheOptionsAndReturnWhereTheyOpened) {
  // Every picture a viewer binds to is one the app draws.
  for (int option = 0; option < 8; ++option)
    for (bool surrender : {true, false}) {
      // Covers each chart option with and without surrender, as the picture's name is put together
      // from both and a name with no picture behind it would leave the viewer blank.
      const std::string name = ZT_MenuController::strategyChartPicture(option, surrender);
      const std::vector<std::string> names = strategyChartPictureNames();
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
  openQuietPractice(PlayModeCCTraining);
  // Every picture of the scene, shown or not yet, is one the app draws.
  for (const auto& o : engine->world.objects())
    if (const auto* image = o->get<engine::Image>(); image && !image->picture.empty()) {
      // Looks at objects that are still hidden too, so a wrong name is found without opening every
      // panel. Images with no picture name are passed over.
      EXPECT_TRUE(engine::pictures().has(image->picture)) << o->name() << ": " << image->picture;
    }
  auto picture = [](const engine::Ref<engine::Image>& image) { return image->picture; };
  main().tableConditions.Surrender = true;
  menu().BSChartOption = 2;
  press("StrategyChartBtnPress");
  EXPECT_EQ(picture(menu().BSChartImg), "Chart_S17_DAS_Surr");
  press("StrategyChartBtnPress 2");
  EXPECT_EQ(menu().BSChartScrollView->verticalNormalizedPosition(), 0.0f);
  press("StrategyChartBtnPress 0");
  EXPECT_FLOAT_EQ(menu().BSChartScrollView->verticalNormalizedPosition(), 0.89f);
  press("StrategyChartBtnPress 3");
  EXPECT_TRUE(shown(menu().BSChartLegendDisplay));
  EXPECT_EQ(named("BSChartLegendImage")->get<engine::Image>()->picture, kChartLegendPicture);
  press("LegendCloseBtnPress");
  press("StrategyChartCloseBtnPress");
  EXPECT_FALSE(menu().menuOpen || shown(menu().menuBG) || shown(menu().StrategyChartDisplay));
  // From the panel: the newly chosen chart before the panel closes, and back to the panel.
  main().tableConditions.Surrender = false;
  press("CCTrainingOptionsBtnPress");
  press("CCTrainingOptionsBtnPress 14");
  // Button 14 moves the chart from option 2 to 3 and 15 opens the viewer from inside the panel.
  // The viewer follows the option at once, although the player's own chart changes only when the
  // panel closes.
  press("CCTrainingOptionsBtnPress 15");
  EXPECT_EQ(picture(menu().BSChartImg), "Chart_S17_NoDAS_NoSurr");
  // Closing returns to whatever opened the viewer. Here that is the panel, so the menu stays open;
  // opened from the table, the same button closes the menu as well.
  press("StrategyChartCloseBtnPress");
  EXPECT_TRUE(shown(menu().CCTrainingOptionsDisplay) && menu().menuOpen && shown(menu().menuBG));
  // The full sets: titles, pictures and the tab kept through the visit.
  const struct {
    int set;
    const char *title, *doubles, *splits;
  } sets[] = {{3, "Full", "Full_Doubles", "Full_Splits"},
              {4, "Full S17", "Full_S17_Doubles", "Full_Splits"},
              {5, "Full No DAS", "Full_Doubles", "Full_NoDAS_Splits"},
              {6, "Full S17/NoDAS", "Full_S17_Doubles", "Full_NoDAS_Splits"}};
  // The doubles picture depends on the soft 17 rule and the splits picture on doubling after a
  // split, so sets 3 and 4 share their splits and sets 3 and 5 their doubles.
  for (const auto& s : sets) {
    menu().indicesToUse = s.set;
    press("CCTrainingOptionsBtnPress 16");
    EXPECT_TRUE(shown(menu().FullChartDisplay) && !shown(menu().Top22ChartDisplay));
    EXPECT_EQ(menu().Full_ChartDescriptionTxt->text, s.title);
    EXPECT_EQ(picture(menu().Full_DoublesImg), s.doubles);
    EXPECT_EQ(picture(menu().Full_SplitsImg), s.splits);
    press("IndexChartCloseBtnPress");
    EXPECT_TRUE(shown(menu().CCTrainingOptionsDisplay));
  }
  // The panel has to be closed first, so that the next viewer is opened from the table and its
  // closing ends the menu.
  press("CCTrainingOptionsCloseBtnPress");
  menu().indicesToUse = 5;
  press("IndexChartBtnPress");
  EXPECT_TRUE(shown(menu().Full_SurrendersDisplay));
  press("FullIndexBtnPress 1");
  EXPECT_TRUE(shown(menu().Full_SplitsDisplay) && !shown(menu().Full_SurrendersDisplay));
  // The button of the tab on view is disabled, which also marks the current tab.
  EXPECT_FALSE(menu().Full_SplitsBtn->interactable);
  press("fullChartHelpBtnPress");
  EXPECT_TRUE(shown(menu().fullChartHelpDisplay));
  press("fullChartHelpCloseBtnPress");
  press("IndexChartCloseBtnPress");
  EXPECT_FALSE(menu().menuOpen || shown(menu().IndexChartDisplay));
  menu().indicesToUse = 2;
  press("IndexChartBtnPress");
  EXPECT_TRUE(shown(menu().Top22ChartDisplay) && !shown(menu().FullChartDisplay));
  EXPECT_EQ(picture(menu().Top22Img), "Top22_S17");
  press("IndexChartCloseBtnPress");
  // The Top 22 sheet has been opened in between, and the full set still comes back on the Splits
  // tab instead of on Surrenders.
  menu().indicesToUse = 6;
  press("IndexChartBtnPress");
  EXPECT_TRUE(shown(menu().Full_SplitsDisplay));  // the tab chosen earlier in the visit

  // Basic-strategy practice plays no index set: its index viewer cannot be opened.
  openQuietPractice(PlayModeBSTraining);
  // The set was 6 a moment ago on the counting table; opening a basic-strategy table puts it to 0.
  EXPECT_EQ(menu().indicesToUse, 0);
  EXPECT_FALSE(named("IndexChartButton"));
  EXPECT_FALSE(menu().IndexChartViewBtn->interactable);
}

}  // namespace
